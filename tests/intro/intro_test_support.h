// What intro's unit tests share: a working directory of the test's own (the programs
// open plain names in the current directory), input and looks at the screen at set
// machine times while a blocking routine runs, and small picture helpers.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "clock.h"
#include "mouse_driver.h"
#include "program_run.h"
#include "screen_buffers.h"

class WorkDir {
public:
    explicit WorkDir(const std::string& name) {
        char here[4096];
        if (getcwd(here, sizeof here)) previous_ = here;
        path_ = freshTestDir("intro-" + name);
        if (chdir(path_.c_str()) != 0) path_.clear();
    }
    ~WorkDir() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) previous_.clear();
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};

inline void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Actions at machine times, run from the timed event a host would use (unit tests
// leave it free). Times are absolute; add them in time order.
class Timeline {
public:
    Timeline() { current() = this; }
    ~Timeline() {
        cancelTimedEvent(TimedEventId::HostService);
        current() = nullptr;
    }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    void at(MachineNs timeNs, std::function<void()> action) {
        steps_.push_back({timeNs, std::move(action)});
        if (steps_.size() == next_ + 1) armTimedEvent(TimedEventId::HostService, timeNs, fire);
    }
    // A mouse click at screen pixel (x, y) as a hand gives it: the mouse is there 10 ms
    // before the press (a poll that read the position just before a press arrived would
    // otherwise see the old place), and lets go `holdMs` later.
    void click(MachineNs timeNs, int16_t x, int16_t y, uint16_t button = MOUSE_LEFT, MachineNs holdMs = 20) {
        at(timeNs - 10 * NS_PER_MS, [=] { mouseHostMove(x * 2, y); });
        at(timeNs, [=] { mouseHostButton(button, true); });
        at(timeNs + holdMs * NS_PER_MS, [=] { mouseHostButton(button, false); });
    }
    size_t done() const { return next_; }

private:
    struct Step {
        MachineNs timeNs;
        std::function<void()> action;
    };
    static Timeline*& current() {
        static Timeline* timeline = nullptr;
        return timeline;
    }
    static void fire() {
        Timeline* t = current();
        if (!t) return;
        const size_t index = t->next_++;
        if (t->next_ < t->steps_.size()) armTimedEvent(TimedEventId::HostService, t->steps_[t->next_].timeNs, fire);
        t->steps_[index].action();
    }
    std::vector<Step> steps_;
    size_t next_ = 0;
};

inline std::vector<uint8_t> planeCopy(ScreenBufferId buffer) {
    const uint8_t* plane = bufferPlane(buffer);
    return {plane, plane + SCREEN_BYTES};
}

inline uint8_t pixel(ScreenBufferId buffer, int x, int y) { return bufferPlane(buffer)[y * SCREEN_WIDTH + x]; }

// Every pixel gets a non-zero value of its own position, so copies can be traced.
inline void fillPattern(ScreenBufferId buffer, uint8_t salt) {
    uint8_t* plane = bufferPlane(buffer);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) plane[y * SCREEN_WIDTH + x] = uint8_t(1 + (x * 7 + y * 13 + salt) % 254);
}
