// Plays a 500 Hz tone through the digital sample driver at 8000 Hz, then starts a small
// FM song and plays the same samples at 11000 Hz under it, and reports on the console
// when each part began and ended (machine milliseconds), for the end-to-end test.
#include <cmath>
#include <cstring>

#include "address_space.h"
#include "clock.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "fm_driver.h"
#include "sample_driver.h"

namespace {

constexpr uint16_t TONE_BYTES = 16000;
constexpr int SAMPLES_PER_PERIOD = 16;   // 500 Hz at 8000 Hz, 687.5 Hz at 11000 Hz
constexpr uint16_t SONG_HEADER_BYTES = 40;
constexpr uint16_t SONG_TICKS_PER_SECOND = 100;
constexpr int SONG_NOTES = 40;           // 100 ms each: four seconds of music

unsigned long nowMs() { return static_cast<unsigned long>(machineTimeNs() / NS_PER_MS); }

void fillTone(uint8_t* bytes) {
    for (int i = 0; i < TONE_BYTES; ++i) {
        // Half a step off the zero crossings, so no sample sits exactly on silence.
        double phase = 2.0 * M_PI * (i % SAMPLES_PER_PERIOD + 0.5) / SAMPLES_PER_PERIOD;
        bytes[i] = uint8_t(128 + std::lround(100.0 * std::sin(phase)));
    }
}

// A song of one sine instrument alternating two notes every 10 ticks.
uint32_t buildSong(uint8_t* song) {
    std::memset(song, 0, SONG_HEADER_BYTES);
    const uint16_t instruments = SONG_HEADER_BYTES;
    const uint16_t music = instruments + 16;
    song[6] = uint8_t(instruments);
    song[8] = uint8_t(music);
    song[12] = uint8_t(SONG_TICKS_PER_SECOND);
    song[36] = 1;
    const uint8_t instrument[16] = {0x21, 0x21, 0x3F, 0x00, 0xF0, 0xF0, 0x00, 0x0F, 0, 0, 0x00};
    std::memcpy(song + instruments, instrument, sizeof instrument);
    uint32_t n = music;
    song[n++] = 0;
    song[n++] = 0xC0;
    song[n++] = 0;
    for (int i = 0; i < SONG_NOTES; ++i) {
        const uint8_t note = i % 2 ? 57 : 64;
        song[n++] = 0;
        song[n++] = 0x90;
        song[n++] = note;
        song[n++] = 0x7F;
        song[n++] = 10;
        song[n++] = 0x80;
        song[n++] = note;
        song[n++] = 0;
    }
    song[n++] = 0;
    song[n++] = 0xFF;
    song[n++] = 0x2F;
    song[n++] = 0;
    return n;
}

void waitForSampleEnd() {
    while (sampleBusy) dosDelay(1);
}

}  // namespace

int programMain(int, char**) {
    sbBasePort = 0x220;
    sbIrq = 7;
    const uint16_t detected = detectSoundCard();
    const uint16_t init = initDigitalSound();
    dosGotoXY(1, 1);
    dosPrintf("KARTE %u INIT %u IRQ %u", detected, init, sbIrq);
    if (init != 0) return 1;

    const FarPtr tone = reserveConventional(TONE_BYTES);
    fillTone(memoryAt(tone));
    const FarPtr song = reserveConventional(SONG_HEADER_BYTES + 16 + 16 + SONG_NOTES * 8);

    dosGotoXY(1, 2);
    dosPrintf("TON1 %lu", nowMs());
    playSample(tone, TONE_BYTES, 8000);
    waitForSampleEnd();
    dosPrintf(" %lu", nowMs());

    dosDelay(200);
    const uint32_t songBytes = buildSong(memoryAt(song));
    const uint8_t songStart = startCmfSong(song, songBytes);
    dosGotoXY(1, 3);
    dosPrintf("MUSIK %u %lu", songStart, nowMs());
    dosDelay(500);
    dosGotoXY(1, 4);
    dosPrintf("TON2 %lu", nowMs());
    playSample(tone, TONE_BYTES, 11000);
    waitForSampleEnd();
    dosPrintf(" %lu", nowMs());
    dosDelay(500);
    stopMusicTimer();
    silenceFm();
    shutdownDigitalSound();
    dosGotoXY(1, 5);
    dosPrintf("ENDE %lu", nowMs());
    return 0;
}
