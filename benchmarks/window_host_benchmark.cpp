// What a frame of the window host costs (capture, cursor overlay, upload, draw, present)
// and what one poll of the retrace port costs, which sets the CPU a busy-waiting
// program burns. Without a display the frame runs on SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "clock.h"
#include "host.h"
#include "machine.h"
#include "mouse_driver.h"
#include "ports.h"
#include "screen_image.h"
#include "sdl_host.h"
#include "vga.h"

namespace {

void showMouseCursor() {
    MouseRegisters r;
    r.ax = MOUSE_RESET;
    mouseInterrupt(r);
    r.ax = MOUSE_SHOW_CURSOR;
    mouseInterrupt(r);
    mouseHostMove(300, 100);
}

void prepareMode13h() {
    installHost(nullptr);
    machineReset();
    videoSetMode(VIDEO_MODE_13H);
    for (uint32_t i = 0; i < SCREEN_PLANE_BYTES; ++i) screenMemory()[i] = uint8_t(i * 7 / 320);
    showMouseCursor();
}

void BM_CaptureAndOverlay(benchmark::State& state) {
    prepareMode13h();
    ScreenImage image;
    for (auto _ : state) {
        captureScreen(image);
        overlayMouseCursor(image);
        benchmark::DoNotOptimize(image.indices.data());
    }
}
BENCHMARK(BM_CaptureAndOverlay)->Unit(benchmark::kMicrosecond);

// A changed picture each time, so nothing is skipped as already on show.
enum class Frame { Prepare, Present };
void runFrames(benchmark::State& state, Frame frame, bool textMode) {
    prepareMode13h();
    std::unique_ptr<WindowHost> host(createSdlHost());
    if (!host->start()) {
        state.SkipWithError("SDL cannot open a window");
        return;
    }
    if (textMode) {
        videoSetMode(VIDEO_MODE_TEXT);
        textMemory()[0] = 0xDB;
    }
    uint8_t* changing = textMode ? textMemory() + 1 : screenMemory();
    uint8_t value = 0;
    for (auto _ : state) {
        changing[0] = uint8_t(++value & 0x0F);
        bool shown = frame == Frame::Prepare ? host->prepareFrame() : host->presentFrame();
        if (!shown) state.SkipWithError("frame not taken");
    }
    host->finish();
}

// The part on the processor whatever renders: capture, overlay, texture upload.
void BM_PrepareFrame(benchmark::State& state) { runFrames(state, Frame::Prepare, false); }
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

// Scaling and showing too: cheap on a graphics card, costly on SDL's software renderer.
void BM_PresentFrame(benchmark::State& state) { runFrames(state, Frame::Present, false); }
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

void BM_PrepareTextFrame(benchmark::State& state) { runFrames(state, Frame::Prepare, true); }
BENCHMARK(BM_PrepareTextFrame)->Unit(benchmark::kMicrosecond);

// What most retraces cost: the display is looked at and found unchanged.
void BM_UnchangedFrame(benchmark::State& state) {
    prepareMode13h();
    std::unique_ptr<WindowHost> host(createSdlHost());
    if (!host->start()) {
        state.SkipWithError("SDL cannot open a window");
        return;
    }
    host->presentFrame();
    for (auto _ : state)
        if (host->presentFrame()) state.SkipWithError("unchanged frame drawn");
    host->finish();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// One read of 3DAh: the unit of a retrace wait. 1000 of them pass per millisecond of
// machine time, so their cost times 1000 is the CPU share of a waiting program.
void BM_RetracePoll(benchmark::State& state) {
    installHost(nullptr);
    machineReset();
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(inPort(VGA_INPUT_STATUS_PORT));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["cpu_pct_waiting"] = seconds / double(state.iterations()) * 1e6 * 100;
}
BENCHMARK(BM_RetracePoll);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
