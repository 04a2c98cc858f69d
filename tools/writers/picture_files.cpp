// Picture file writers, byte for byte as the loaders of the graphics library read them:
// little-endian header words, run-length coding without row padding, 6-bit palettes in
// ".PAL" and banks, 8-bit palettes behind the 0Ch marker of a PCX file.
#include "picture_files.h"

#include <fstream>

namespace {

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

void putWord(std::vector<uint8_t>& bytes, size_t at, int16_t value) {
    bytes[at] = uint8_t(uint16_t(value) & 0xFF);
    bytes[at + 1] = uint8_t(uint16_t(value) >> 8);
}

void appendPalette8(std::vector<uint8_t>& bytes, const Palette6& palette) {
    bytes.push_back(PCX_PALETTE_MARKER);
    for (uint8_t v : palette) bytes.push_back(paletteComponentTo8Bit(v));
}

} // namespace

uint8_t paletteComponentTo8Bit(uint8_t v) {
    const unsigned six = v > 63 ? 63u : v;
    // Rounding v * 255 / 63 to nearest would give 4 for v = 1, which loads back as 0.
    return uint8_t((six * 255 + 62) / 63);
}

std::vector<uint8_t> encodePcxRuns(const uint8_t* pixels, size_t count) {
    std::vector<uint8_t> coded;
    coded.reserve(count / 2);
    size_t i = 0;
    while (i < count) {
        const uint8_t v = pixels[i];
        size_t n = 1;
        while (i + n < count && n < PCX_RUN_MASK && pixels[i + n] == v) ++n;
        if (n == 1 && v <= PCX_RUN_LIMIT) {
            coded.push_back(v);
        } else if (n == 2 && v <= PCX_RUN_LIMIT) {
            coded.push_back(v);
            coded.push_back(v);
        } else {
            coded.push_back(uint8_t(PCX_RUN_LIMIT | n));
            coded.push_back(v);
        }
        i += n;
    }
    return coded;
}

std::vector<uint8_t> pcxHeader(int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax) {
    std::vector<uint8_t> header(PCX_HEADER_BYTES, 0);
    header[0] = 0x0A;   // maker
    header[1] = 5;      // version with a 256-colour palette
    header[2] = 1;      // run-length coding
    header[3] = 8;      // bits per pixel
    putWord(header, 4, xMin);
    putWord(header, 6, yMin);
    putWord(header, 8, xMax);
    putWord(header, 10, yMax);
    putWord(header, 12, 320);   // resolution, informative only
    putWord(header, 14, 200);
    header[65] = 1;   // one colour plane
    putWord(header, 66, int16_t(xMax - xMin + 1));   // bytes per line: rows are not padded
    putWord(header, 68, 1);                          // colour palette
    return header;
}

bool writeRawPicture(const std::string& path, const std::vector<uint8_t>& pixels) {
    return writeBytes(path, pixels);
}

bool writePaletteFile(const std::string& path, const Palette6& palette) {
    return writeBytes(path, std::vector<uint8_t>(palette.begin(), palette.end()));
}

bool writeQxpPicture(const std::string& path, const std::vector<uint8_t>& pixels, const Palette6& palette) {
    if (pixels.size() != size_t(PICTURE_PIXELS)) return false;
    return writeQxbPicture(path, pixels, PICTURE_WIDTH, PICTURE_HEIGHT, &palette);
}

bool writeQxbPicture(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height,
                     const Palette6* palette) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return false;
    std::vector<uint8_t> bytes = pcxHeader(0, 0, int16_t(width - 1), int16_t(height - 1));
    const std::vector<uint8_t> coded = encodePcxRuns(pixels.data(), pixels.size());
    // The loaders read the coded part into one 64000-byte buffer; more would be cut off.
    if (coded.size() + 1 > size_t(PICTURE_PIXELS)) return false;
    bytes.insert(bytes.end(), coded.begin(), coded.end());
    if (palette) appendPalette8(bytes, *palette);
    return writeBytes(path, bytes);
}

bool writePictureBank(const std::string& path, const std::vector<PictureBankRecord>& records) {
    if (records.size() > 255) return false;
    std::vector<uint8_t> bytes;
    bytes.push_back(uint8_t(records.size()));
    for (const PictureBankRecord& record : records) {
        if (record.pixels.size() != size_t(PICTURE_PIXELS)) return false;
        bytes.insert(bytes.end(), record.palette.begin(), record.palette.end());
        bytes.insert(bytes.end(), record.pixels.begin(), record.pixels.end());
    }
    return writeBytes(path, bytes);
}
