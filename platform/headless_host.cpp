// Headless host.
#include "headless_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio.h"
#include "input_script.h"
#include "machine.h"
#include "png_file.h"
#include "vga.h"

namespace {

// Plays a timed input script against the machine. start() takes its settings from environment
// variables and fills events_; each service() call then applies the events that are due and
// answers with the time of the next one, which is when the machine calls again. Pointer and key
// events go on to the emulated devices, while snapshots and quitting are handled here. next_ only
// moves forward, so events_ must be in time order, as parseInputScript leaves it.
constexpr MachineNs SCRIPT_GRACE_NS = 1000 * NS_PER_MS;

class HeadlessHost final : public Host {
public:
    bool start() override {
        // The steps stop at the first failure, so the audio capture is not opened when the script
        // or the snapshot directory is unusable.
        if (!loadScript() || !prepareSnapshotDir() || !openWav() || !readTimeOfDay()) return false;
        return true;
    }

    MachineNs service(MachineNs nowNs) override {
        while (next_ < events_.size() && events_[next_].atMs * NS_PER_MS <= nowNs) apply(events_[next_++]);
        if (next_ < events_.size()) return events_[next_].atMs * NS_PER_MS;
        // The program gets a moment to answer the last event before its end is asked.
        MachineNs usedUpNs = (events_.empty() ? 0 : events_.back().atMs * NS_PER_MS) + SCRIPT_GRACE_NS;
        // With a last event at 500 ms the quit is requested at 1500 ms; with no events the grace
        // alone counts, so at 1000 ms.
        if (nowNs >= usedUpNs) {
            requestMachineQuit();
            // A time already past would make onService retry every millisecond, so the answer
            // stays ahead while the quit is pending.
            return nowNs + NS_PER_S;
        }
        return usedUpNs;
    }

    void audio(const int16_t*, size_t) override {}

    void finish() override { printTextScreenAtEnd(); }

    uint32_t startTimeOfDay() override { return timeOfDay_; }

private:
    bool loadScript() {
        const char* path = std::getenv("QOR_SCRIPT");
        if (!path || !*path) return true;   // no input: the program ends at its first wait
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "QOR_SCRIPT: cannot read %s\n", path);
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!parseInputScript(text.str(), events_, error)) {
            std::fprintf(stderr, "QOR_SCRIPT %s: %s\n", path, error.c_str());
            return false;
        }
        return true;
    }

    bool prepareSnapshotDir() {
        const char* dir = std::getenv("QOR_SNAPSHOT_DIR");
        snapshotDir_ = dir && *dir ? dir : ".";
        // Creating a file in a directory takes both write and search permission. Checking here
        // stops a bad setting before the program runs, whereas snap() only reports a failed write
        // and carries on.
        if (access(snapshotDir_.c_str(), W_OK | X_OK) != 0) {
            std::fprintf(stderr, "QOR_SNAPSHOT_DIR: %s is not a writable directory\n", snapshotDir_.c_str());
            return false;
        }
        return true;
    }

    bool openWav() {
        const char* path = std::getenv("QOR_WAV");
        if (!path || !*path) return true;
        if (!openAudioCapture(path)) {
            std::fprintf(stderr, "QOR_WAV: cannot write %s\n", path);
            return false;
        }
        return true;
    }

    bool readTimeOfDay() {
        const char* text = std::getenv("QOR_TIME_OF_DAY");
        if (!text || !*text) return true;
        char* end = nullptr;
        unsigned long seconds = std::strtoul(text, &end, 10);
        // A leftover character means the text was not a plain number, so "12h" is refused; 86400
        // would already be the next midnight.
        if (*end || seconds >= 86400) {
            std::fprintf(stderr, "QOR_TIME_OF_DAY: expected seconds 0..86399, got '%s'\n", text);
            return false;
        }
        timeOfDay_ = uint32_t(seconds);
        return true;
    }

    void apply(const ScriptEvent& e) {
        // Only Snap and Quit come back as false and reach the lines below.
        if (applyInputEvent(e)) return;
        if (e.action == ScriptAction::Snap) snap(e.name);
        if (e.action == ScriptAction::Quit) requestMachineQuit();
    }

    void snap(const std::string& name) {
        ScreenImage image;
        captureScreen(image);
        std::string path = snapshotDir_ + "/" + name + ".png";
        if (!writePng(path, image)) std::fprintf(stderr, "snap: cannot write %s\n", path.c_str());
    }

    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::string snapshotDir_;
    uint32_t timeOfDay_ = 0;
};

}  // namespace

Host* createHeadlessHost() { return new HeadlessHost; }
