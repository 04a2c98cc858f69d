// The OPL2 chip model: register writes go to libadplug's CWemuopl core (an OPL3 core in
// its OPL2 mode, rendering straight at the mix rate) and are rendered into the mixer at
// the sample of the write; the timers, the status byte and the OPL2's wave-select
// enable are modelled here.
#include "opl2.h"

#include <adplug/wemuopl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "audio.h"
#include "clock.h"
#include "ports.h"

namespace {

constexpr int TIMER_COUNT = 2;
constexpr MachineNs TIMER_STEP_NS[TIMER_COUNT] = {80 * NS_PER_US, 320 * NS_PER_US};
constexpr uint8_t TIMER_START_BIT[TIMER_COUNT] = {FM_CONTROL_START1, FM_CONTROL_START2};
constexpr uint8_t TIMER_MASK_BIT[TIMER_COUNT] = {FM_CONTROL_MASK1, FM_CONTROL_MASK2};
constexpr uint8_t TIMER_FLAG_BIT[TIMER_COUNT] = {FM_STATUS_TIMER1, FM_STATUS_TIMER2};

// A YM3812 reads 06h in the low status bits where an OPL3 reads 0; programs that tell
// the two apart look there.
constexpr uint8_t STATUS_OPL2_ID_BITS = 0x06;
constexpr uint8_t STATUS_ABSENT = 0xFF;   // nothing drives the bus

constexpr uint8_t WAVE_SELECT_FIRST = 0xE0;
constexpr uint8_t WAVE_SELECT_LAST = 0xF5;
constexpr uint16_t OPL3_MODE_REGISTER = 0x105;   // bit 0: OPL3 features; 0 = OPL2 chip

constexpr size_t RENDER_CHUNK_FRAMES = 512;

// The core draws its drums' noise from the C library's rand(); seeded at every reset,
// the sound is a function of the writes since, whatever ran before in the process (the
// C library's own starting seed, so a program's first reset sounds as it always did).
constexpr unsigned DRUM_NOISE_SEED = 1;

// With every key off, envelopes only fall; once the output has stayed at the floor that
// released operators leave (a sample or two, as on the chip) for this long, it cannot
// rise again without a write, and the emulator is spared until one comes: a program
// with music off would otherwise render silence all its run.
constexpr uint32_t SILENCE_SKIP_FRAMES = AUDIO_RATE_HZ / 10;
constexpr int32_t SILENCE_FLOOR = 4;   // -78 dB of full scale
constexpr uint8_t FM_REG_KEY_FIRST = 0xB0;
constexpr uint8_t FM_REG_KEY_LAST = 0xB8;
constexpr uint8_t FM_KEY_ON_BIT = 0x20;
constexpr uint8_t FM_REG_RHYTHM = 0xBD;
constexpr uint8_t FM_DRUM_BITS = 0x1F;

struct FmTimer {
    uint8_t preset = 0;            // register 2 or 3: the count starts here and overflows at 256
    bool running = false;          // its start bit in register 4
    MachineNs nextOverflowNs = 0;  // valid while running
};

struct Opl2State {
    bool present = true;
    uint8_t index = 0;               // register selected through the index port
    uint8_t registers[256] = {};     // last value written to each register
    uint8_t control = 0;             // register 4: mask and start bits (bit 7 is a command)
    uint8_t flags = 0;               // status bits 6 and 5: timer 1 and timer 2 overflowed
    FmTimer timers[TIMER_COUNT];
    uint32_t silentFrames = SILENCE_SKIP_FRAMES;   // zero output with all keys off, in a row; power-on is silent
    FmWriteObserver observer = nullptr;
};
Opl2State chip;

struct OplLog {
    bool checked = false;   // QOR_OPL_LOG looked up since the last reset
    std::FILE* file = nullptr;
};
OplLog oplLog;

// One emulator for the process, made on first use so no static order matters. Mono:
// in OPL2 mode both sides would carry every voice alike. This core costs about a third
// of the cycle-exact one, which ran at the chip's own 49716 Hz and was resampled, and
// sounds alike but for slightly brighter drums (benchmarks/game_idle_cpu.sh).
CWemuopl& emulator() {
    static CWemuopl core{int(AUDIO_RATE_HZ), true, false};
    return core;
}

MachineNs timerPeriodNs(int t) { return MachineNs(256 - chip.timers[t].preset) * TIMER_STEP_NS[t]; }

// Brings the timer flags up to `nowNs`: every overflow reloads the preset and counts on.
void updateTimers(MachineNs nowNs) {
    for (int t = 0; t < TIMER_COUNT; ++t) {
        FmTimer& timer = chip.timers[t];
        if (!timer.running || nowNs < timer.nextOverflowNs) continue;
        MachineNs period = timerPeriodNs(t);
        timer.nextOverflowNs += ((nowNs - timer.nextOverflowNs) / period + 1) * period;
        if (!(chip.control & TIMER_MASK_BIT[t])) chip.flags |= TIMER_FLAG_BIT[t];
    }
}

void writeTimerControl(uint8_t value, MachineNs nowNs) {
    updateTimers(nowNs);
    if (value & FM_CONTROL_IRQ_RESET) {
        chip.flags = 0;
        return;
    }
    for (int t = 0; t < TIMER_COUNT; ++t) {
        FmTimer& timer = chip.timers[t];
        bool start = value & TIMER_START_BIT[t];
        // Only a start from standstill loads the preset; a running timer keeps its phase.
        if (start && !timer.running) timer.nextOverflowNs = nowNs + timerPeriodNs(t);
        timer.running = start;
        if (value & TIMER_MASK_BIT[t]) chip.flags &= uint8_t(~TIMER_FLAG_BIT[t]);
    }
    chip.control = value;
}

bool isWaveSelect(uint8_t reg) { return reg >= WAVE_SELECT_FIRST && reg <= WAVE_SELECT_LAST; }

// Without the enable bit an OPL2 plays every operator as a sine, whatever E0h..F5h hold.
uint8_t effectiveWave(uint8_t reg) {
    return (chip.registers[FM_REG_TEST] & FM_WAVE_SELECT_ENABLE) ? chip.registers[reg] : 0;
}

void logWrite(uint8_t reg, uint8_t value) {
    if (!oplLog.checked) {
        oplLog.checked = true;
        const char* path = std::getenv("QOR_OPL_LOG");
        if (path && *path) {
            oplLog.file = std::fopen(path, "w");
            if (!oplLog.file) std::fprintf(stderr, "QOR_OPL_LOG: cannot write %s\n", path);
        }
    }
    if (oplLog.file)
        std::fprintf(oplLog.file, "%llu %02X %02X\n", static_cast<unsigned long long>(machineTimeNs() / NS_PER_US),
                     reg, value);
}

uint8_t readStatus(uint16_t) {
    if (!chip.present) return STATUS_ABSENT;
    updateTimers(machineTimeNs());
    uint8_t irq = chip.flags ? FM_STATUS_IRQ : 0;
    return uint8_t(irq | chip.flags | STATUS_OPL2_ID_BITS);
}

void writeIndex(uint16_t, uint8_t value) {
    if (chip.present) chip.index = value;
}

void writeData(uint16_t, uint8_t value) {
    if (!chip.present) return;
    // The output up to now was made with the old register value.
    audioCatchUp();
    uint8_t reg = chip.index;
    uint8_t old = chip.registers[reg];
    chip.registers[reg] = value;
    chip.silentFrames = 0;
    logWrite(reg, value);
    if (chip.observer) chip.observer(reg, value);

    MachineNs nowNs = machineTimeNs();
    switch (reg) {
    case FM_REG_TIMER1_PRESET:
    case FM_REG_TIMER2_PRESET:
        updateTimers(nowNs);   // the new preset counts from the next reload
        chip.timers[reg - FM_REG_TIMER1_PRESET].preset = value;
        return;
    case FM_REG_TIMER_CONTROL:
        writeTimerControl(value, nowNs);
        return;
    case FM_REG_TEST:
        emulator().write(reg, value);
        if ((old ^ value) & FM_WAVE_SELECT_ENABLE)
            for (int r = WAVE_SELECT_FIRST; r <= WAVE_SELECT_LAST; ++r) emulator().write(r, effectiveWave(uint8_t(r)));
        return;
    default:
        emulator().write(reg, isWaveSelect(reg) ? effectiveWave(reg) : value);
    }
}

bool anyKeyOn() {
    for (int reg = FM_REG_KEY_FIRST; reg <= FM_REG_KEY_LAST; ++reg)
        if (chip.registers[reg] & FM_KEY_ON_BIT) return true;
    return (chip.registers[FM_REG_RHYTHM] & FM_DRUM_BITS) != 0;
}

void render(int32_t* mix, size_t frames) {
    int16_t out[RENDER_CHUNK_FRAMES];
    while (frames > 0) {
        if (chip.silentFrames >= SILENCE_SKIP_FRAMES) return;
        size_t n = std::min(frames, RENDER_CHUNK_FRAMES);
        emulator().update(out, int(n));
        bool silent = true;
        for (size_t i = 0; i < n; ++i) {
            int32_t sample = out[i];
            mix[i] += sample;
            silent = silent && sample >= -SILENCE_FLOOR && sample <= SILENCE_FLOOR;
        }
        chip.silentFrames = silent && !anyKeyOn() ? chip.silentFrames + uint32_t(n) : 0;
        mix += n;
        frames -= n;
    }
}

}  // namespace

void connectFmChipAt(uint16_t indexPort) {
    connectPort(indexPort, readStatus, writeIndex);
    connectPort(uint16_t(indexPort + 1), nullptr, writeData);
}

void setFmChipPresent(bool present) {
    chip.present = present;
    if (present)
        connectAudioSource(AudioSourceId::FmChip, render);
    else
        disconnectAudioSource(AudioSourceId::FmChip);
}

uint8_t fmChipRegister(uint8_t reg) { return chip.registers[reg]; }

void setFmWriteObserver(FmWriteObserver observer) { chip.observer = observer; }

void resetFmChip() {
    chip = {};
    if (oplLog.file) std::fclose(oplLog.file);
    oplLog = {};
    CWemuopl& core = emulator();
    core.init();
    std::srand(DRUM_NOISE_SEED);
    core.setchip(OPL3_MODE_REGISTER >> 8);
    core.write(OPL3_MODE_REGISTER & 0xFF, 0);
    core.setchip(0);
    connectFmChipAt(FM_INDEX_PORT);
    connectAudioSource(AudioSourceId::FmChip, render);
}
