// A road through our data set for the walkthrough: a party's way written as a list of
// steps (walk to a cell, turn, click a fixture, read, answer, fight, take the stairs)
// that become the key presses and clicks of a Script. The road keeps its own model of
// the maps (from "RDUN.DAT", with the changes the steps say events make) and finds each
// walk's cells breadth-first, so small map edits do not break it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "play_world.h"

namespace play {

// Where a check's save should find the party.
struct RoadCheck {
    std::string save;  // file name without ".RGM"
    int level;
    int16_t cell;
    std::vector<int16_t> carried;  // item records the party has
    std::vector<int16_t> opened;   // cells of this level an event has opened
    int memberLevel = 1;           // the experience level every member has reached at least
    std::array<int16_t, 2> clearArea = {-1, -1};  // corner cells of a rectangle where no monster lives
};

class Road {
public:
    // The new game's start: level 5, cell 338, facing north. `dataDir` holds "RDUN.DAT".
    Road(const std::string& dataDir, int startMs);

    // ---- Moving.
    Road& walk(int16_t to);         // the shortest way, each step faced and taken forward
    Road& face(int16_t direction);  // WEST, NORTH, EAST or SOUTH
    Road& forward();
    // Forward until the way ends (at most `steps`): wherever a fight left the party on
    // that line, it stands at the line's end, as the model says.
    Road& slide(int16_t direction, int steps);
    Road& stairs();  // onto the stairs ahead: the level changes
    // An event moved the party (a push, a teleport): the model follows.
    Road& movedTo(int16_t c, int16_t facing = 0);

    // ---- Acting on what is ahead or underfoot.
    Road& useFixture();  // a wall object ahead: a keyhole, a chain, an inscription
    Road& useSwitch();
    Road& useLever();
    Road& openDoor();   // the closed door ahead swings open
    Road& openChest();  // an object ahead: its take-or-leave box
    Road& take();       // that box's "take"
    Road& pickUp();     // the floor's item into the hand
    Road& useOn(int member);  // the hand's potion, food or scroll on a member 0..2

    // ---- Screens.
    Road& read(int pages = 1);                         // a message's pages clicked through
    Road& yes();                                       // a question shown, then answered yes
    Road& answer(const std::string& word);             // a riddle
    Road& trade(int pages);                            // a character's talk read, then the hand's item given
    Road& lock(const std::array<int, 3>& places);      // the combination lock: places 1..3 pressed in order
    Road& wires(const std::array<int, 5>& terminals);  // the board: wire k to terminals[k]
    Road& tryWires(const std::string& prefix);         // every wire on every terminal, each snapped
    Road& leaveBoard();

    // ---- Fighting: the three members strike what stands ahead, for `ms`.
    Road& fight(int ms);
    Road& rest(int ms);  // asleep until fit, woken or `ms` have passed
    Road& readySpell(int member);           // on the sheet: the next spell the member knows
    Road& cast(int member, int times = 1);  // the member's ready spell, ahead

    // ---- The model learns what events did to the map.
    Road& changes(int16_t c, uint8_t value);

    // ---- Records of the run.
    Road& snap(const std::string& name);
    // The options box's save, with the place, the items and the opened cells to find in it.
    Road& check(const std::string& saveName, std::vector<int16_t> carried = {},
                std::vector<int16_t> opened = {});
    // From here on every check's save finds each member at least at this experience level.
    Road& membersAtLeast(int level);
    // The next check's save finds no living monster between these corner cells.
    Road& clearOfMonsters(const std::array<int16_t, 2>& corners);
    Road& wait(int ms);

    Script& script() { return s_; }
    const std::vector<RoadCheck>& checks() const { return checks_; }
    int level() const { return level_; }
    int16_t cell() const { return cell_; }
    int16_t facing() const { return facing_; }
    uint8_t valueAt(int16_t c) const { return maps_[size_t(level_)][size_t(c)]; }
    bool loaded() const { return loaded_; }
    // A road continued in another run from a save: the same model, a new script.
    Road continuedFrom(int startMs) const;

private:
    std::vector<int16_t> way(int16_t to) const;
    void stepSnap(const std::string& what);
    void strike(int ms);
    Script s_;
    std::vector<std::array<uint8_t, 900>> maps_;
    int level_ = 5;
    int16_t cell_ = 338;
    int16_t facing_ = NORTH;
    int stepNo_ = 0;
    bool loaded_ = false;
    int memberLevel_ = 1;
    std::array<int16_t, 2> clearArea_ = {-1, -1};
    std::vector<RoadCheck> checks_;
};

}  // namespace play
