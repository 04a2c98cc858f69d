// The fuzz harnesses' machine, files and scripted host.
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio.h"
#include "clock.h"
#include "dos.h"
#include "host.h"
#include "input_script.h"
#include "machine.h"

namespace {

[[noreturn]] void throwEnd(int code) { throw FuzzProgramEnd{code}; }

void enterOwnDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qor-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("qor fuzz: cannot enter a fresh directory");
        std::abort();
    }
}

// Delivers the events of the input when they are due, as the headless host does, and
// asks for the program's end once they are used up and the grace has passed. Without
// input it only waits.
class FuzzHost final : public Host {
public:
    // `endNs` after `startNs` comes the script's last event; the events after it answer.
    void give(std::vector<ScriptEvent> events, MachineNs startNs, MachineNs endNs, MachineNs graceNs) {
        events_ = std::move(events);
        next_ = 0;
        startNs_ = startNs;
        endNs_ = startNs + endNs;
        quitNs_ = endNs_ + graceNs;
        scripted_ = true;
    }
    void clear() {
        events_.clear();
        next_ = 0;
        scripted_ = false;
        endNs_ = 0;
    }
    MachineNs endNs() const { return endNs_; }

    bool start() override { return true; }
    MachineNs service(MachineNs nowNs) override {
        while (next_ < events_.size() && startNs_ + events_[next_].atMs * NS_PER_MS <= nowNs)
            applyInputEvent(events_[next_++]);
        if (next_ < events_.size()) return startNs_ + events_[next_].atMs * NS_PER_MS;
        if (!scripted_) return nowNs + NS_PER_S;
        if (nowNs >= quitNs_) {
            requestMachineQuit();
            return nowNs + NS_PER_S;
        }
        return quitNs_;
    }
    void audio(const int16_t*, size_t) override {}
    void finish() override {}
    uint32_t startTimeOfDay() override { return 0; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    bool scripted_ = false;
    MachineNs startNs_ = 0, endNs_ = 0, quitNs_ = 0;
};

FuzzHost fuzzHost;

}   // namespace

void enterFuzzDirectory() {
    static bool entered = false;
    if (!entered) {
        enterOwnDirectory();
        entered = true;
    }
}

void freshFuzzMachine() {
    enterFuzzDirectory();
    fuzzHost.clear();
    installHost(&fuzzHost);
    machineReset();
    setExitInterceptor(throwEnd);
    // Nothing listens: rendering the chip and the card for the machine time that passes
    // would cost more than the loaders themselves.
    disconnectAudioSource(AudioSourceId::FmChip);
    disconnectAudioSource(AudioSourceId::SampleCard);
}

void writeFuzzFile(const char* name, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void writeFuzzFile(const char* name, const std::vector<uint8_t>& bytes) {
    writeFuzzFile(name, bytes.data(), bytes.size());
}

std::vector<uint8_t> readFuzzFile(const char* name) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(name, "rb");
    if (!f) return bytes;
    uint8_t buffer[1 << 14];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    return bytes;
}

void giveFuzzInput(const std::string& script, uint64_t graceMs) {
    std::vector<ScriptEvent> events;
    std::string error;
    if (!parseInputScript(script, events, error)) {
        std::fprintf(stderr, "qor fuzz: a harness's own script is malformed: %s\n", error.c_str());
        std::abort();
    }
    const uint64_t endMs = events.empty() ? 0 : events.back().atMs;
    std::string answers;
    for (uint64_t at = ANSWER_CLICK_MS; at + ANSWER_CLICK_MS <= endMs + graceMs; at += ANSWER_CLICK_MS) {
        answers.append("at ")
            .append(std::to_string(at))
            .append(" click ")
            .append(std::to_string(ANSWER_CLICK_X))
            .append(" ")
            .append(std::to_string(ANSWER_CLICK_Y))
            .append("\n");
        if (at > endMs && at % ANSWER_KEY_MS == 0)
            answers.append("at ").append(std::to_string(at)).append(" key enter\n");
    }
    std::vector<ScriptEvent> answerEvents;
    parseInputScript(answers, answerEvents, error);
    events.insert(events.end(), answerEvents.begin(), answerEvents.end());
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.atMs < b.atMs; });
    fuzzHost.give(std::move(events), machineTimeNs(), endMs * NS_PER_MS, graceMs * NS_PER_MS);
    startHostService();   // the first event may be due before the idle host would look again
}

uint64_t fuzzInputEndMs() { return fuzzHost.endNs() / NS_PER_MS; }
uint64_t machineMs() { return machineTimeNs() / NS_PER_MS; }
