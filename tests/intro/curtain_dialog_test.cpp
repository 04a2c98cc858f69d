// The curtain dialog driven by mouse and keys at set times: selecting, scrolling,
// choosing, typing a name, the remembered name, the drawn pointer and the held button;
// and the box wipes, palette copies and segment copies beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "curtain_dialog.h"
#include "intro_test_support.h"
#include "keyboard.h"
#include "machine_fixture.h"
#include "messages.h"
#include "mouse.h"
#include "palette.h"

namespace {

// Places on the dialog picture (screen pixels).
struct Spot {
    int16_t x, y;
};
// Row k of the list is 11 pixels high, counted from row 0 at y 35, so listRow(5), the lowest row
// clicked here, lies at y 90.
Spot listRow(int k) { return {100, int16_t(35 + 11 * k)}; }
constexpr Spot ONE_UP{210, 24}, FIVE_UP{210, 34}, FIRST_PAGE{210, 45}, LAST_PAGE{210, 79};
constexpr Spot SIX_DOWN{210, 90}, ONE_DOWN{210, 100};
constexpr Spot CANCEL{200, 130}, FIRST_BUTTON{30, 130}, SECOND_BUTTON{90, 130}, THIRD_BOX{140, 130};

constexpr MachineNs OPENED_NS = 400 * NS_PER_MS;   // the curtain has opened by then
// Each click needs time to be seen as a press and a release before the next one begins, or two
// clicks on the same row would not count as two.
constexpr MachineNs CLICK_GAP_NS = 60 * NS_PER_MS;

// The dialog keeps its state in globals: the chosen text in messageLines[0] and the remembered
// name in lastFileName. The set-up clears the remembered name, but a second run() inside one test
// starts with whatever the first one left.
class CurtainDialogTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        lastFileName[0] = '\0';
        resetMouse();
    }
    // Writes into the current directory, so the test's WorkDir must exist first. The two-digit
    // numbers let the tests take slot i of the list to be file i: slot 7 is F07.RGM.
    void makeFiles(int count) {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "F%02d.RGM", i);
            writeBytes(name, {1});
        }
    }
    // Clicks the spots one after another once the dialog is open; keys are queued
    // `keysAfterMs` after the last click. Returns the dialog's result.
    int16_t run(uint8_t mode, const std::vector<Spot>& spots, const std::vector<std::string>& keys = {},
                MachineNs keysAfterMs = 300) {
        Timeline timeline;
        // Counted from now and not from zero, because a test may call run() several times and
        // machine time goes on between the calls.
        MachineNs t = machineTimeNs() + OPENED_NS;
        for (const Spot& s : spots) {
            timeline.click(t, s.x, s.y);
            t += CLICK_GAP_NS;
        }
        // By now t is already one gap past the last click. With two clicks, at 400 and 460 ms
        // after the start, t is 520 ms and the keys arrive at 820 ms. They come in one burst, so
        // the name entry must be open by then.
        if (!keys.empty())
            timeline.at(t + keysAfterMs * NS_PER_MS, [keys] {
                for (const std::string& name : keys) {
                    PcKey key;
                    // A key name that pcKeyByName() does not know is left out without failing the
                    // test, so a typing error in a key list shows only as a wrong result.
                    if (pcKeyByName(name.c_str(), key)) keyboardHostPress(key);
                }
            });
        // Blocks until the dialog ends; the clicks and keys set up above arrive from the timeline
        // meanwhile. A script that neither chooses nor cancels would leave it waiting.
        const int16_t result = fileDialogCurtain(mode, "*.RGM");
        mouseHostButton(MOUSE_LEFT, false);   // a click the dialog did not wait for
        return result;
    }
};

// One scrolling sequence and the slot it must leave in the top row. As slots and file numbers
// agree, topSlot also gives the expected name. With 19 files the top slot stays within 0 to 12:
// six down from 10 would be 16 and stops at 12, five up from 3 would be -2 and stops at 0.
struct ScrollCase {
    const char* name;
    std::vector<Spot> scrolls;
    int topSlot;
};

