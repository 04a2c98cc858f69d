// The headless host's input timeline (QOR_SCRIPT): one event a line, `at MS EVENT` in
// machine milliseconds since start or `+MS EVENT` after the line before; `#` starts a
// comment. Events: click X Y, rclick X Y, press left|right, release left|right,
// move X Y (screen pixels), key NAME, type TEXT, snap NAME, quit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard.h"

enum class ScriptAction : uint8_t { Move, Press, Release, Key, Snap, Quit };

struct ScriptEvent {
    uint64_t atMs = 0;
    ScriptAction action = ScriptAction::Quit;
    int x = 0, y = 0;          // Move: screen pixels
    uint16_t button = 0;       // Press, Release: mouse button bit
    PcKey key;                 // Key
    std::string name;          // Snap: the file name without ".png"
};

// A click moves the pointer, then presses this much later: a program that reads the
// position and the buttons in two driver calls must not see the press at the old place.
constexpr uint64_t CLICK_SETTLE_MS = 5;
// A click holds the button this long, as a hand does, so pollers of the button state
// see it as well as the press counter does.
constexpr uint64_t CLICK_HOLD_MS = 80;
// `type` puts its characters this far apart, so the 16-key queue never overflows.
constexpr uint64_t TYPE_INTERVAL_MS = 40;

// Feeds an input event (move, press, release, key) into the mouse driver and the
// keyboard; false for the events a host handles itself (snap, quit).
bool applyInputEvent(const ScriptEvent& event);

// Parses a whole script. Returns false with `error` naming the line when a line is
// malformed. The events come out in time order (a click's release included).
bool parseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);
