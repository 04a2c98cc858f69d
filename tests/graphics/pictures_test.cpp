// Picture files: the PCX run rules and rectangle placement, the bounds every loader and
// the decoder keep whatever a file says, ".QXP" palettes, raw pictures and picture banks.
// Each test writes its small files into a directory of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "palette.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "vga.h"
#include "work_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes planeOf(ScreenBufferId b) { return Bytes(bufferPlane(b), bufferPlane(b) + SCREEN_BYTES); }
Bytes paletteOf(const uint8_t* p) { return Bytes(p, p + PALETTE_BYTES); }

constexpr uint8_t OLD = 0xAA;   // what every plane held before a load

Bytes pcxHeaderBytes(int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax) {
    Bytes h(PCX_HEADER_BYTES, 0);
    h[0] = 0x0A, h[1] = 5, h[2] = 1, h[3] = 8;   // the usual maker fields, never read
    const int16_t words[] = {xMin, yMin, xMax, yMax};
    for (int i = 0; i < 4; ++i) {
        h[size_t(4 + 2 * i)] = uint8_t(words[i]);
        h[size_t(5 + 2 * i)] = uint8_t(uint16_t(words[i]) >> 8);
    }
    return h;
}

Bytes qxbFile(int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax, const Bytes& coded) {
    Bytes file = pcxHeaderBytes(xMin, yMin, xMax, yMax);
    file.insert(file.end(), coded.begin(), coded.end());
    return file;
}

// A ".QXP": header, coded pixels, the marker 0Ch, then 768 bytes of 8-bit palette.
Bytes qxpFile(const Bytes& coded, const Bytes& palette) {
    Bytes file = pcxHeaderBytes(0, 0, 319, 199);
    file.insert(file.end(), coded.begin(), coded.end());
    file.push_back(0x0C);
    file.insert(file.end(), palette.begin(), palette.end());
    return file;
}

// 64000 pixels coded as full runs of 63, colour by row band, so a stray byte shows.
Bytes fullScreenCoded() {
    Bytes coded;
    uint32_t left = SCREEN_BYTES;
    for (uint32_t at = 0; left > 0;) {
        const uint32_t n = std::min<uint32_t>(63, left);
        coded.push_back(uint8_t(0xC0 | n));
        coded.push_back(uint8_t(at / 3200 + 1));
        at += n, left -= n;
    }
    return coded;
}
Bytes fullScreenPixels() {
    Bytes pixels(SCREEN_BYTES);
    uint32_t at = 0;
    while (at < SCREEN_BYTES) {
        const uint32_t n = std::min<uint32_t>(63, SCREEN_BYTES - at);
        for (uint32_t i = 0; i < n; ++i) pixels[at + i] = uint8_t(at / 3200 + 1);
        at += n;
    }
    return pixels;
}

class PicturesTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        for (ScreenBufferId b = 0; b <= 5; ++b) std::memset(bufferPlane(b), OLD, SCREEN_BYTES);
        std::memset(paletteBuffer, 0x11, PALETTE_BYTES);
        std::memset(fadeBuffer, 0x22, PALETTE_BYTES);
    }
    // Loads a ".QXB" into buffer 1 and decodes it into buffer 2 at (x, y).
    static void showQxb(const Bytes& file, int16_t x, int16_t y) {
        writeBytes("PIC.QXB", file);
        ASSERT_EQ(loadPcxData(1, "PIC.QXB"), 1);
        decodePcxRect(1, 2, uint16_t(pcxPixelCount), uint16_t(pcxWidth), x, y);
    }
};

