// Picture loaders and the PCX run-length decoder. Every read is bounded by its buffer
// whatever the file says, and the decoder keeps to the data that was loaded and to the
// 320 x 200 plane, so a damaged or oversized file can only spoil the picture itself.
#include "pictures.h"

#include <algorithm>
#include <cstring>

#include "dos.h"
#include "palette.h"
#include "vga.h"

int16_t pcxWidth = 0;
int16_t pcxHeight = 0;
int32_t pcxPixelCount = 0;

namespace {

// The header as last read: a short file leaves the bytes it does not reach as they were.
uint8_t pcxHeader[PCX_HEADER_BYTES];

// Coded bytes that the last PCX load put at offset 0 of each plane ([0] the screen, which
// no loader fills). The decoder reads no further: what lies behind is not coded data.
uint16_t codedBytes[6] = {};

bool isBuffer(ScreenBufferId buffer) { return buffer >= 1 && buffer <= 5; }

int16_t headerWord(int at) { return int16_t(pcxHeader[at] | pcxHeader[at + 1] << 8); }

// Decodes the coded bytes at offset 0 of `source` into a `width`-wide rectangle of
// `target` from offset `start`, until `count` pixels are written (a run is cut there) or
// the loaded data ends; both current planes are left selected. Offsets wrap in 16 bits as
// inside a segment; a pixel past the plane's 64000 bytes is dropped. The state lives in
// locals: a byte store through the plane pointer could alias members, not these.
void decode(ScreenBufferId source, ScreenBufferId target, uint16_t count, uint16_t width, uint16_t start) {
    selectSourceBuffer(source);
    selectTargetBuffer(target);
    if (width == 0) return;
    const uint8_t* in = bufferPlane(source);
    const uint32_t length = codedBytes[isBuffer(source) ? source : 0];
    uint8_t* plane = bufferPlane(target);
    const uint16_t rowStep = uint16_t(SCREEN_WIDTH - width);
    uint16_t position = start, column = 0;
    uint32_t read = 0, written = 0;
    uint32_t singleWrites = 0, blockWrites = 0;   // bytes that reached the plane
    while (written < count && read < length) {
        const uint8_t b = in[read++];
        if (b <= PCX_RUN_LIMIT) {
            if (position < SCREEN_BYTES) {
                plane[position] = b;
                ++singleWrites;
            }
            ++position;
            if (++column == width) {
                column = 0;
                position = uint16_t(position + rowStep);
            }
            ++written;
            continue;
        }
        if (read >= length) break;
        const uint8_t v = in[read++];
        uint16_t n = uint16_t(std::min<uint32_t>(b & PCX_RUN_MASK, count - written));
        written += n;
        while (n > 0) {   // a run may go on into the next row of the rectangle
            const uint16_t span = std::min<uint16_t>(n, uint16_t(width - column));
            if (uint32_t(position) + span <= SCREEN_BYTES) {
                std::memset(plane + position, v, span);
                blockWrites += span;
            } else {
                for (uint16_t i = 0; i < span; ++i)
                    if (uint16_t(position + i) < SCREEN_BYTES) {
                        plane[uint16_t(position + i)] = v;
                        ++blockWrites;
                    }
            }
            position = uint16_t(position + span);
            column = uint16_t(column + span);
            n = uint16_t(n - span);
            if (column == width) {
                column = 0;
                position = uint16_t(position + rowStep);
            }
        }
    }
    if (isScreenSegment(targetSegment)) {
        chargeScreenSingleWrites(singleWrites);
        chargeScreenBlockWrite(blockWrites);
    }
}

// Reads up to `bytes` (at most a plane) into offset 0 of buffer 1 to 5; returns the
// bytes read, 0 for any other buffer number.
uint16_t readIntoBuffer(DosFile* file, ScreenBufferId buffer, long bytes) {
    if (!isBuffer(buffer) || bytes <= 0) return 0;
    return uint16_t(dosRead(file, bufferPlane(buffer), size_t(std::min<long>(bytes, SCREEN_BYTES))));
}

}  // namespace

void loadRawPicture(ScreenBufferId buffer, const char* fileName) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return;
    readIntoBuffer(file, buffer, dosFileLength(file));
    dosClose(file);
}

uint8_t loadPcxData(ScreenBufferId buffer, const char* fileName) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    const long length = dosFileLength(file);
    dosRead(file, pcxHeader, PCX_HEADER_BYTES);
    const int16_t xMin = headerWord(4), yMin = headerWord(6), xMax = headerWord(8), yMax = headerWord(10);
    pcxWidth = int16_t(xMax - xMin + 1);
    pcxHeight = int16_t(yMax - yMin + 1);
    // An empty or inverted window decodes nothing rather than a wrapped-around count.
    pcxPixelCount = pcxWidth > 0 && pcxHeight > 0 ? int32_t(pcxWidth) * pcxHeight : 0;
    if (isBuffer(buffer)) codedBytes[buffer] = readIntoBuffer(file, buffer, length - PCX_HEADER_BYTES);
    dosClose(file);
    return 1;
}

void decodePcxRect(ScreenBufferId source, ScreenBufferId target, uint16_t count, uint16_t width, int16_t x,
                   int16_t y) {
    decode(source, target, count, width, uint16_t(int32_t(y) * SCREEN_WIDTH + x));
}

void loadPcxPicture(ScreenBufferId raw, ScreenBufferId target, const char* fileName, uint8_t withPalette) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return;
    const long length = dosFileLength(file);
    const long dataLength = std::max<long>(length - PCX_HEADER_BYTES - PCX_PALETTE_BYTES, 0);
    dosRead(file, pcxHeader, PCX_HEADER_BYTES);
    if (isBuffer(raw)) codedBytes[raw] = readIntoBuffer(file, raw, dataLength);
    if (withPalette == 1) {
        // The palette is the file's last 768 bytes, also behind a data part too long to load.
        dosSeek(file, std::min<long>(PCX_HEADER_BYTES, length) + dataLength);
        uint8_t filePalette[PCX_PALETTE_BYTES];
        const int16_t got = int16_t(dosRead(file, filePalette, PCX_PALETTE_BYTES));
        for (loopIndex = 0; loopIndex < got; ++loopIndex)   // the shared scratch counter
            paletteBuffer[loopIndex] = uint8_t(filePalette[loopIndex] * 63 / 255);
    }
    dosClose(file);
    decode(raw, target, SCREEN_BYTES, SCREEN_WIDTH, 0);
}

uint8_t loadBankPicture(uint8_t index, ScreenBufferId buffer, const char* fileName, uint8_t paletteMode) {
    if (!dosFileExists(fileName)) return 0;
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    uint8_t count = 0;
    dosRead(file, &count, 1);
    dosClose(file);
    index = std::min(index, count);

    file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    dosSeek(file, 1 + long(index) * long(PICTURE_BANK_RECORD_SIZE));
    dosRead(file, paletteMode == 1 ? paletteBuffer : fadeBuffer, PALETTE_BYTES);
    if (isBuffer(buffer)) {
        dosRead(file, bufferPlane(buffer), SCREEN_BYTES);
    } else {
        chargeScreenBlockWrite(uint32_t(dosRead(file, memoryAt(screenPointer), SCREEN_BYTES)));
    }
    dosClose(file);
    return 1;
}
