// Script parsing.
#include "input_script.h"

#include <algorithm>
#include <sstream>

#include "keyboard.h"
#include "mouse_driver.h"

namespace {

// Turns script text into a flat list of timed events and feeds the input ones to the devices.
// parseInputScript works out each line's time, then hands the rest of the same stream to
// parseEvent, which checks the arguments and appends one or more events. The small parsers return
// false on bad input, parseEvent returns a message or an empty string, and the line number is
// added at the top. The list is sorted at the end, because one line's events may reach past the
// start of the next.
bool parseNumber(const std::string& word, uint64_t& value) {
    // Twelve digits keep the value below 10^12, so the multiplication in the loop cannot overflow
    // 64 bits.
    if (word.empty() || word.size() > 12) return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + uint64_t(c - '0');
    }
    return true;
}

bool parsePoint(std::istringstream& in, int& x, int& y) {
    std::string wx, wy;
    uint64_t vx, vy;
    if (!(in >> wx >> wy) || !parseNumber(wx, vx) || !parseNumber(wy, vy)) return false;
    // No lower bound is needed, because parseNumber refuses a minus sign.
    if (vx > 319 || vy > 199) return false;
    x = int(vx);
    y = int(vy);
    return true;
}

bool parseButton(std::istringstream& in, uint16_t& button) {
    std::string word;
    if (!(in >> word)) return false;
    if (word == "left") button = MOUSE_LEFT;
    else if (word == "right") button = MOUSE_RIGHT;
    else return false;
    return true;
}

// The name becomes part of a file path. Without slashes it stays inside the snapshot directory,
// and the ban on a leading dot rules out "..", while "a.b" is accepted.
bool isPlainSnapName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// Consumes a word when there is one, so it has to come after every argument has been read.
bool atEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// Parses the event part of one line into one or more timed events.
std::string parseEvent(std::istringstream& in, uint64_t atMs, std::vector<ScriptEvent>& out) {
    std::string verb;
    in >> verb;
    ScriptEvent e;
    e.atMs = atMs;
    if (verb == "click" || verb == "rclick") {
        uint16_t button = verb == "click" ? MOUSE_LEFT : MOUSE_RIGHT;
        if (!parsePoint(in, e.x, e.y) || !atEnd(in)) return "expected: " + verb + " X Y (0..319, 0..199)";
        // push_back stores a copy, so the same e is changed and reused for all three events. A
        // click at 1000 gives Move at 1000, Press at 1005 and Release at 1085.
        e.action = ScriptAction::Move;
        out.push_back(e);
        e.action = ScriptAction::Press;
        e.button = button;
        e.atMs = atMs + CLICK_SETTLE_MS;
        out.push_back(e);
        e.action = ScriptAction::Release;
        e.atMs = atMs + CLICK_SETTLE_MS + CLICK_HOLD_MS;
        out.push_back(e);
    } else if (verb == "press" || verb == "release") {
        if (!parseButton(in, e.button) || !atEnd(in)) return "expected: " + verb + " left|right";
        e.action = verb == "press" ? ScriptAction::Press : ScriptAction::Release;
        out.push_back(e);
    } else if (verb == "move") {
        if (!parsePoint(in, e.x, e.y) || !atEnd(in)) return "expected: move X Y (0..319, 0..199)";
        e.action = ScriptAction::Move;
        out.push_back(e);
    } else if (verb == "key") {
        std::string name;
        // A name of one character always finds a key, so this error is for longer names that are
        // not in the table.
        if (!(in >> name) || !atEnd(in) || !pcKeyByName(name.c_str(), e.key)) return "unknown key";
        e.action = ScriptAction::Key;
        out.push_back(e);
    } else if (verb == "type") {
        std::string text;
        // Takes the rest of the line unsplit, so spaces within and after the text are typed too.
        // The first character is the separator after the verb, which is why at least two are
        // required and the loop starts at 1.
        std::getline(in, text);
        if (text.size() < 2 || text[0] != ' ') return "expected: type TEXT";
        e.action = ScriptAction::Key;
        for (size_t i = 1; i < text.size(); ++i) {
            e.key = pcKeyForCharacter(uint8_t(text[i]));
            out.push_back(e);
            // "type ab" at 1000 puts a at 1000 and b at 1040.
            e.atMs += TYPE_INTERVAL_MS;
        }
    } else if (verb == "snap") {
        if (!(in >> e.name) || !atEnd(in) || !isPlainSnapName(e.name)) return "expected: snap NAME (letters, digits, _ - .)";
        e.action = ScriptAction::Snap;
        out.push_back(e);
    } else if (verb == "quit") {
        if (!atEnd(in)) return "expected: quit";
        e.action = ScriptAction::Quit;
        out.push_back(e);
    } else {
        return verb.empty() ? "missing event" : "unknown event '" + verb + "'";
    }
    return "";
}

}  // namespace

bool parseInputScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
    events.clear();
    std::istringstream lines(text);
    std::string line;
    uint64_t lastMs = 0;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut comes before any parsing, so a # ends the line inside the text of type as well.
        // Without a #, find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string when;
        if (!(in >> when)) continue;
        uint64_t ms = 0;
        if (when == "at") {
            std::string word;
            if (!(in >> word) || !parseNumber(word, ms)) {
                error = "line " + std::to_string(number) + ": expected a time after 'at'";
                return false;
            }
        } else if (when[0] == '+' && parseNumber(when.substr(1), ms)) {
            // Counts from the time written for the previous event line, not from the last event it
            // produced: "+10" after a click at 1000 means 1010, before that click's release at
            // 1085.
            ms += lastMs;
        } else {
            error = "line " + std::to_string(number) + ": expected 'at MS' or '+MS'";
            return false;
        }
        // Only the "at" form can fail here; a time equal to the previous one is allowed.
        if (ms < lastMs) {
            error = "line " + std::to_string(number) + ": time goes backwards";
            return false;
        }
        // Events of earlier lines are already in the list when a later line fails, so the list is
        // usable only after a true result.
        std::string problem = parseEvent(in, ms, events);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        lastMs = ms;
    }
    // Stability matters for equal times: a move and a press both written for 100 ms keep the order
    // of their lines.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.atMs < b.atMs; });
    return true;
}

bool applyInputEvent(const ScriptEvent& e) {
    switch (e.action) {
    // Screen x 160 becomes 320 for the driver, while y goes through unscaled.
    case ScriptAction::Move: mouseHostMove(e.x * 2, e.y); return true;   // the driver counts x in 0..639
    case ScriptAction::Press: mouseHostButton(e.button, true); return true;
    case ScriptAction::Release: mouseHostButton(e.button, false); return true;
    case ScriptAction::Key: keyboardHostPress(e.key); return true;
    case ScriptAction::Snap:
    case ScriptAction::Quit: return false;
    }
    return false;
}