TEST_F(PicturesTest, RunRulesOfTheCodedBytes) {
    struct Case {
        const char* name;
        Bytes coded;
        Bytes pixels;   // the first row of a 70-wide rectangle, cut to what is written
    };
    const Case cases[] = {
        {"C0h is a literal", {0xC0, 0x05}, {192, 5}},
        {"run of one", {0xC1, 0x07}, {7}},
        {"run of 63", {0xFF, 0x07}, Bytes(63, 7)},
        {"literals up to BFh", {0x00, 0x01, 0xBF}, {0, 1, 0xBF}},
        {"a run may repeat a byte above C0h", {0xC3, 0xFE}, {0xFE, 0xFE, 0xFE}},
        {"runs and literals mixed", {0x09, 0xC2, 0x00, 0x0A}, {9, 0, 0, 10}},
    };
    WorkDir dir("graphics-pcx_run_rules");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(bufferPlane(2), OLD, SCREEN_BYTES);
        const int16_t width = int16_t(c.pixels.size());
        showQxb(qxbFile(0, 0, int16_t(width - 1), 0, c.coded), 0, 0);
        Bytes expected(SCREEN_BYTES, OLD);
        std::copy(c.pixels.begin(), c.pixels.end(), expected.begin());
        EXPECT_EQ(planeOf(2), expected);
    }
}

TEST_F(PicturesTest, RectangleRowsFollowItsOwnWidth) {
    WorkDir dir("graphics-pcx_rectangle");
    // 10 x 5: five literals, a run of 15 from column 5 over into the next row, then
    // literals to the end.
    Bytes coded = {1, 2, 3, 4, 5, 0xCF, 9};
    for (int i = 0; i < 30; ++i) coded.push_back(uint8_t(20 + i));
    showQxb(qxbFile(0, 0, 9, 4, coded), 40, 30);
    EXPECT_EQ(pcxWidth, 10);
    EXPECT_EQ(pcxHeight, 5);
    EXPECT_EQ(pcxPixelCount, 50);
    EXPECT_EQ(sourceSegment, bufferSegment(1));
    EXPECT_EQ(targetSegment, bufferSegment(2));

    Bytes rect = {1, 2, 3, 4, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (int i = 0; i < 30; ++i) rect.push_back(uint8_t(20 + i));
    Bytes expected(SCREEN_BYTES, OLD);
    for (int i = 0; i < 50; ++i) expected[size_t((30 + i / 10) * 320 + 40 + i % 10)] = rect[size_t(i)];
    EXPECT_EQ(planeOf(2), expected);
}

TEST_F(PicturesTest, DecodeStopsAtTheCountAndCutsTheRun) {
    WorkDir dir("graphics-pcx_count");
    showQxb(qxbFile(5, 5, 7, 5, {0xFF, 0x31, 0x01, 0x02}), 0, 0);   // 3 x 1: a run of 63 is cut to 3
    Bytes expected(SCREEN_BYTES, OLD);
    expected[0] = expected[1] = expected[2] = 0x31;
    EXPECT_EQ(planeOf(2), expected);
}

TEST_F(PicturesTest, EmptyOrInvertedWindowsDecodeNothing) {
    struct Case {
        const char* name;
        int16_t xMin, yMin, xMax, yMax;
    };
    const Case cases[] = {
        {"width 0", 10, 0, 9, 4},
        {"height 0", 0, 4, 9, 3},
        {"negative width", 0, 0, -2, 4},
        {"negative height", 0, 0, 9, -3},
        {"both negative", 5, 5, 0, 0},
    };
    WorkDir dir("graphics-pcx_empty_window");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showQxb(qxbFile(c.xMin, c.yMin, c.xMax, c.yMax, Bytes(200, 0xC5)), 0, 0);
        EXPECT_EQ(pcxPixelCount, 0);
        EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, OLD));
    }
}

TEST_F(PicturesTest, DecodeKeepsToThePlane) {
    WorkDir dir("graphics-pcx_plane_bounds");
    // 40 x 10 at (300, 195): the wrapped columns land in the next rows, as offsets run;
    // everything past the plane's last byte is dropped, and buffer 5 (next in memory
    // after buffer 2) keeps its bytes.
    showQxb(qxbFile(0, 0, 39, 9, Bytes{0xFF, 0x44, 0xFF, 0x44, 0xFF, 0x44, 0xFF, 0x44, 0xFF, 0x44, 0xFF, 0x44,
                                       0xFF, 0x44}),
            300, 195);
    Bytes expected(SCREEN_BYTES, OLD);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 40; ++c) {
            const uint32_t t = uint16_t((195 + r) * 320 + 300 + c);
            if (t < SCREEN_BYTES) expected[t] = 0x44;
        }
    EXPECT_EQ(planeOf(2), expected);
    EXPECT_EQ(planeOf(5), Bytes(SCREEN_BYTES, OLD));
}

