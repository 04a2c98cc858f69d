// Writers of the picture layouts the programs load: raw ".PIC", ".PAL", run-length coded
// ".QXP" (full screen with palette) and ".QXB" (a rectangle), and picture banks. The
// painted art of tools/art goes through these; each writer returns false when the file
// could not be written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "picture_layout.h"

// 256 entries of red, green, blue, each 0 to 63 as the DAC takes them.
using Palette6 = std::array<uint8_t, PALETTE_FILE_BYTES>;

// The 8-bit component a ".QXP" stores for the 6-bit value v: the smallest c whose
// c * 63 / 255 (rounded down, as the loader computes it) gives v back.
uint8_t paletteComponentTo8Bit(uint8_t v);

// The coded pixel bytes of the PCX rule: C1h..FFh start a run of (b & 3Fh) copies of the
// next byte, anything up to C0h is a literal. Runs may cross rows, as the loader allows.
std::vector<uint8_t> encodePcxRuns(const uint8_t* pixels, size_t count);

// The 128-byte header for the window Xmin..Xmax x Ymin..Ymax, 8 bits, one plane.
std::vector<uint8_t> pcxHeader(int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax);

bool writeRawPicture(const std::string& path, const std::vector<uint8_t>& pixels);
bool writePaletteFile(const std::string& path, const Palette6& palette);
// pixels: 64000 bytes; the file ends with the 0Ch marker and the palette in 8 bits.
bool writeQxpPicture(const std::string& path, const std::vector<uint8_t>& pixels, const Palette6& palette);
// A width x height rectangle (pixels row by row); with a palette, it follows as in a ".QXP".
// Both refuse a picture whose coded bytes (with the marker) would not fit a 64000-byte buffer.
bool writeQxbPicture(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height,
                     const Palette6* palette = nullptr);

struct PictureBankRecord {
    Palette6 palette;            // 6-bit, stored as in a ".PAL"
    std::vector<uint8_t> pixels; // 64000 bytes
};
// The count byte holds the number of records.
bool writePictureBank(const std::string& path, const std::vector<PictureBankRecord>& records);
