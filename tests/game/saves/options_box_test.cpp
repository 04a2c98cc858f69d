// The options box under a scripted mouse: every field at its edges and just outside,
// the switch states it draws, and load and save through the file dialog with the
// save game's refusals reaching the status line.
#include <utility>

#include "music.h"
#include "options_box.h"
#include "saves_fixture.h"
#include "scripted_input.h"
#include "test_font.h"

namespace {

// Coordinates are screen pixels. The button defaults to left, so a two-number initialiser such as
// {109, 38} in the tables below is a left click.
struct Click {
    int x, y;
    bool right = false;
};
// (300, 150) lies outside the 220 by 120 box picture, so this click closes the box without
// depending on any field.
const Click RIGHT_CLICK{300, 150, true};
// LOAD and SAVE are points in the options box. The others lie in the file dialog and mean
// something only after one of those two has opened it.
const Click LOAD{50, 45}, SAVE{50, 70}, LIST_ROW_0{100, 35}, DIALOG_ACTION{30, 130}, DIALOG_CANCEL{200, 130},
    DIALOG_NEW{90, 130};

// Both pictures are filled with this one value, so the state texts in STATE_COLOUR stand out from
// the background when they are read back.
constexpr uint8_t BOX_COLOUR = 100;
constexpr uint8_t STATE_COLOUR = 10;

// Clicks 200 ms apart, the pointer there before the press, then `more` after the last.
std::string clicks(const std::vector<Click>& points, const std::string& more = "") {
    std::string script;
    // Two clicks give move 60, press 100, release 180, then move 260, press 300, release 380. Each
    // button is up again before the pointer moves on.
    int atMs = 100;
    for (const Click& c : points) {
        const char* button = c.right ? "right" : "left";
        script += "at " + std::to_string(atMs - 40) + " move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        script += "at " + std::to_string(atMs) + " press " + button + "\n";
        script += "at " + std::to_string(atMs + 80) + " release " + button + "\n";
        atMs += 200;
    }
    // The extra text takes the slot of the next click, 500 ms after two clicks. Only its first
    // line gets this time; a second line such as "+400 key enter" must bring its own.
    if (!more.empty()) script += "at " + std::to_string(atMs) + " " + more + "\n";
    return script;
}

class OptionsBoxTest : public SavesTest {
protected:
    void SetUp() override {
        SavesTest::SetUp();
        installReadableFont();
        writeCodedPicture(OPTIONS_BOX_PICTURE, 220, 120, [](int, int) { return BOX_COLOUR; });
        writeBytes("FILKIT1.PIC", std::vector<uint8_t>(SCREEN_BYTES, BOX_COLOUR));
        // A song is playing, so the music field can switch it.
        musicStartResult = 0;
        musicFailed = 0;
        musicEnabled = 1;
        soundEnabled = 1;
    }
    // The start value is also a valid answer, so a box that never closed would look like
    // BackToGame. The expectation on runWithInput tells the two apart.
    static ScreenExit box(const std::string& script) {
        ScreenExit exit = ScreenExit::BackToGame;
        EXPECT_TRUE(runWithInput(script, [&] { exit = runOptionsBox(); })) << "the box did not close";
        return exit;
    }
};

TEST_F(OptionsBoxTest, TheFirstFieldUnderTheClickActs) {
    // The states after the clicks are given for every case, so a click that reaches the wrong
    // field shows up even when the exit is right.
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        ScreenExit exit;
        uint8_t soundBefore, soundAfter, musicAfter;
    };
    using enum ScreenExit;
    // Fields are probed at opposite corners and one pixel outside. Music spans x 109 to 196 and y
    // 38 to 55, so 108, 197 and 37 must miss. Cases whose click does not close the box end with a
    // right click; without it the box would stay open.
    const Case cases[] = {
        {"a right click on the music field only closes", {{150, 45, true}}, BackToGame, 1, 1, 1},
        {"a right click anywhere closes", {RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"music at its top left", {{109, 38}, RIGHT_CLICK}, BackToGame, 1, 1, 0},
        {"music at its bottom right", {{196, 55}, RIGHT_CLICK}, BackToGame, 1, 1, 0},
        {"sound on to off", {{109, 63}, RIGHT_CLICK}, BackToGame, 1, 0, 1},
        {"sound off to on", {{196, 80}, RIGHT_CLICK}, BackToGame, 0, 1, 1},
        {"sound of another value to on", {{150, 70}, RIGHT_CLICK}, BackToGame, 5, 1, 1},
        {"sound twice", {{150, 70}, {150, 70}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"quit at its top left", {{109, 94}}, Quit, 1, 1, 1},
        {"quit at its bottom right", {{196, 108}}, Quit, 1, 1, 1},
        {"new game at its top left", {{11, 15}}, NewGame, 1, 1, 1},
        {"new game at its bottom right", {{99, 29}}, NewGame, 1, 1, 1},
        {"close at its top left", {{11, 94}}, BackToGame, 1, 1, 1},
        {"close at its bottom right", {{99, 106}}, BackToGame, 1, 1, 1},
        {"below close", {{99, 107}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"left of music", {{108, 45}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"right of music", {{197, 45}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"above music", {{150, 37}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"between new game and load", {{50, 30}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"left of close", {{10, 100}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
        {"below quit", {{150, 109}, RIGHT_CLICK}, BackToGame, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The music cases leave the music off, so the state is set again before each case.
        musicStartResult = 0;
        musicEnabled = 1;
        soundEnabled = c.soundBefore;
        EXPECT_EQ(box(clicks(c.clicks)), c.exit) << c.name;
        EXPECT_EQ(soundEnabled, c.soundAfter) << c.name;
        EXPECT_EQ(musicEnabled, c.musicAfter) << c.name;
        // The drawing is checked only for a return to the game; after Quit or NewGame just the
        // exit and the switches count.
        if (c.exit != BackToGame) continue;
        // The last drawing shows the states as they were before the closing click.
        EXPECT_EQ(bufferPlane(0)[0], BOX_COLOUR) << c.name << ": the box at (0, 0)";
        // The two words start at different columns, "AUS" at 155 and the shorter "AN" at 158, so
        // the place to read depends on the expected state.
        EXPECT_EQ(readText(0, c.soundAfter == 0 ? 155 : 158, 66, STATE_COLOUR), c.soundAfter == 0 ? "AUS" : "AN")
            << c.name;
        EXPECT_EQ(readText(0, c.musicAfter == 0 ? 155 : 158, 41, STATE_COLOUR), c.musicAfter == 0 ? "AUS" : "AN")
            << c.name;
    }
}

TEST_F(OptionsBoxTest, LoadTakesTheChosenGameAndCancelKeepsTheRunningOne) {
    makeGame(1);
    ASSERT_TRUE(saveGame("GAME1.RGM"));
    const std::vector<uint8_t> saved = encodedGame();
    makeGame(2);
    const std::vector<uint8_t> running = encodedGame();

    // The cancelled run must come first: after the real load the running game would equal the
    // saved one and a wrongly loading cancel would go unnoticed.
    EXPECT_EQ(box(clicks({LOAD, LIST_ROW_0, DIALOG_CANCEL})), ScreenExit::BackToGame);
    EXPECT_EQ(encodedGame(), running) << "a cancelled dialog loads nothing";

    EXPECT_EQ(box(clicks({LOAD, LIST_ROW_0, DIALOG_ACTION})), ScreenExit::BackToGame);
    EXPECT_EQ(encodedGame(), saved);
    EXPECT_EQ(partyMoved, 1);
}

TEST_F(OptionsBoxTest, ADamagedGameChosenInTheDialogIsRefused) {
    // One byte short of a whole save, so the size alone is enough to refuse it.
    writeBytes("BAD.RGM", std::vector<uint8_t>(SAVE_GAME_SIZE - 1, 0));
    makeGame(3);
    const std::vector<uint8_t> running = encodedGame();
    EXPECT_EQ(box(clicks({LOAD, LIST_ROW_0, DIALOG_ACTION})), ScreenExit::BackToGame);
    EXPECT_EQ(encodedGame(), running);
    EXPECT_STREQ(statusText, "SPIELSTAND BESCHAEDIGT");
}

TEST_F(OptionsBoxTest, SaveUnderATypedOrAListedName) {
    makeGame(4);
    const std::vector<uint8_t> game = encodedGame();
    // The text in more is sent after the last click and is empty where the clicks alone finish the
    // dialog.
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        std::string more;
        const char* file;     // what the save must have written, nullptr: nothing
        const char* absent;   // a file that must not be there
    };
    const Case cases[] = {
        {"a typed name gets the extension", {SAVE, DIALOG_NEW}, "type spiel1\n+400 key enter", "SPIEL1.RGM",
         "SPIEL1"},
        {"a listed name is written over as it stands", {SAVE, LIST_ROW_0, DIALOG_ACTION}, "", "ALT.RGM",
         "ALT.RGM.RGM"},
        {"a device name is refused", {SAVE, DIALOG_NEW}, "type con\n+400 key enter", nullptr, "CON.RGM"},
        {"a cancelled dialog writes nothing", {SAVE, DIALOG_CANCEL}, "", nullptr, "ALT.$$$"},
    };
    for (const Case& c : cases) {
        // Each case starts from the same folder: the second one overwrites ALT.RGM with a whole
        // game, and the first leaves SPIEL1.RGM behind.
        writeBytes("ALT.RGM", {1, 2, 3});
        std::remove("SPIEL1.RGM");
        statusText[0] = '\0';
        EXPECT_EQ(box(clicks(c.clicks, c.more)), ScreenExit::BackToGame) << c.name;
        EXPECT_FALSE(fileExists(dir.path() + "/" + c.absent)) << c.name;
        if (c.file) {
            EXPECT_EQ(readBytes(dir.path() + "/" + c.file), game) << c.name;
        } else {
            // Where no save is expected, the three bytes must survive, which shows that the listed
            // file was not written by mistake.
            EXPECT_EQ(readBytes(dir.path() + "/ALT.RGM"), (std::vector<uint8_t>{1, 2, 3})) << c.name;
        }
    }
    EXPECT_EQ(encodedGame(), game) << "saving leaves the game as it is";
}

TEST_F(OptionsBoxTest, ARefusedSaveSaysSo) {
    makeGame(5);
    // The name is typed without an extension and in lower case, yet it is still refused as a
    // device.
    EXPECT_EQ(box(clicks({SAVE, DIALOG_NEW}, "type lpt1\n+400 key enter")), ScreenExit::BackToGame);
    EXPECT_STREQ(statusText, "SPEICHERN FEHLGESCHLAGEN");
    EXPECT_FALSE(fileExists(dir.path() + "/LPT1.RGM"));
}

}  // namespace