TEST_F(PicturesTest, DecodeReadsOnlyTheDataThatWasLoaded) {
    WorkDir dir("graphics-pcx_loaded_length");
    std::memset(bufferPlane(1), 0x33, SCREEN_BYTES);   // what lies behind must not be decoded
    showQxb(qxbFile(0, 0, 9, 9, {1, 2, 0xC3, 4, 0xC9}), 0, 0);   // 5 pixels, then a run without its value
    Bytes expected(SCREEN_BYTES, OLD);
    const uint8_t shown[] = {1, 2, 4, 4, 4};
    for (int i = 0; i < 5; ++i) expected[size_t(i)] = shown[i];
    EXPECT_EQ(planeOf(2), expected);

    // Decoding the same loaded data again (a box kept open) gives the same picture.
    decodePcxRect(1, 3, 100, 10, 0, 0);
    EXPECT_EQ(planeOf(3), expected);
}

TEST_F(PicturesTest, PcxDataLoaderReportsAMissingFileAndChangesNothing) {
    WorkDir dir("graphics-pcx_missing");
    writeBytes("BOX.QXB", qxbFile(0, 0, 19, 9, {0xC5, 1}));
    ASSERT_EQ(loadPcxData(5, "box.qxb"), 1);
    EXPECT_EQ(bufferPlane(5)[0], 0xC5);
    std::memset(bufferPlane(5), OLD, SCREEN_BYTES);
    EXPECT_EQ(loadPcxData(5, "NONE.QXB"), 0);
    EXPECT_EQ(pcxWidth, 20);
    EXPECT_EQ(pcxHeight, 10);
    EXPECT_EQ(pcxPixelCount, 200);
    EXPECT_EQ(planeOf(5), Bytes(SCREEN_BYTES, OLD));

    // Any buffer number but 1 to 5 still reads the header, and loads no data.
    writeBytes("WIDE.QXB", qxbFile(0, 0, 99, 1, {0xC5, 1}));
    EXPECT_EQ(loadPcxData(0, "WIDE.QXB"), 1);
    EXPECT_EQ(pcxPixelCount, 200);
    EXPECT_EQ(planeOf(0), Bytes(SCREEN_BYTES, OLD));
}

TEST_F(PicturesTest, OversizedDataIsReadOnlyUpToTheBuffer) {
    WorkDir dir("graphics-pcx_oversized");
    writeBytes("HUGE.QXB", qxbFile(0, 0, 319, 199, Bytes(70000, 0x07)));
    ASSERT_EQ(loadPcxData(2, "HUGE.QXB"), 1);
    EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, 0x07));
    EXPECT_EQ(planeOf(5), Bytes(SCREEN_BYTES, OLD));

    writeBytes("HUGE.PIC", Bytes(70000, 0x08));
    loadRawPicture(2, "HUGE.PIC");
    EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, 0x08));
    EXPECT_EQ(planeOf(5), Bytes(SCREEN_BYTES, OLD));
}

TEST_F(PicturesTest, RawPictureFillsTheStartOfBuffersOneToFive) {
    WorkDir dir("graphics-raw_picture");
    writeBytes("SMALL.PIC", {1, 2, 3, 4});
    loadRawPicture(4, "small.pic");
    Bytes expected(SCREEN_BYTES, OLD);
    for (int i = 0; i < 4; ++i) expected[size_t(i)] = uint8_t(i + 1);
    EXPECT_EQ(planeOf(4), expected);
    for (ScreenBufferId number : {0, 6}) {
        loadRawPicture(number, "SMALL.PIC");
        EXPECT_EQ(planeOf(0), Bytes(SCREEN_BYTES, OLD)) << int(number);
    }
    loadRawPicture(3, "NONE.PIC");
    EXPECT_EQ(planeOf(3), Bytes(SCREEN_BYTES, OLD));
}

