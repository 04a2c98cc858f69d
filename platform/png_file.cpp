// Indexed PNG through libpng.
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {
// Saves and loads a ScreenImage as an 8-bit palette PNG. Both functions let FileHandle close the
// file on return, but destroy the libpng structs by hand on each path out. libpng reports its
// errors by jumping back to the setjmp in the calling function.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

bool writePng(const std::string& path, const ScreenImage& image) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info skips setjmp, which needs a valid png. A later libpng error lands here again
    // with a nonzero result, so one branch cleans up after both.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = png_color{image.palette[i * 3], image.palette[i * 3 + 1], image.palette[i * 3 + 2]};
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    // Rows lie end to end without padding: at width 320, row 2 starts at index 640.
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.indices.data() + size_t(y) * size_t(image.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing here turns a failed write of buffered bytes into false; the closer drops the result
    // of fclose.
    return std::fflush(file.get()) == 0;
}

bool readPng(const std::string& path, ScreenImage& image) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error after the header has been read can leave image partly overwritten, although the
    // result is false.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Checked before image is touched, so a PNG of another kind leaves it unchanged.
    bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
    if (!indexed) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < 256; ++i) {
        // A PNG palette may have fewer than 256 entries; the rest become black.
        png_color c = i < count ? colours[i] : png_color{0, 0, 0};
        image.palette[i * 3] = c.red;
        image.palette[i * 3 + 1] = c.green;
        image.palette[i * 3 + 2] = c.blue;
    }
    // Sized before the loop because libpng writes each row straight into this buffer.
    image.indices.assign(size_t(image.width) * size_t(image.height), 0);
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, image.indices.data() + size_t(y) * size_t(image.width), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
