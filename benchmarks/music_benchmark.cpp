// What music costs the processor: a nine-voice song played for 60 s of machine time
// without a host (the sequencer's ticks and the chip's rendering at 44.1 kHz), timed
// against the wall clock. The counter core_pct is the share of one core it takes:
// 0.65-0.70 in a Release build (2.06 with the cycle-exact FM core it replaced).
#include <benchmark/benchmark.h>

#include <chrono>

#include "clock.h"
#include "cmf_builder.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "host.h"
#include "machine.h"
#include "music.h"

namespace {

constexpr uint32_t PLAY_SECONDS = 60;

uint8_t stepNote(int step, uint8_t channel) { return uint8_t(48 + (step * 5 + channel * 4) % 36); }

// Nine voices at once, all struck again ten times a second with a bend between, for ten
// seconds, each channel with its own instrument.
std::vector<uint8_t> busySong() {
    CmfStream stream;
    for (uint8_t channel = 0; channel < 9; ++channel) stream.at(0, {uint8_t(0xC0 | channel), channel});
    for (int step = 0; step < 100; ++step) {
        for (uint8_t channel = 0; channel < 9; ++channel)
            stream.at(0, {uint8_t(0x90 | channel), stepNote(step, channel), 100});
        stream.at(8, {0xB0, 0x68, uint8_t(step % 64)});
        for (uint8_t channel = 0; channel < 9; ++channel)
            stream.at(channel == 0 ? 2 : 0, {uint8_t(0x80 | channel), stepNote(step, channel), 0});
    }
    stream.end(1);
    std::vector<InstrumentBytes> instruments;
    for (int i = 0; i < 9; ++i) instruments.push_back(testInstrument(uint8_t(i * 4), uint8_t(i % 8 * 2)));
    return buildCmf(100, instruments, stream);
}

void BM_PlayMusicMinute(benchmark::State& state) {
    installHost(nullptr);
    machineReset();
    std::vector<uint8_t> file = busySong();
    std::copy(file.begin(), file.end(), memoryAt(musicBuffer));
    musicSongBytes = uint16_t(file.size());
    double seconds = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        musicStartResult = startCmfSong(musicBuffer, musicSongBytes);
        musicEnabled = 1;
        MachineNs endNs = machineTimeNs() + PLAY_SECONDS * NS_PER_S;
        while (machineTimeNs() < endNs) {
            keepMusicPlaying();
            dosDelay(20);
        }
        stopMusic(0);
        stopMusicTimer();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    if (musicStartResult != 0) state.SkipWithError("the song did not start");
    state.counters["core_pct"] = seconds / double(state.iterations()) / PLAY_SECONDS * 100;
}
BENCHMARK(BM_PlayMusicMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