TEST_F(PicturesTest, FullScreenPictureWithAndWithoutItsPalette) {
    WorkDir dir("graphics-qxp");
    Bytes filePalette(PCX_PALETTE_BYTES);
    for (int i = 0; i < PCX_PALETTE_BYTES; ++i) filePalette[size_t(i)] = uint8_t(i % 256);
    filePalette[0] = 255, filePalette[1] = 128, filePalette[2] = 4;
    const Bytes coded = fullScreenCoded();
    writeBytes("TITLE.QXP", qxpFile(coded, filePalette));

    loadPcxPicture(5, 1, "TITLE.QXP", 1);
    EXPECT_EQ(planeOf(1), fullScreenPixels());
    const Bytes raw = planeOf(5);
    EXPECT_TRUE(std::equal(coded.begin(), coded.end(), raw.begin()));   // coded bytes stay in raw
    EXPECT_EQ(raw[coded.size()], 0x0C);                                  // the marker is data, never drawn
    EXPECT_EQ(paletteBuffer[0], 63);
    EXPECT_EQ(paletteBuffer[1], 31);
    EXPECT_EQ(paletteBuffer[2], 0);
    for (int i = 0; i < PCX_PALETTE_BYTES; ++i) EXPECT_EQ(paletteBuffer[i], filePalette[size_t(i)] * 63 / 255) << i;
    EXPECT_EQ(sourceSegment, bufferSegment(5));
    EXPECT_EQ(targetSegment, bufferSegment(1));

    const Bytes kept = paletteOf(paletteBuffer);
    std::memset(bufferPlane(3), OLD, SCREEN_BYTES);
    loadPcxPicture(5, 3, "TITLE.QXP", 0);
    EXPECT_EQ(planeOf(3), fullScreenPixels());
    EXPECT_EQ(paletteOf(paletteBuffer), kept);

    std::memset(bufferPlane(4), OLD, SCREEN_BYTES);
    loadPcxPicture(5, 4, "NONE.QXP", 1);
    EXPECT_EQ(planeOf(4), Bytes(SCREEN_BYTES, OLD));
    EXPECT_EQ(paletteOf(paletteBuffer), kept);
}

TEST_F(PicturesTest, FullScreenPictureWithTooMuchDataStillFindsItsPalette) {
    WorkDir dir("graphics-qxp_oversized");
    Bytes coded = fullScreenCoded();
    coded.resize(70000, 0x01);
    writeBytes("BIG.QXP", qxpFile(coded, Bytes(PCX_PALETTE_BYTES, 255)));
    loadPcxPicture(5, 2, "BIG.QXP", 1);
    EXPECT_EQ(planeOf(2), fullScreenPixels());
    EXPECT_EQ(paletteOf(paletteBuffer), Bytes(PALETTE_BYTES, 63));
    EXPECT_EQ(planeOf(3), Bytes(SCREEN_BYTES, OLD));   // buffer 3 follows 5 in memory
}

// ---- picture banks ----

// A bank of `records` records, record k: palette bytes k + 1, pixels 100 + k.
Bytes bankFile(uint8_t count, int records) {
    Bytes file = {count};
    for (int k = 0; k < records; ++k) {
        file.resize(file.size() + PALETTE_BYTES, uint8_t(k + 1));
        file.resize(file.size() + SCREEN_BYTES, uint8_t(100 + k));
    }
    return file;
}

TEST_F(PicturesTest, BankRecordsAreLimitedByTheCountByte) {
    WorkDir dir("graphics-bank_index");
    writeBytes("RPGS.000", bankFile(6, 7));
    struct Case {
        uint8_t index, record;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{6, 6}, Case{9, 6}, Case{255, 6}}) {
        SCOPED_TRACE(int(c.index));
        EXPECT_EQ(loadBankPicture(c.index, 2, "RPGS.000", 1), 1);
        EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, uint8_t(100 + c.record)));
        EXPECT_EQ(paletteOf(paletteBuffer), Bytes(PALETTE_BYTES, uint8_t(c.record + 1)));
        EXPECT_EQ(paletteOf(fadeBuffer), Bytes(PALETTE_BYTES, 0x22));
    }
}