// Each case scrolls, then picks the top row's name with two clicks on row 0 (one, when
// the top row already is the selected slot).
const ScrollCase SCROLLS[] = {
    {"none", {}, 0},
    {"one down", {ONE_DOWN}, 1},
    {"six down", {SIX_DOWN}, 6},
    {"six down twice", {SIX_DOWN, SIX_DOWN}, 12},
    {"six down from 3", {ONE_DOWN, ONE_DOWN, ONE_DOWN, SIX_DOWN}, 9},
    {"six down from 10", {LAST_PAGE, ONE_UP, ONE_UP, SIX_DOWN}, 12},
    {"last page", {LAST_PAGE}, 12},
    {"one down stops at 12", {LAST_PAGE, ONE_DOWN}, 12},
    {"one up", {LAST_PAGE, ONE_UP}, 11},
    {"one up stops at 0", {ONE_UP}, 0},
    {"five up from 12", {LAST_PAGE, FIVE_UP}, 7},
    {"five up from 3", {ONE_DOWN, ONE_DOWN, ONE_DOWN, FIVE_UP}, 0},
    {"first page", {LAST_PAGE, FIRST_PAGE}, 0},
};

TEST_F(CurtainDialogTest, ScrollingMovesTheTopRowWithinItsRange) {
    WorkDir dir("intro-curtain-scroll");
    makeFiles(19);
    for (const ScrollCase& c : SCROLLS) {
        SCOPED_TRACE(c.name);
        // Without this, each case would start from the name chosen by the one before, and a
        // remembered name can move the top row at opening, which would shift the expected slot.
        lastFileName[0] = '\0';
        std::vector<Spot> spots = c.scrolls;
        spots.push_back(listRow(0));
        spots.push_back(listRow(0));
        EXPECT_EQ(run(0, spots), CURTAIN_CHOSEN);
        char expected[16];
        std::snprintf(expected, sizeof expected, "F%02d.RGM", c.topSlot);
        EXPECT_STREQ(messageLines[0], expected);
        EXPECT_STREQ(lastFileName, expected);
    }
}

