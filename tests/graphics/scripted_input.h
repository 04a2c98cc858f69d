// Input for the tests of the modal screens: a host that feeds a headless-style script
// (clicks, keys, typed text) into the mouse and keyboard as machine time passes, and
// ends the screen under test (as a quit) when the script has run out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "clock.h"
#include "host.h"
#include "input_script.h"
#include "machine.h"
#include "machine_fixture.h"
#include "mouse_driver.h"

class ScriptedInput final : public Host {
public:
    // Called with a `snap` event's name at its time, so a test can look at the screen.
    using SnapHook = std::function<void(const std::string& name)>;
    static constexpr MachineNs DEFAULT_GRACE_NS = 2000 * NS_PER_MS;

    // Script times count from the moment the input is made; the quit comes `graceNs`
    // after the last event.
    explicit ScriptedInput(const std::string& script, MachineNs graceNs = DEFAULT_GRACE_NS, SnapHook onSnap = {})
        : startNs_(machineTimeNs()), graceNs_(graceNs), onSnap_(std::move(onSnap)) {
        std::string error;
        EXPECT_TRUE(parseInputScript(script, events_, error)) << error;
    }
    bool start() override { return true; }
    MachineNs service(MachineNs nowNs) override {
        while (next_ < events_.size() && dueNs(events_[next_]) <= nowNs) {
            const ScriptEvent& e = events_[next_++];
            if (e.action == ScriptAction::Snap && onSnap_) onSnap_(e.name);
            applyInputEvent(e);
        }
        if (next_ < events_.size()) return dueNs(events_[next_]);
        MachineNs usedUpNs = (events_.empty() ? startNs_ : dueNs(events_.back())) + graceNs_;
        if (nowNs >= usedUpNs) requestMachineQuit();
        return usedUpNs > nowNs ? usedUpNs : nowNs + NS_PER_MS;
    }
    void audio(const int16_t*, size_t) override {}
    void finish() override {}
    uint32_t startTimeOfDay() override { return 0; }

private:
    MachineNs dueNs(const ScriptEvent& e) const { return startNs_ + e.atMs * NS_PER_MS; }
    MachineNs startNs_;
    MachineNs graceNs_;
    SnapHook onSnap_;
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

// Runs `screen` with the script's input. False when the script ran out before the
// screen returned (the test then fails instead of hanging); the machine is then left
// quitting, so such a run must be a test's last.
inline bool runWithInput(const std::string& script, const std::function<void()>& screen,
                         MachineNs graceNs = ScriptedInput::DEFAULT_GRACE_NS, ScriptedInput::SnapHook onSnap = {}) {
    ScriptedInput input(script, graceNs, std::move(onSnap));
    installHost(&input);
    startHostService();
    bool returned = true;
    try {
        screen();
    } catch (const ProgramExit&) {
        returned = false;
    }
    installHost(nullptr);
    // A screen may return on the press, before the script lets the button go.
    mouseHostButton(MOUSE_LEFT, false);
    mouseHostButton(MOUSE_RIGHT, false);
    return returned;
}
