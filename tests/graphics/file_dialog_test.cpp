// fileDialog: its boxes (exclusive bounds), the list's scrolling limits, the results of
// loading, saving over and naming, and the texts it puts on its background.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "file_dialog.h"
#include "messages.h"
#include "mouse.h"
#include "screen_buffers.h"
#include "scripted_input.h"
#include "test_font.h"
#include "work_dir.h"

namespace {

// Runs the file dialog on scripted mouse and keyboard input and reads its texts back from the
// screen buffers by place and colour. Each test puts its save games into a work directory, builds
// a script with clicks, and passes it to dialog, which returns the dialog's result. What was drawn
// last and the name in messageLines stay behind for the checks. The background is one flat colour
// that none of the texts read here uses, so it cannot be taken for a letter. A script has to end
// in something that closes the dialog, or the run counts as failed.
constexpr uint8_t PICTURE_COLOUR = 100;

using Point = std::pair<int, int>;
const Point ROW_UP{210, 24}, PAGE_UP{210, 34}, FIRST{210, 45}, LAST{210, 79}, PAGE_DOWN{210, 90},
    ROW_DOWN{210, 100}, CANCEL{200, 130}, ACTION{30, 130}, NEW_NAME{90, 130};
// The y picks the row, as rows are 11 pixels apart with their text starting at y 32: y 45 falls in
// row 1 (text from 43) and y 94 in row 5 (text from 87).
Point listAt(int y) { return {100, y}; }

class FileDialogTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        installReadableFont();
        // The picture has to exist before a test opens the dialog, which uses it as its
        // background.
        writeBytes("FILKIT1.PIC", std::vector<uint8_t>(SCREEN_BYTES, PICTURE_COLOUR));
        resetMouse();
    }
    static void makeSaveGames(int count) {
        for (int i = 0; i < count; ++i) {
            char name[16];
            // Two digits keep the alphabetical order equal to the numerical one, so S05.RGM is
            // entry 5 of the list.
            std::snprintf(name, sizeof name, "S%02d.RGM", i);
            writeBytes(name, {1});
        }
    }
    // Clicks 200 ms apart, then whatever `more` adds after the last click. The pointer
    // gets there before the button goes down: the click wait reads the position and the
    // buttons in two driver calls, so a move and a press at the same instant may be
    // seen as a press at the old place.
    static std::string clicks(const std::vector<Point>& points, const std::string& more = "",
                              int atMs = 100) {
        std::string script;
        for (const Point& p : points) {
            // With the default start the first click moves at 60, presses at 100 and releases at
            // 180; the second moves at 260, well after that release.
            script += "at " + std::to_string(atMs - 40) + " move " + std::to_string(p.first) + " " +
                      std::to_string(p.second) + "\n";
            script += "at " + std::to_string(atMs) + " press left\n";
            script += "at " + std::to_string(atMs + 80) + " release left\n";
            atMs += 200;
        }
        // The time goes before the first line of `more` alone; further lines bring their own, such
        // as "+500 key enter". After one click with the default start, `more` begins at 300.
        if (!more.empty()) script += "at " + std::to_string(atMs) + " " + more + "\n";
        return script;
    }
    static int16_t dialog(uint8_t mode, const std::string& script) {
        int16_t result = 0;
        // False means the script ran out with the dialog still open. The result then stays 0, and
        // the failure is recorded without stopping the test.
        bool returned = runWithInput(script, [&] { result = fileDialog(mode, "*.RGM"); });
        EXPECT_TRUE(returned) << "the dialog did not return";
        return result;
    }
    // The name in list row `row` of the last frame, whatever its colour.
    static std::string rowName(int row) {
        // Unselected names are drawn in colour 0 and the selected one in 31, so an empty first
        // reading leads to a second.
        std::string dark = readText(5, 30, 32 + 11 * row, 0);
        return dark.empty() ? readText(5, 30, 32 + 11 * row, 31) : dark;
    }

    // As a member it is constructed before SetUp writes the first file, and it carries the name of
    // the running test.
    WorkDir dir{std::string("graphics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(FileDialogTest, ScrollingAndSelectionFollowTheBoxes) {
    makeSaveGames(19);
    struct Case {
        const char* name;
        std::vector<Point> points;
        int selectedSlot, topRow;
    };
    // With 19 files and six visible rows the top row stays within 0 to 12. Page down adds six:
    // from 9 it would reach 15 and is held at 12. Page up from 12 gives 7, and from 3 it is held
    // at 0. Scrolling leaves the selection alone, and a click selects top row plus clicked row: 6
    // + 5 = 11.
    const Case cases[] = {
        {"nothing clicked", {}, 0, 0},
        {"list at y 94 is row 5", {listAt(94)}, 5, 0},
        {"list at y 31 is row 0", {listAt(94), listAt(31)}, 0, 0},
        {"x 17 and y 30 hit nothing", {listAt(94), {17, 50}, {100, 30}}, 5, 0},
        {"x 18 and y 31 hit the list", {listAt(94), {18, 31}}, 0, 0},
        {"page down from 0", {PAGE_DOWN}, 0, 6},
        {"page down from 6", {PAGE_DOWN, PAGE_DOWN}, 0, 12},
        {"page down from 9", {ROW_DOWN, ROW_DOWN, ROW_DOWN, PAGE_DOWN, PAGE_DOWN}, 0, 12},
        {"page up from 3", {ROW_DOWN, ROW_DOWN, ROW_DOWN, PAGE_UP}, 0, 0},
        {"page up from 12", {LAST, PAGE_UP}, 0, 7},
        {"row up at 0", {ROW_UP}, 0, 0},
        {"row up from 12", {LAST, ROW_UP}, 0, 11},
        {"row down at 12", {LAST, ROW_DOWN}, 0, 12},
        {"first", {LAST, FIRST}, 0, 0},
        {"list after a page down", {PAGE_DOWN, listAt(94)}, 11, 6},
        {"last row of the lowest list", {LAST, listAt(90)}, 17, 12},
    };
    for (const Case& c : cases) {
        std::vector<Point> points = c.points;
        // Cancelling ends each case without changing the list, so the last frame still shows what
        // the clicks did. Each case opens the dialog anew and counts from slot 0 and top row 0.
        points.push_back(CANCEL);
        ASSERT_EQ(dialog(FILE_DIALOG_LOAD, clicks(points)), FILE_DIALOG_CANCELLED) << c.name;
        char slotName[16];
        std::snprintf(slotName, sizeof slotName, "S%02d.RGM", c.selectedSlot);
        // The slot number on screen counts from 1, the index from 0: index 5 shows as "6" beside
        // S05.RGM.
        EXPECT_EQ(readText(5, 10, 8, 42), std::to_string(c.selectedSlot + 1)) << c.name;
        EXPECT_EQ(readText(5, 30, 113, 42), slotName) << c.name;
        EXPECT_STREQ(messageLines[0], slotName) << c.name;
        for (int row = 0; row < 6; ++row) {
            char expected[16];
            std::snprintf(expected, sizeof expected, "S%02d.RGM", c.topRow + row);
            EXPECT_EQ(rowName(row), expected) << c.name << " row " << row;
            bool selected = c.topRow + row == c.selectedSlot;
            // rowName accepts either colour, so this second reading checks the highlight. After a
            // page down from 0 the selected slot 0 is out of view and all six rows must be in
            // colour 0.
            EXPECT_EQ(readText(5, 30, 32 + 11 * row, selected ? 31 : 0), expected)
                << c.name << " row " << row;
        }
    }
}

TEST_F(FileDialogTest, BackgroundCarriesTheTitleAndTheCountLine) {
    makeSaveGames(3);
    ASSERT_EQ(dialog(FILE_DIALOG_LOAD, clicks({CANCEL})), FILE_DIALOG_CANCELLED);
    EXPECT_EQ(readText(2, 265, 23, 0), "LADEN");
    EXPECT_EQ(readText(2, 81, 128, 31), "");
    // The line is centred on x 160: 24 characters take 144 pixels, and 160 - 72 = 88.
    EXPECT_EQ(readText(2, 88, 185, 0), "3   *.RGM Files gefunden");   // 24 characters counted as 6 each
    EXPECT_STREQ(messageLines[1], "3   *.RGM Files gefunden");
    // Three files fill rows 0 to 2; row 3 is the first without a name and shows the mark.
    EXPECT_EQ(rowName(3), ">");
    EXPECT_EQ(mouseCursorShown, 1);

    ASSERT_EQ(dialog(FILE_DIALOG_SAVE, clicks({CANCEL})), FILE_DIALOG_CANCELLED);
    // Both titles are centred on x 280 at 6 pixels a character: five letters start at 280 - 15 =
    // 265, nine at 280 - 27 = 253.
    EXPECT_EQ(readText(2, 253, 23, 0), "SPEICHERN");
    EXPECT_EQ(readText(2, 81, 128, 31), "NEU");
}

TEST_F(FileDialogTest, LoadingTakesAListedNameAndIgnoresAnEmptySlot) {
    makeSaveGames(3);
    // Row 5 is past the three files, so the load button does nothing there, and the new name box
    // has no effect when loading. The dialog stays open until the cancel click.
    EXPECT_EQ(dialog(FILE_DIALOG_LOAD, clicks({listAt(94), ACTION, NEW_NAME, CANCEL})),
              FILE_DIALOG_CANCELLED);
    EXPECT_EQ(readText(5, 10, 8, 42), "6") << "the click on row 5 selected slot 6";
    EXPECT_EQ(dialog(FILE_DIALOG_LOAD, clicks({listAt(45), ACTION})), FILE_DIALOG_CHOSEN);
    EXPECT_STREQ(messageLines[0], "S01.RGM");
    EXPECT_EQ(readText(5, 10, 8, 42), "2") << "the click on row 1 selected slot 2";
    EXPECT_EQ(mouseCursorShown, 1);
}

TEST_F(FileDialogTest, NoMatchingFileShowsMarksAndSavingAsksForAName) {
    ASSERT_EQ(dialog(FILE_DIALOG_LOAD, clicks({ACTION, CANCEL})), FILE_DIALOG_CANCELLED);
    EXPECT_EQ(readText(2, 88, 185, 0), "0   *.RGM Files gefunden");
    for (int row = 0; row < 6; ++row) EXPECT_EQ(rowName(row), ">") << row;

    // With no file listed, the save button leads to the name prompt. The typed name comes back in
    // capitals, with an underscore for the space and no extension.
    EXPECT_EQ(dialog(FILE_DIALOG_SAVE, clicks({ACTION}, "type neu 1\n+500 key enter")), FILE_DIALOG_CHOSEN);
    EXPECT_STREQ(messageLines[0], "NEU_1");
    EXPECT_EQ(readText(0, 16, 153, 4), "Filename eingeben max. 8 Zeichen Abbruch mit ESC");
    EXPECT_EQ(readText(0, 190, 166, 15), "NEU_1");   // ends at x 220
    EXPECT_EQ(mouseCursorShown, 0);
}

TEST_F(FileDialogTest, SavingOverAListedNameOrTypingANewOne) {
    makeSaveGames(2);
    // The result tells a listed name, whose file exists, from a typed one, so the caller can treat
    // overwriting differently.
    EXPECT_EQ(dialog(FILE_DIALOG_SAVE, clicks({listAt(40), ACTION})), FILE_DIALOG_OVERWRITE);
    EXPECT_STREQ(messageLines[0], "S00.RGM");
    EXPECT_EQ(mouseCursorShown, 1);
    EXPECT_EQ(dialog(FILE_DIALOG_SAVE, clicks({NEW_NAME}, "type spiel\n+400 key enter")), FILE_DIALOG_CHOSEN);
    EXPECT_STREQ(messageLines[0], "SPIEL");
}

TEST_F(FileDialogTest, EscapeInTheNamePromptGoesBackToTheDialog) {
    makeSaveGames(2);
    // Escape falls at 300 and the second set of clicks starts with a move at 560, so the script's
    // times keep rising and the dialog is back before the next click.
    std::string script = clicks({NEW_NAME}, "key esc") + clicks({listAt(45), CANCEL}, "", 600);
    EXPECT_EQ(dialog(FILE_DIALOG_SAVE, script), FILE_DIALOG_CANCELLED);
    EXPECT_EQ(readText(0, 16, 153, 4), "");   // the frame was drawn again over the prompt
    EXPECT_EQ(readText(0, 30, 43, 31), "S01.RGM");
    EXPECT_STREQ(messageLines[0], "S01.RGM");
}

TEST_F(FileDialogTest, CancelBoxBoundsAreExclusive) {
    // These two corners are the outermost pixels that hit: x runs from 188 to 241 and y from 124
    // to 136. The last run clicks one pixel outside each side, and the dialog must still be open
    // when its script ends.
    EXPECT_EQ(dialog(FILE_DIALOG_LOAD, clicks({{188, 124}})), FILE_DIALOG_CANCELLED);
    EXPECT_EQ(dialog(FILE_DIALOG_LOAD, clicks({{241, 136}})), FILE_DIALOG_CANCELLED);
    // Last: a run that the script ends leaves the machine quitting.
    EXPECT_FALSE(runWithInput(clicks({{187, 130}, {200, 123}, {242, 130}, {200, 137}}),
                              [] { fileDialog(FILE_DIALOG_LOAD, "*.RGM"); }));
}

}  // namespace
