// What the end-to-end runs of `game` share: a small world built in the test and written
// over our data set's dungeon, item, monster, event and message files; an input script
// built step by step in machine time; and the readers of what a run leaves (the save it
// ends with, its snapshots, text drawn in them).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game_tables.h"
#include "message_file.h"
#include "program_run.h"
#include "save_game_file.h"
#include "screen_image.h"

namespace play {

// The start is the game's: level 5, cell 338 (row 11, column 8), facing north.
constexpr int16_t WEST = -1, NORTH = -30, EAST = 1, SOUTH = 30;
constexpr uint8_t WALL = 150;

constexpr int16_t cellAt(int row, int column) { return int16_t(row * 30 + column); }

// Every level walled throughout but for the cells a test opens.
struct World {
    std::vector<data_set::LevelMap> levels;
    std::vector<data_set::EventRecord> events[16];
    std::vector<data_set::ItemRecord> items{data_set::ItemRecord{}};
    std::vector<std::string> itemNames{""};
    std::vector<data_set::MonsterRecord> monsters{data_set::MonsterRecord{}};
    std::map<int, std::vector<Message>> messages;   // "R" n ".MES"
    std::vector<uint8_t> party;                      // empty: the data set's party
    bool soundEffects = false;                       // "RPGSOU.INF" with the effects on

    World();
    void set(int level, int16_t c, uint8_t value) { levels[size_t(level)][size_t(c)] = value; }
    // `count` cells from `from` in steps of `step`, all set to `value` (floor by default).
    void line(int level, int16_t from, int16_t step, int count, uint8_t value = 0);
    void event(int level, int16_t c, uint8_t kind, std::array<int16_t, 7> p);
    int16_t item(int level, int16_t c, int16_t icon, int16_t itemClass, int16_t value, const std::string& name);
    int16_t monster(int level, int16_t c, int16_t hitPoints, int16_t ranged = 0, int16_t missileType = 0);

    // Our data set in a fresh directory of that name with this world written over it;
    // "" when the data builder is not there.
    std::string write(const std::string& dirName) const;
};

// The pointer goes to a click's place first: a screen that reads the position just before
// the buttons could otherwise catch the press with the position from before the move.
constexpr int MOVE_LEAD_MS = 40;

// Times of a run in machine milliseconds; each step leaves room for the frames it needs.
class Script {
public:
    explicit Script(int startMs = 1200) : t_(startMs) {}
    Script& key(const std::string& name, int gapMs = 250);
    Script& keys(const std::vector<std::string>& names, int gapMs = 250);
    Script& click(int x, int y, int gapMs = 300, int leadMs = MOVE_LEAD_MS);
    Script& rclick(int x, int y, int gapMs = 300);
    Script& type(const std::string& text, int gapMs = 300);
    Script& snap(const std::string& name, int gapMs = 50);
    // `count` snapshots `prefix`0, `prefix`1 .. `gapMs` apart.
    Script& snaps(const std::string& prefix, int count, int gapMs);
    Script& wait(int ms) { t_ += ms; return *this; }
    // The options box's save, through the dialog's "NEU" and a typed name (".RGM" added).
    Script& save(const std::string& name);
    Script& load(int listRow);   // the dialog's row 0.. of the files found
    Script& optionsQuit();
    Script& park();   // the pointer where it covers nothing a test looks at
    Script& quit();
    int now() const { return t_; }
    const std::string& text() const { return text_; }

private:
    Script& line(const std::string& event, int gapMs);
    int t_;
    std::string text_;
};

// The pad's six buttons and the buttons below the panel.
struct Point {
    int x, y;
};
constexpr Point PAD_TURN_LEFT{252, 140}, PAD_FORWARD{277, 140}, PAD_TURN_RIGHT{302, 140};
constexpr Point PAD_STEP_LEFT{252, 162}, PAD_BACK{277, 162}, PAD_STEP_RIGHT{302, 162};
constexpr Point OPTIONS_BUTTON{305, 190}, AUTOMAP_BUTTON{276, 190}, REST_BUTTON{251, 190};
// Each member's portrait, strike and spell button in the panel; the floor at the feet.
constexpr Point PORTRAITS[3] = {{24, 160}, {100, 160}, {175, 160}};
constexpr Point ATTACK_BUTTONS[3] = {{63, 152}, {138, 152}, {214, 152}};
constexpr Point SPELL_BUTTONS[3] = {{63, 167}, {138, 167}, {214, 167}};
constexpr Point FEET{120, 100};

ProgramRun runGame(const std::string& dir, const Script& script, const std::map<std::string, std::string>& env = {});

// The save a run wrote, decoded; null when it is missing or not 46032 bytes.
std::unique_ptr<SavedGame> readSave(const std::string& path);
// Where two saves differ, block by block ("" when equal).
std::string differingBlocks(const std::string& pathA, const std::string& pathB);

ScreenImage readSnap(const ProgramRun& run, const std::string& name);
// True when every pixel of `text` drawn in the game's font at (x, y) in `colour` is that
// colour in the image.
bool showsText(const ScreenImage& image, const std::string& fontPath, const std::string& text, int x, int y,
               uint8_t colour = 31);
// How many pixels of a rectangle differ between two images.
int differingPixels(const ScreenImage& a, const ScreenImage& b, int x0, int y0, int x1, int y1);
// How many pixels of a rectangle hold `colour`.
int pixelsOfColour(const ScreenImage& image, uint8_t colour, int x0, int y0, int x1, int y1);
// The largest number 0..limit drawn whole at (x, y) in the game's font, -1 when none.
int shownNumber(const ScreenImage& image, const std::string& fontPath, int limit, int x, int y, uint8_t colour = 31);
// True when any number 0..limit drawn in the game's font at (x, y) shows in the image.
bool showsNumberUpTo(const ScreenImage& image, const std::string& fontPath, int limit, int x, int y,
                     uint8_t colour = 31);

// A ".REV" sample: a square tone of `period` samples, `samples` long, at full swing.
void writeToneSample(const std::string& path, int period, int samples);
// The captured sound's loudness and pitch between two machine times (ms).
double wavRms(const std::vector<int16_t>& wav, int fromMs, int toMs);
double wavZeroCrossingHz(const std::vector<int16_t>& wav, int fromMs, int toMs);

}  // namespace play