TEST_F(CurtainDialogTest, TheLastPageEndsAtSlot17) {
    WorkDir dir("intro-curtain-last-page");
    makeFiles(19);
    // The last page has slot 12 on top, so row 5 shows slot 12 + 5 = 17, although the 19 files
    // reach up to F18.RGM.
    EXPECT_EQ(run(0, {LAST_PAGE, listRow(5), listRow(5)}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F17.RGM");
}

TEST_F(CurtainDialogTest, LoadingTakesASecondClickOnTheSameListedName) {
    WorkDir dir("intro-curtain-load");
    makeFiles(3);
    // Row 3 is empty: clicking it twice, and the first button with it selected, do nothing.
    EXPECT_EQ(run(0, {listRow(3), listRow(3), FIRST_BUTTON, THIRD_BOX, SECOND_BUTTON, CANCEL}), CURTAIN_CANCELLED);
    // An empty row reads ">", and cancelling leaves the text of the last selected row in the
    // message line, while the remembered name stays untouched.
    EXPECT_STREQ(messageLines[0], ">");
    EXPECT_STREQ(lastFileName, "");

    // The click on row 2 does not count towards row 1: the first click there only moves the
    // selection, and the second one loads.
    EXPECT_EQ(run(0, {listRow(2), listRow(1), listRow(1)}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F01.RGM");
    // The run before left F01.RGM as the remembered name. The top row is still slot 0 with it, so
    // row 2 is F02.RGM.
    EXPECT_EQ(run(0, {listRow(3), FIRST_BUTTON, listRow(2), FIRST_BUTTON}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F02.RGM");
    EXPECT_STREQ(lastFileName, "F02.RGM");
}

TEST_F(CurtainDialogTest, SavingOverAListedFileReturnsTwo) {
    WorkDir dir("intro-curtain-overwrite");
    makeFiles(3);
    // In mode 1 the first button takes a selected listed name at once, with no name entry, and the
    // different result tells the caller that the file exists.
    EXPECT_EQ(run(1, {listRow(1), FIRST_BUTTON}), CURTAIN_OVERWRITE);
    EXPECT_STREQ(messageLines[0], "F01.RGM");
    EXPECT_STREQ(lastFileName, "F01.RGM");
}

TEST_F(CurtainDialogTest, EscInTheNameEntryGoesBackToTheList) {
    WorkDir dir("intro-curtain-esc");
    makeFiles(2);
    // ">" selected: the first button asks for a name; Esc; then cancel.
    Timeline timeline;
    // These are absolute machine times, unlike those in run(), so the dialog has to open near time
    // 0 and be the only one in the test.
    timeline.click(OPENED_NS, listRow(4).x, listRow(4).y);
    timeline.click(OPENED_NS + CLICK_GAP_NS, FIRST_BUTTON.x, FIRST_BUTTON.y);
    // Esc as the PC keyboard gives it: scan code 1 and ASCII 27. It comes 240 ms after the click
    // on the button, when the name entry is open.
    timeline.at(OPENED_NS + 300 * NS_PER_MS, [] { keyboardHostPress(PcKey{0x01, 27}); });
    timeline.click(OPENED_NS + 500 * NS_PER_MS, CANCEL.x, CANCEL.y);
    EXPECT_EQ(fileDialogCurtain(1, "*.RGM"), CURTAIN_CANCELLED);
    // Three clicks of three steps each and one key make 10. Had Esc closed the whole dialog, the
    // steps of the cancel click would not have run and the count would be lower.
    EXPECT_EQ(timeline.done(), 10u) << "the dialog waited for the cancel click";
    EXPECT_STREQ(lastFileName, "");
}

TEST_F(CurtainDialogTest, ASecondClickOnAListedNameWhenSavingOffersItsNameForEditing) {
    WorkDir dir("intro-curtain-edit");
    makeFiles(3);
    // The name is offered without its extension, and the extension is put back for lastFileName. A
    // typed name gives CURTAIN_CHOSEN even when, as here, the file is already there.
    EXPECT_EQ(run(1, {listRow(2), listRow(2)}, {"enter"}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F02");
    EXPECT_STREQ(lastFileName, "F02.RGM");

    // Backspace removes the digit at the end of the offered name, and the typed x is stored as a
    // capital, which gives F0X.
    EXPECT_EQ(run(1, {listRow(1), listRow(1)}, {"backspace", "x", "enter"}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F0X");
    EXPECT_STREQ(lastFileName, "F0X.RGM");
}

TEST_F(CurtainDialogTest, TheSecondButtonAsksForANewName) {
    WorkDir dir("intro-curtain-new");
    makeFiles(1);
    // With one file, row 1 is an empty row, so the entry starts without a name and the result
    // holds just the typed letters, in capitals.
    EXPECT_EQ(run(1, {listRow(1), SECOND_BUTTON}, {"n", "e", "u", "enter"}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "NEU");
    EXPECT_STREQ(lastFileName, "NEU.RGM");
}

TEST_F(CurtainDialogTest, AnotherModeOnlySelectsScrollsAndCancels) {
    WorkDir dir("intro-curtain-mode-2");
    makeFiles(3);
    // Scrolling one down before the cancel also shows that the selection belongs to the slot and
    // not to the screen row: F01.RGM stays selected.
    EXPECT_EQ(run(2, {listRow(1), listRow(1), FIRST_BUTTON, SECOND_BUTTON, ONE_DOWN, CANCEL}), CURTAIN_CANCELLED);
    EXPECT_STREQ(messageLines[0], "F01.RGM");
    EXPECT_FALSE(biosKeyAvailable());
}

TEST_F(CurtainDialogTest, TheLastNameChosenIsPreselectedWhenItIsAmongTheFirstSix) {
    WorkDir dir("intro-curtain-remembered");
    makeFiles(10);
    std::snprintf(lastFileName, LAST_FILE_NAME_SIZE, "F04.RGM");
    // Slot 4 lies in row 4 - 3 = 1, so a single click there already hits the selected slot and
    // chooses it.
    EXPECT_EQ(run(0, {listRow(1)}), CURTAIN_CHOSEN) << "slot 4 is selected with top row 3";
    EXPECT_STREQ(messageLines[0], "F04.RGM");

    std::snprintf(lastFileName, LAST_FILE_NAME_SIZE, "F00.RGM");
    EXPECT_EQ(run(0, {FIRST_BUTTON}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F00.RGM");

    // Slot 7 is past the first six, so the name is not looked up there and slot 0 stays selected;
    // the first button then takes F00.RGM.
    std::snprintf(lastFileName, LAST_FILE_NAME_SIZE, "F07.RGM");
    EXPECT_EQ(run(0, {FIRST_BUTTON}), CURTAIN_CHOSEN);
    EXPECT_STREQ(messageLines[0], "F00.RGM");
}

TEST_F(CurtainDialogTest, ThePointerIsDrawnFromTheSheetAndStopsShortOfTheEdges) {
    WorkDir dir("intro-curtain-pointer");
    makeFiles(1);
    // FILE.QXP is missing, so buffer 4 stays as set here: grey with a pointer block.
    fillBuffer(9, 4);
    // The pointer block is 9 x 9 at (300, 42) of the sheet. Colour 0 on its diagonal is
    // transparent, so the background 9 must show through there, and 99 everywhere else.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) bufferPlane(4)[(42 + y) * 320 + 300 + x] = uint8_t(x == y ? 0 : 99);
    std::vector<uint8_t> atCorner, inMiddle;
    Timeline timeline;
    // The mouse counts 640 steps across 320 pixels, so 639 is pixel 319. The pointer is held at
    // (310, 191), where its 9 pixels end at x 318 and y 199.
    timeline.at(OPENED_NS, [] { mouseHostMove(639, 199); });
    // The looks at the screen come 50 ms after each move, which gives the dialog time to poll the
    // mouse and redraw.
    timeline.at(OPENED_NS + 50 * NS_PER_MS, [&] { atCorner = planeCopy(0); });
    timeline.at(OPENED_NS + 60 * NS_PER_MS, [] { mouseHostMove(2 * 40, 150); });
    timeline.at(OPENED_NS + 110 * NS_PER_MS, [&] { inMiddle = planeCopy(0); });
    timeline.click(OPENED_NS + 120 * NS_PER_MS, CANCEL.x, CANCEL.y);
    EXPECT_EQ(fileDialogCurtain(0, "*.RGM"), CURTAIN_CANCELLED);

    // An empty copy means that the look never ran; reading from it below would go out of bounds.
    ASSERT_FALSE(atCorner.empty());
    ASSERT_FALSE(inMiddle.empty());
    auto at = [](const std::vector<uint8_t>& plane, int x, int y) { return plane[size_t(y * 320 + x)]; };
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            EXPECT_EQ(at(atCorner, 310 + x, 191 + y), x == y ? 9 : 99) << x << ", " << y;
            EXPECT_EQ(at(inMiddle, 40 + x, 150 + y), x == y ? 9 : 99) << x << ", " << y;
        }
    EXPECT_EQ(at(atCorner, 309, 191), 9);
    EXPECT_EQ(at(inMiddle, 310, 191), 9);
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 0)) << "the dialog closes to black";
}

TEST_F(CurtainDialogTest, AButtonHeldWhileTheDialogOpensDoesNothingUntilPressedAgain) {
    WorkDir dir("intro-curtain-held");
    makeFiles(1);
    // The host takes x in mouse steps, two for each pixel, so the pointer already rests on the
    // cancel button when the dialog opens.
    mouseHostMove(CANCEL.x * 2, CANCEL.y);
    mouseHostButton(MOUSE_LEFT, true);
    MachineNs returnedNs = 0;
    Timeline timeline;
    timeline.at(800 * NS_PER_MS, [] { mouseHostButton(MOUSE_LEFT, false); });
    timeline.click(1000 * NS_PER_MS, CANCEL.x, CANCEL.y);
    EXPECT_EQ(fileDialogCurtain(0, "*.RGM"), CURTAIN_CANCELLED);
    returnedNs = machineTimeNs();
    // Returning before 1000 ms would mean that the held button, or its release at 800 ms, was
    // taken as a click.
    EXPECT_GE(returnedNs, 1000 * NS_PER_MS);
}

TEST_F(CurtainDialogTest, TheCurtainOpensFromTheMiddle) {
    WorkDir dir("intro-curtain-opening");
    makeFiles(1);
    fillPattern(4, 3);
    fillBuffer(0xEE, 0);
    std::vector<uint8_t> halfOpen;
    Timeline timeline;
    timeline.at(80 * NS_PER_MS, [&] { halfOpen = planeCopy(0); });
    timeline.click(OPENED_NS, CANCEL.x, CANCEL.y);
    EXPECT_EQ(fileDialogCurtain(0, "*.RGM"), CURTAIN_CANCELLED);
    ASSERT_FALSE(halfOpen.empty());
    // A column counts as open when row 100 already shows buffer 4. The pattern itself has the
    // value 0xEE in one column of this row, which does not matter to the wide bounds below.
    auto shown = [&](int x) { return halfOpen[size_t(100 * 320 + x)] == pixel(4, x, 100); };
    EXPECT_TRUE(shown(159));
    EXPECT_TRUE(shown(160));
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(319));
    int open = 0;
    for (int x = 0; x < 320; ++x) open += shown(x);
    // The bounds only ask for a curtain that is partly open at 80 ms, so that small changes in its
    // speed do not fail the test.
    EXPECT_GT(open, 40);
    EXPECT_LT(open, 280);
}

TEST_F(CurtainDialogTest, TheInwardBoxWipeClosesToOneColour) {
    fillPattern(0, 1);
    std::vector<uint8_t> midway;
    Timeline timeline;
    // Half of the 200 ms that the wipe takes at least: the corners must be closed by then, the
    // middle not yet.
    timeline.at(101 * NS_PER_MS, [&] { midway = planeCopy(0); });
    const MachineNs start = machineTimeNs();
    boxWipeInwardColour(7, 2);
    EXPECT_GE(machineTimeNs() - start, 200 * NS_PER_MS);
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 7));
    ASSERT_FALSE(midway.empty());
    EXPECT_EQ(midway[0], 7);
    EXPECT_EQ(midway[size_t(199 * 320 + 319)], 7);
    EXPECT_NE(midway[size_t(100 * 320 + 160)], 7);

    fillPattern(0, 1);
    const MachineNs quick = machineTimeNs();
    // With 0 as the second argument the wipe does not wait between its steps, yet must still fill
    // the whole screen.
    boxWipeInwardColour(0, 0);
    EXPECT_LT(machineTimeNs() - quick, 50 * NS_PER_MS);
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 0));
}

TEST_F(CurtainDialogTest, TheBoxWipesToTheScreenEndWithBufferFive) {
    struct Case {
        const char* name;
        void (*wipe)(uint8_t);
        int firstX, firstY;   // a pixel the wipe copies early
        int lateX, lateY;     // one it copies late
    };
    const Case cases[] = {
        {"inward", boxWipeInwardToScreen, 0, 0, 160, 100},
        {"outward", boxWipeOutwardToScreen, 160, 99, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillBuffer(0xEE, 0);
        fillPattern(5, 7);
        std::vector<uint8_t> midway;
        Timeline timeline;
        // Relative to now, as the second case starts after the first wipe has used up machine
        // time.
        timeline.at(machineTimeNs() + 101 * NS_PER_MS, [&] { midway = planeCopy(0); });
        c.wipe(2);
        EXPECT_EQ(planeCopy(0), planeCopy(5));
        ASSERT_FALSE(midway.empty());
        // The pattern gives 8 at (0, 0) and 129 at (160, 99), neither of them the 0xEE of the old
        // screen, so a match proves that the pixel was copied.
        EXPECT_EQ(midway[size_t(c.firstY * 320 + c.firstX)], pixel(5, c.firstX, c.firstY));
        EXPECT_EQ(midway[size_t(c.lateY * 320 + c.lateX)], 0xEE);
    }
}

TEST_F(CurtainDialogTest, SegmentCopiesMoveRectanglesBetweenPlanes) {
    fillPattern(1, 2);
    fillBuffer(0xEE, 2);
    copyRectBetweenSegments(bufferSegment(1), 10, 20, 30, 4, bufferSegment(2), 100, 150);
    // Runs one pixel beyond the 30 x 4 target on each side, so a copy that is too wide or too high
    // is caught as well. Target (100, 150) comes from (10, 20), hence the offsets 90 and 130.
    for (int y = 149; y <= 154; ++y)
        for (int x = 99; x <= 130; ++x) {
            const bool inside = x >= 100 && x < 130 && y >= 150 && y < 154;
            EXPECT_EQ(pixel(2, x, y), inside ? pixel(1, x - 90, y - 130) : 0xEE) << x << ", " << y;
        }

    fillBuffer(0, 1);
    bufferPlane(1)[0] = 5;
    // Offset 321 is 320 + 1, the pixel (1, 1). The 2 x 2 source thus has colours on one diagonal
    // and 0 on the other, and the zeros must leave the 0xEE of the target alone.
    bufferPlane(1)[321] = 6;
    fillBuffer(0xEE, 0);
    copyRectBetweenSegmentsTransparent(bufferSegment(1), 0, 0, 2, 2, bufferSegment(0), 50, 60);
    EXPECT_EQ(pixel(0, 50, 60), 5);
    EXPECT_EQ(pixel(0, 51, 60), 0xEE);
    EXPECT_EQ(pixel(0, 50, 61), 0xEE);
    EXPECT_EQ(pixel(0, 51, 61), 6);
}

TEST_F(CurtainDialogTest, ThePaletteIsSavedToTheFadeBufferAndBack) {
    // Values from 0 to 60 fit the 6-bit range of VGA colours, and neighbouring bytes differ, so a
    // shifted copy would be noticed.
    for (int i = 0; i < int(PALETTE_BYTES); ++i) paletteBuffer[i] = uint8_t(i % 61);
    savePalette();
    EXPECT_EQ(std::memcmp(fadeBuffer, paletteBuffer, PALETTE_BYTES), 0);
    // Wipes out the working palette first; otherwise a restorePalette() that did nothing would
    // pass.
    std::memset(paletteBuffer, 3, PALETTE_BYTES);
    restorePalette();
    for (int i = 0; i < int(PALETTE_BYTES); ++i) ASSERT_EQ(paletteBuffer[i], i % 61) << i;
}

}  // namespace
