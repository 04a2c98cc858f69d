// The game's EMS page store on the modelled driver: the start-up checks and their
// messages, loading files into pages, the rectangle, transparent and sprite copies
// (which never write past the plane), whole-page copies and the map failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "address_space.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "ems_driver.h"
#include "ems_store.h"
#include "interrupts.h"
#include "keyboard.h"
#include "machine.h"
#include "machine_fixture.h"
#include "pic.h"
#include "program_run.h"
#include "sample_card.h"
#include "sample_driver.h"
#include "screen_buffers.h"
#include "vga.h"
#include "work_dir.h"

namespace {

// Rows count from 1, as the expected messages do. Each cell takes two bytes with the character
// first, so only the even bytes are read. Trailing blanks and zero bytes are both trimmed, so an
// unwritten row compares equal to "" whichever of the two it holds.
std::string consoleRow(int row) {
    const uint8_t* cells = textMemory() + (row - 1) * TEXT_COLUMNS * 2;
    std::string text;
    for (int c = 0; c < TEXT_COLUMNS; ++c) text += char(cells[c * 2]);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// Queued before the code under test runs, so a wait for a key ends at once. Whether dosKbhit still
// finds the key afterwards tells if anything waited for it.
void pressKey() { keyboardHostPress(pcKeyForCharacter('x')); }

class EmsStoreTest : public MachineTest {
protected:
    // The store keeps its state in globals that outlive a test, so each test puts them back to the
    // values of a store that was never set up. The handle starts at -1, the value a failed
    // allocation gives.
    void SetUp() override {
        MachineTest::SetUp();
        emsStatus = 0;
        emsHandle = -1;
        emsPageFrame = 0;
        emsResult = 0;
        emsReady = 0;
        // What the game's exit path gives back, as the map failure's end relies on it.
        setProgramExitPath([] {
            stopMusicTimer();
            stopSample();
        });
    }

    void TearDown() override {
        // The hook is global too and is removed here, so it cannot run the stops for a later test
        // that did not ask for them.
        setProgramExitPath(nullptr);
        MachineTest::TearDown();
    }

    // Changes only the two page counts. Name, version and presence keep the defaults of
    // EmsDriverSettings, so the checks that come before the page counts still pass.
    static void configure(uint16_t total, uint16_t free) {
        EmsDriverSettings settings;
        settings.totalPages = total;
        settings.freePages = free;
        configureEmsDriver(settings);
    }

    // The store ready with its 34 pages, as the game has it after start-up.
    static void ready() { ASSERT_EQ(initEms(), 1); }

    // Turns a physical page into its address in the page frame: with the frame at E000h, physical
    // page 2 starts at E800:0000. It reads emsPageFrame, so it gives a usable address only after
    // initEms has succeeded, and it shows whichever logical page was mapped there last.
    static uint8_t* frame(uint8_t physical = 0) {
        return memoryAt(FarPtr{uint16_t(emsPageFrame + physical * EMS_PAGE_PARAGRAPHS), 0});
    }

    // The vector counts from 0 and the screen from 1, so rows[1] is screen row 2.
    static std::vector<std::string> printedRows() {
        std::vector<std::string> rows;
        for (int r = 1; r <= TEXT_ROWS; ++r) rows.push_back(consoleRow(r));
        return rows;
    }
};

TEST_F(EmsStoreTest, WithoutDriverOnlyOneMessageAndNoKeyWait) {
    EmsDriverSettings settings;
    settings.present = false;
    configureEmsDriver(settings);
    pressKey();
    EXPECT_EQ(initEms(), 0);
    std::vector<std::string> rows = printedRows();
    EXPECT_EQ(rows[1], "EMS-TREIBER NICHT GEFUNDEN");
    // Every other row must stay empty, which shows that the start-up stops at the missing driver
    // and makes no later check that prints.
    for (int r = 0; r < TEXT_ROWS; ++r)
        if (r != 1) {
            EXPECT_EQ(rows[r], "") << "row " << r + 1;
        }
    EXPECT_TRUE(dosKbhit()) << "the key is still there: nothing waited for it";
}

TEST_F(EmsStoreTest, DriverNameMustMatchInEveryCharacter) {
    EXPECT_EQ(detectEmsDriver(), 1);
    for (int position = 0; position < 8; ++position) {
        // Fresh settings in each round keep the change to a single character, so a comparison that
        // skips one position fails at exactly that position.
        EmsDriverSettings settings;
        settings.name[position] = char(settings.name[position] + 1);
        configureEmsDriver(settings);
        EXPECT_EQ(detectEmsDriver(), 0) << "character " << position;
    }
    // The unchanged name is found again, so the misses above came from the name and not from a
    // state the detection left behind.
    configureEmsDriver(EmsDriverSettings{});
    EXPECT_EQ(detectEmsDriver(), 1);
}

TEST_F(EmsStoreTest, NameWrongInItsLastCharacterEndsTheStartUpAsNoDriver) {
    EmsDriverSettings settings;
    // Only the eighth and last character differs, the one a comparison that is one too short would
    // miss.
    settings.name[7] = '1';
    configureEmsDriver(settings);
    EXPECT_EQ(initEms(), 0);
    EXPECT_EQ(consoleRow(2), "EMS-TREIBER NICHT GEFUNDEN");
}

TEST_F(EmsStoreTest, PageCountsDecideAndTheirMessagesShowTheCounts) {
    struct Case {
        uint16_t total, free;
        int16_t result;
        const char* row4;
    };
    // The total is judged before the free count: 33 total with 33 free gives the message about the
    // total, while 40 total passes that check and fails on its 33 free pages. Exactly 34 is enough
    // for both. The numbers are right-aligned in six columns, hence the runs of blanks.
    const Case cases[] = {
        {34, 34, 1, ""},
        {64, 34, 1, ""},
        {33, 33, 0, "EMS-SEITEN zuwenig    33 BENOETIGT WERDEN    34"},
        {40, 33, 0, "EMS-SEITEN zuwenig FREI oder FEHLER    33"},
        {0, 0, 0, "EMS-SEITEN zuwenig     0 BENOETIGT WERDEN    34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " total, " << c.free << " free");
        // A successful case leaves its key unread and a failed one leaves text in row 4. Without
        // the reset the next case would find a second key or the rest of a longer message.
        machineReset();
        configure(c.total, c.free);
        pressKey();
        emsHandle = -1;
        EXPECT_EQ(initEms(), c.result);
        EXPECT_EQ(consoleRow(4), c.row4);
        EXPECT_EQ(consoleRow(2), "");
        // Success must leave the key in the queue and failure must have taken it, so one
        // comparison covers both directions.
        EXPECT_EQ(dosKbhit(), c.result == 1) << "a failure waits for the key";
        if (c.result == 1) {
            EXPECT_GT(emsHandle, 0);
            EXPECT_EQ(emsPageFrame, EMS_FRAME_SEGMENT);
            // Success takes exactly 34 pages: 64 total with 34 free leaves 0.
            EXPECT_EQ(getEmsFreePages(), int16_t(c.free - 34));
        }
    }
}

TEST_F(EmsStoreTest, VersionZeroIsAnError) {
    EmsDriverSettings settings;
    settings.version = 0x00;
    configureEmsDriver(settings);
    pressKey();
    EXPECT_EQ(initEms(), 0);
    // Each check prints in a row of its own: the missing driver in row 2, the version in row 3,
    // the page counts in row 4. The row alone tells which check failed.
    EXPECT_EQ(consoleRow(3), "EMS-VERSION FEHLER AUFGETRETEN");
    EXPECT_FALSE(dosKbhit());
}

TEST_F(EmsStoreTest, WrappersReportTheDriversAnswers) {
    EXPECT_EQ(getEmsVersion(), 40);
    EXPECT_EQ(getEmsTotalPages(), 64);
    EXPECT_EQ(getEmsFreePages(), 64);
    EXPECT_EQ(getEmsPageFrame(), 0xE000);
    // One page more than the driver has. The failure shows both in the returned -1 and in
    // emsStatus.
    EXPECT_EQ(allocateEmsPages(65), -1);
    EXPECT_NE(emsStatus, 0);
    // The mapping, saving and releasing wrappers take no handle argument and work on emsHandle, so
    // the new handle has to be stored there before they are called.
    emsHandle = allocateEmsPages(34);
    EXPECT_GT(emsHandle, 0);
    // 33 and 3 are the last valid logical and physical page for 34 allocated pages and four frame
    // places. The next two calls go one past each limit in turn.
    EXPECT_EQ(mapEmsPageRaw(33, 3), 0);
    EXPECT_NE(mapEmsPageRaw(34, 0), 0);
    EXPECT_NE(mapEmsPageRaw(0, 4), 0);
    EXPECT_EQ(saveEmsPageMap(), 0);
    EXPECT_EQ(restoreEmsPageMap(), 0);
    EXPECT_EQ(releaseEms(), 0);
    // All 34 pages are back, so the count is 64 again. The second release must then fail, because
    // its handle no longer exists.
    EXPECT_EQ(getEmsFreePages(), 64);
    EXPECT_NE(releaseEms(), 0) << "the handle is gone";
}

TEST_F(EmsStoreTest, PagesKeepTheirContentsAcrossMaps) {
    ready();
    // Pages 5 and 6 are written through the same place in the frame. If the bytes belonged to the
    // place and not to the logical page, the second fill would destroy the first.
    mapEmsPage(5, 0);
    std::memset(frame(), 0x55, 16384);
    mapEmsPage(6, 0);
    std::memset(frame(), 0x66, 16384);
    mapEmsPage(5, 0);
    EXPECT_EQ(frame()[0], 0x55);
    EXPECT_EQ(frame()[16383], 0x55);
    // Page 6 now appears at another place with the same contents, so a page is not tied to the
    // place it was written through.
    mapEmsPage(6, 1);
    EXPECT_EQ(frame(1)[100], 0x66);
}

// Adds a fresh working directory for the tests that load files. It is entered after the machine is
// set up and left before the machine is torn down, the reverse order.
class EmsFileTest : public EmsStoreTest {
protected:
    void SetUp() override {
        EmsStoreTest::SetUp();
        // The directory carries the running test's name, so files of one test are not found by
        // another.
        const std::string name =
            "ems-file-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
        workDir_.emplace(name);
        dir = workDir_->path();
        ASSERT_FALSE(dir.empty()) << "cannot enter the fresh directory " << name;
    }
    void TearDown() override {
        workDir_.reset();
        EmsStoreTest::TearDown();
    }
    // Byte i of the file is first + i modulo 256, so a check can work out the value expected at
    // any position without keeping the data.
    void writeFile(const char* name, size_t bytes, uint8_t first) {
        std::FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        for (size_t i = 0; i < bytes; ++i) std::fputc(uint8_t(first + i), f);
        std::fclose(f);
    }
    // Optional, so that SetUp can create it once the test's name is known and TearDown can end it
    // before the base class cleans up.
    std::optional<WorkDir> workDir_;
    std::string dir;
};

TEST_F(EmsFileTest, FileLongerThanAPieceFillsExactly16000Bytes) {
    ready();
    // 4000 bytes longer than a piece. A load that ran on would put 81h at byte 16000, which
    // differs from the EEh laid down there beforehand.
    writeFile("LONG.PEM", 20000, 1);
    mapEmsPage(3, 0);
    std::memset(frame(), 0xEE, 16384);
    // The file was written as LONG.PEM, so this also needs the name to be found without regard to
    // case.
    loadFileToEmsPage(3, 0, "long.pem");
    // Mapping another page in and the first one back makes the checks read what logical page 3
    // really holds.
    mapEmsPage(4, 0);
    mapEmsPage(3, 0);
    EXPECT_EQ(frame()[0], 1);
    EXPECT_EQ(frame()[15999], uint8_t(1 + 15999));
    EXPECT_EQ(frame()[16000], 0xEE);
    EXPECT_EQ(frame()[16383], 0xEE);
}

TEST_F(EmsFileTest, ShortFileChangesOnlyItsLengthAndMissingFileNothing) {
    ready();
    writeFile("SHORT.PEM", 100, 9);
    mapEmsPage(7, 0);
    std::memset(frame(), 0xEE, 16384);
    loadFileToEmsPage(7, 0, "SHORT.PEM");
    EXPECT_EQ(frame()[99], uint8_t(9 + 99));
    EXPECT_EQ(frame()[100], 0xEE);
    // The page still holds the first load, so both its first byte and the filler after byte 99
    // must survive the failed one.
    loadFileToEmsPage(7, 0, "NONE.PEM");
    EXPECT_EQ(frame()[0], 9);
    EXPECT_EQ(frame()[100], 0xEE);
}

// A sprite page: entry k of the table at byte 2k, each sprite width, height, pixels.
void putSprite(uint8_t* page, int index, uint16_t offset, uint8_t width, uint8_t height, uint8_t colour) {
    // The offset is stored low byte first: entry 4 with offset 200h puts 00h in byte 8 and 02h in
    // byte 9.
    page[2 * index] = uint8_t(offset);
    page[2 * index + 1] = uint8_t(offset >> 8);
    page[offset] = width;
    page[offset + 1] = height;
    // Pixels 0, 3, 6 and so on are zero, giving holes in every row wide enough. The others count
    // up from the colour, so a shifted or skewed copy shows.
    for (int i = 0; i < width * height; ++i) page[offset + 2 + i] = i % 3 == 0 ? 0 : uint8_t(colour + i);
}

TEST_F(EmsStoreTest, SpriteIsDrawnWithColourZeroTransparent) {
    ready();
    mapEmsPage(10, 0);
    putSprite(frame(), 4, 0x200, 5, 3, 0x40);
    fillBuffer(0x11, 3);
    drawEmsSprite(10, 0, 4, 3, 100, 50);
    const uint8_t* plane = bufferPlane(3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const int i = y * 5 + x;
            const uint8_t expected = i % 3 == 0 ? 0x11 : uint8_t(0x40 + i);
            EXPECT_EQ(plane[(50 + y) * 320 + 100 + x], expected) << x << "," << y;
        }
    // The pixel just right of the first row and one just below the last: 5 columns from 100 end at
    // 104, and 3 rows from 50 end at 52.
    EXPECT_EQ(plane[50 * 320 + 105], 0x11);
    EXPECT_EQ(plane[53 * 320 + 101], 0x11);
}

TEST_F(EmsStoreTest, SpriteTableEntryIsTakenModulo256) {
    ready();
    mapEmsPage(10, 0);
    putSprite(frame(), 1, 0x300, 2, 1, 0x70);
    fillBuffer(0, 2);
    drawEmsSprite(10, 0, 129, 2, 0, 0);   // byte 258 of the table is byte 2
    // Pixel 0 of every test sprite is transparent, so the first visible one is pixel 1 with 70h +
    // 1.
    EXPECT_EQ(bufferPlane(2)[1], 0x71);
}

TEST_F(EmsStoreTest, BrokenSpritesDrawNothing) {
    ready();
    struct Case {
        const char* what;
        uint16_t offset;
        uint8_t width, height;
    };
    // 90h is 144 unsigned but -112 as a signed byte. At offset 16364 the header fits, but 2 + 100
    // bytes from there end at 16466, past the 16384 of the page. At 16383 even the height byte
    // lies outside.
    const Case cases[] = {
        {"width 0", 0x200, 0, 5},
        {"width read as negative", 0x200, 0x90, 5},
        {"height 0", 0x200, 5, 0},
        {"pixels past the page", 16384 - 20, 10, 10},
        {"header past the page", 16383, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mapEmsPage(11, 0);
        std::memset(frame(), 0x33, 16384);
        frame()[0] = uint8_t(c.offset);
        frame()[1] = uint8_t(c.offset >> 8);
        // With the header at 16383 the height would be written past the page by the test itself,
        // so that case only sets the table entry.
        if (c.offset + 1 < 16384) {
            frame()[c.offset] = c.width;
            frame()[c.offset + 1] = c.height;
        }
        fillBuffer(0x22, 1);
        drawEmsSprite(11, 0, 0, 1, 10, 10);
        const uint8_t* plane = bufferPlane(1);
        // The whole plane is counted, so a stray pixel anywhere fails, not just one near the
        // target place.
        EXPECT_EQ(std::count(plane, plane + SCREEN_BYTES, 0x22), SCREEN_BYTES);
    }
}

TEST_F(EmsStoreTest, PictureOfPage23IsTheSameForEverySpriteNumber) {
    ready();
    mapEmsPage(FLOOR_PAGE_SLOT, 0);
    // The picture is 176 by 60 pixels from byte 102 on. Values stay below 251, so FEh in the plane
    // can only be background, and as 251 does not divide evenly into rows, neighbouring rows
    // differ.
    for (int i = 0; i < 176 * 60; ++i) frame()[102 + i] = uint8_t(i % 251 == 0 ? 0 : i % 251);
    frame()[0] = 0x00;
    frame()[1] = 0x02;   // a sprite table entry that must be ignored
    for (uint8_t sprite : {0, 5, 127}) {
        SCOPED_TRACE(int(sprite));
        fillBuffer(0xFE, 4);
        drawEmsSprite(FLOOR_PAGE_SLOT, 0, sprite, 4, 20, 30);
        const uint8_t* plane = bufferPlane(4);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 176; ++x) {
                const int i = y * 176 + x;
                const uint8_t expected = i % 251 == 0 ? 0xFE : uint8_t(i % 251);
                ASSERT_EQ(plane[(30 + y) * 320 + 20 + x], expected) << x << "," << y;
            }
        // The pixels left, right and below the picture: columns 20 to 195 and rows 30 to 89 are
        // its own.
        EXPECT_EQ(plane[30 * 320 + 19], 0xFE);
        EXPECT_EQ(plane[30 * 320 + 196], 0xFE);
        EXPECT_EQ(plane[90 * 320 + 20], 0xFE);
    }
}

TEST_F(EmsStoreTest, SpriteAtTheBottomNeverWritesIntoTheNextBuffer) {
    ready();
    mapEmsPage(12, 0);
    putSprite(frame(), 0, 0x100, 100, 50, 1);
    // Buffer 2 lies right after buffer 1 in memory.
    fillBuffer(0x44, 2);
    // From row 190 only 10 of the 50 rows fit on a plane of 200. The other 40 would land in buffer
    // 2 if they were not dropped.
    drawEmsSprite(12, 0, 0, 1, 0, 190);
    const uint8_t* next = bufferPlane(2);
    EXPECT_EQ(std::count(next, next + SCREEN_BYTES, 0x44), SCREEN_BYTES);
}

TEST_F(EmsStoreTest, RectCopiesTakeRowsOf320AndTheTransparentFormSkipsZeros) {
    ready();
    mapEmsPage(8, 2);
    for (int i = 0; i < 16000; ++i) frame(2)[i] = uint8_t(i % 7 == 0 ? 0 : i % 200 + 1);
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        fillBuffer(0x99, 5);
        if (transparent)
            copyEmsRectTransparent(2, 10, 5, 31, 32, 5, 200, 100);
        else
            copyEmsRect(2, 10, 5, 31, 32, 5, 200, 100);
        const uint8_t* plane = bufferPlane(5);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                // The source is read as a picture 320 bytes wide from column 10, row 5, so a copy
                // that took its rows packed at the width of 31 would fail from the second row on.
                const uint8_t source = frame(2)[(5 + y) * 320 + 10 + x];
                const uint8_t expected = transparent && source == 0 ? 0x99 : source;
                ASSERT_EQ(plane[(100 + y) * 320 + 200 + x], expected) << x << "," << y;
            }
        EXPECT_EQ(plane[100 * 320 + 231], 0x99);
        EXPECT_EQ(plane[132 * 320 + 200], 0x99);
        // The copy leaves its source start in this global: E800:064A, physical page 2 and byte 5 *
        // 320 + 10 = 1610.
        EXPECT_EQ(emsSourcePointer, (FarPtr{uint16_t(0xE000 + 2 * 0x400), uint16_t(5 * 320 + 10)}));
    }
}

TEST_F(EmsStoreTest, RectCopyPastThePlaneDropsWhatWouldFallOutside) {
    ready();
    mapEmsPage(8, 0);
    std::memset(frame(), 0x5A, 16384);
    fillBuffer(0x44, 2);
    // 50 rows from row 180 leave 20 on the plane and 30 beyond it. The last pixel of row 199 is
    // checked too, so dropping the whole copy would not pass.
    copyEmsRect(0, 0, 0, 320, 50, 1, 0, 180);
    const uint8_t* next = bufferPlane(2);
    EXPECT_EQ(std::count(next, next + SCREEN_BYTES, 0x44), SCREEN_BYTES);
    EXPECT_EQ(bufferPlane(1)[199 * 320 + 319], 0x5A);
}

TEST_F(EmsStoreTest, PageOutCopiesExactlyOnePiece) {
    ready();
    mapEmsPage(24, 0);
    for (int i = 0; i < 16384; ++i) frame()[i] = uint8_t(i);
    // 100 bytes longer than a piece, so a copy of the full 16384 bytes, or of one byte too many,
    // hits the CCh filler.
    const FarPtr target = reserveConventional(16100);
    std::memset(memoryAt(target), 0xCC, 16100);
    // Page 24 is mapped out again, so the copy has to map it by itself.
    mapEmsPage(0, 0);
    copyEmsPageOut(24, 0, target);
    EXPECT_EQ(memoryAt(target)[0], 0);
    EXPECT_EQ(memoryAt(target)[15999], uint8_t(15999));
    EXPECT_EQ(memoryAt(target)[16000], 0xCC);
}

TEST_F(EmsStoreTest, PageToBufferQuarterPlacesThePieceByQuarter) {
    ready();
    mapEmsPage(9, 0);
    std::memset(frame(), 0x77, 16000);
    for (uint8_t quarter : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(int(quarter));
        fillBuffer(0, 3);
        copyEmsPageToBufferQuarter(9, 0, 3, quarter);
        // Quarters 1 to 3 start at 16000, 32000 and 48000. Quarter 0 and the out-of-range 4 both
        // go to the start of the plane.
        const uint32_t start = quarter >= 1 && quarter <= 3 ? 16000u * quarter : 0;
        const uint8_t* plane = bufferPlane(3);
        // Exactly 16000 bytes in the whole plane, so together with the first and last byte below
        // the piece lies in one place and nothing else was touched.
        EXPECT_EQ(std::count(plane, plane + SCREEN_BYTES, 0x77), 16000);
        EXPECT_EQ(plane[start], 0x77);
        EXPECT_EQ(plane[start + 15999], 0x77);
    }
}

TEST_F(EmsStoreTest, ScreenWritesTakeBusTimeAndBufferWritesNone) {
    ready();
    mapEmsPage(8, 0);
    std::memset(frame(), 0x5A, 16384);   // no transparent byte anywhere
    frame()[0] = 0x00;                    // sprite 0 at 100h, 10 x 10
    frame()[1] = 0x01;
    frame()[0x100] = 10;
    frame()[0x101] = 10;
    // The cases are plain function pointers, whose lambdas cannot capture a local variable, so the
    // address has to be static. It is assigned separately because a static initializer would
    // reserve the memory only on the first run.
    static FarPtr conventional;
    conventional = reserveConventional(EMS_PIECE_SIZE);
    struct Case {
        const char* name;
        void (*operation)();
        MachineNs expectedNs;
    };
    const MachineNs pieceNs = EMS_PIECE_SIZE * SCREEN_BLOCK_NS_PER_KIB / 1024;
    // Buffer 0 is the screen. The 320 by 50 rectangle is 16000 bytes and costs the same block time
    // as a whole piece, while transparent copies pay for single writes: 10 by 10 pixels without a
    // zero make 100.
    const Case cases[] = {
        {"rectangle", [] { copyEmsRect(0, 0, 0, 320, 50, 0, 0, 0); }, pieceNs},
        {"transparent rectangle", [] { copyEmsRectTransparent(0, 0, 0, 10, 10, 0, 0, 0); },
         100 * SCREEN_SINGLE_WRITE_NS},
        {"sprite", [] { drawEmsSprite(8, 0, 0, 0, 0, 0); }, 100 * SCREEN_SINGLE_WRITE_NS},
        {"quarter", [] { copyEmsPageToBufferQuarter(8, 0, 0, 1); }, pieceNs},
        {"page out onto the screen", [] { copyEmsPageOut(8, 0, FarPtr{VGA_SEGMENT, 0}); }, pieceNs},
        {"page out into conventional memory", [] { copyEmsPageOut(8, 0, conventional); }, 0},
        {"rectangle into a buffer", [] { copyEmsRect(0, 0, 0, 320, 50, 3, 0, 0); }, 0},
        {"sprite into a buffer", [] { drawEmsSprite(8, 0, 0, 3, 0, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MachineNs start = machineTimeNs();
        c.operation();
        EXPECT_NEAR(double(machineTimeNs() - start), double(c.expectedNs), 2000.0);   // a map call or two
    }
}

TEST_F(EmsStoreTest, MapFailurePrintsWaitsAndEndsWithOne) {
    ready();
    pressKey();
    // Stays -1 if mapEmsPage returns normally, so a missing exit fails the check below.
    int code = -1;
    try {
        // Only 34 pages are allocated, 0 to 33, so the driver refuses page 40 and its answer stays
        // in emsResult.
        mapEmsPage(40, 0);
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(consoleRow(1), "EMS-MAP-FEHLER");
    EXPECT_FALSE(dosKbhit()) << "the key was waited for";
    EXPECT_EQ(emsResult, EMS_BAD_LOGICAL_PAGE);
}

// A song of one long note: enough for the sequencer to hold the timer.
FarPtr oneNoteSong(uint32_t& bytes) {
    // Each event starts with its delay in ticks: choose an instrument, note 60 on, off after 7Fh =
    // 127 ticks, then the end of the track.
    const uint8_t stream[] = {0, 0xC0, 0, 0, 0x90, 60, 0x7F, 0x7F, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
    const FarPtr song = reserveConventional(40 + 16 + sizeof stream);
    uint8_t* p = memoryAt(song);
    // The header is 40 bytes long and one instrument of 16 bytes follows it, so the music starts
    // at 56. At the 100 ticks per second set below, the note lasts 1.27 seconds.
    p[6] = 40;
    p[8] = 56;
    p[12] = 100;
    p[36] = 1;
    p[40 + 3] = 0x10;
    std::memcpy(p + 56, stream, sizeof stream);
    bytes = 56 + sizeof stream;
    return song;
}

TEST_F(EmsStoreTest, MapFailureGivesBackTheTimerAndTheCardsLine) {
    ready();
    // Read before the song starts, because starting it takes over this vector and the exit must
    // put the old one back.
    const FarPtr timerVector = getInterruptVector(PIC_VECTOR_BASE);
    uint32_t songBytes = 0;
    const FarPtr song = oneNoteSong(songBytes);
    ASSERT_EQ(startCmfSong(song, songBytes), 0);
    ASSERT_EQ(isMusicTimerInstalled(), 1);
    sbBasePort = 0x220;
    sbIrq = 7;
    sampleBusy = 0;
    ASSERT_EQ(initDigitalSound(), 0);
    // Taken after the card is set up and before a sample plays, so it is the vector that must be
    // back once the sample is stopped.
    const FarPtr cardVector = getInterruptVector(PIC_VECTOR_BASE + 7);
    const FarPtr sample = reserveConventional(16000);
    ASSERT_EQ(playSample(sample, 16000, 8000), 0);
    pressKey();
    // The music and the sample are both still active here. The exit path set in SetUp has to stop
    // them before the exception leaves.
    EXPECT_THROW(mapEmsPage(200, 0), ProgramExit);
    EXPECT_EQ(sampleBusy, 0);
    EXPECT_EQ(getInterruptVector(PIC_VECTOR_BASE + 7), cardVector);
    EXPECT_TRUE(picMask() & 0x80);
    EXPECT_EQ(isMusicTimerInstalled(), 0);
    EXPECT_EQ(getInterruptVector(PIC_VECTOR_BASE), timerVector);
}

}  // namespace