TEST_F(PicturesTest, BankPaletteModeAndScreenTarget) {
    WorkDir dir("graphics-bank_modes");
    writeBytes("RPGS.001", bankFile(13, 14));
    const Bytes dacBefore(dacRegisters(), dacRegisters() + DAC_BYTES);
    EXPECT_EQ(loadBankPicture(2, 0, "rpgs.001", 0), 1);
    EXPECT_EQ(planeOf(0), Bytes(SCREEN_BYTES, 102));
    EXPECT_EQ(paletteOf(fadeBuffer), Bytes(PALETTE_BYTES, 3));
    EXPECT_EQ(paletteOf(paletteBuffer), Bytes(PALETTE_BYTES, 0x11));
    EXPECT_EQ(Bytes(dacRegisters(), dacRegisters() + DAC_BYTES), dacBefore);   // no loader touches the DAC
    for (ScreenBufferId b = 1; b <= 5; ++b) EXPECT_EQ(planeOf(b), Bytes(SCREEN_BYTES, OLD)) << int(b);

    EXPECT_EQ(loadBankPicture(1, 7, "RPGS.001", 1), 1);   // any number but 1 to 5: the screen
    EXPECT_EQ(planeOf(0), Bytes(SCREEN_BYTES, 101));
}

TEST_F(PicturesTest, MissingOrShortBanks) {
    WorkDir dir("graphics-bank_missing");
    EXPECT_EQ(loadBankPicture(0, 2, "RPGS.000", 1), 0);
    EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, OLD));
    EXPECT_EQ(paletteOf(paletteBuffer), Bytes(PALETTE_BYTES, 0x11));

    // A count that promises more records than the file holds reads what is there.
    writeBytes("RPGS.000", bankFile(6, 1));
    EXPECT_EQ(loadBankPicture(4, 2, "RPGS.000", 1), 1);
    EXPECT_EQ(planeOf(2), Bytes(SCREEN_BYTES, OLD));
    EXPECT_EQ(paletteOf(paletteBuffer), Bytes(PALETTE_BYTES, 0x11));
}

TEST_F(PicturesTest, ScreenWritesTakeBusTimeAndBufferWritesNone) {
    WorkDir dir("graphics-picture_bus_time");
    Bytes literals(100, 0x21);
    Bytes runs;
    for (int i = 0; i < 16000 / 50; ++i) runs.insert(runs.end(), {0xF2, 0x33});   // runs of 50
    writeBytes("LIT.QXB", qxbFile(0, 0, 99, 0, literals));
    writeBytes("RUN.QXB", qxbFile(0, 0, 319, 49, runs));
    writeBytes("RPGS.000", bankFile(1, 2));
    struct Case {
        const char* name;
        const char* file;   // a ".QXB" loaded into buffer 1 first, or none
        ScreenBufferId target;
        MachineNs expectedNs;
    };
    // The decoder makes no platform call; the bank loader's file calls cost a few microseconds.
    const MachineNs pieceNs = 16000 * SCREEN_BLOCK_NS_PER_KIB / 1024;
    const Case cases[] = {
        {"literals onto the screen, one store each", "LIT.QXB", 0, 100 * SCREEN_SINGLE_WRITE_NS},
        {"runs onto the screen, as blocks", "RUN.QXB", 0, pieceNs},
        {"runs into a buffer", "RUN.QXB", 3, 0},
        {"bank record onto the screen", nullptr, 0, 4 * pieceNs},
        {"bank record into a buffer", nullptr, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) {
            ASSERT_EQ(loadPcxData(1, c.file), 1);
        }
        const MachineNs start = machineTimeNs();
        if (c.file) {
            decodePcxRect(1, c.target, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
        } else {
            ASSERT_EQ(loadBankPicture(0, c.target, "RPGS.000", 1), 1);
        }
        EXPECT_NEAR(double(machineTimeNs() - start), double(c.expectedNs), c.file ? 0.0 : 20000.0);
    }
}

}  // namespace
