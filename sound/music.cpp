// Music control: loading a song into the music buffer, starting it, keeping it looping,
// stopping it with or without a fade, music on and off, and the programs' pause. Each
// program's song rule (beside the program) names the files; the rest is the same in all.
#include "music.h"

#include "cmf_sequencer.h"
#include "dos.h"
#include "fm_driver.h"

uint8_t musicStartResult = 1;
uint8_t musicFailed = 0;
uint8_t musicEnabled = 0;
uint8_t musicLoaded = 1;
uint8_t currentSong = 0;
uint8_t musicPlaying = 0;
uint8_t lastTimerStopResult = 0;
uint16_t musicSongBytes = 0;

namespace {
constexpr uint8_t START_FAILED_NO_BLASTER = 1;
constexpr uint8_t START_FAILED_NO_CHIP = 2;
constexpr int16_t START_PAUSE_MS = 20;
constexpr unsigned RESTART_PAUSE_MS = 2;
constexpr uint8_t FADE_STEPS = 64;
}  // namespace

// A file longer than the buffer is refused before anything is read, so the buffer keeps
// the song it had.
uint8_t loadSongFile(const char* fileName) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    long length = dosFileLength(file);
    if (length < 0 || length > long(MUSIC_BUFFER_SIZE)) {
        dosClose(file);
        return 0;
    }
    size_t got = dosRead(file, memoryAt(musicBuffer), size_t(length));
    dosClose(file);
    musicSongBytes = uint16_t(got);   // a short read goes unnoticed, but bounds the song
    return 1;
}

void startSongFile(const char* fileName) {
    musicLoaded = loadSongFile(fileName);
    if (musicLoaded != 1) return;
    waitScaled(START_PAUSE_MS);
    musicStartResult = startCmfSong(musicBuffer, musicSongBytes);
    musicPlaying = 1;
    if (musicStartResult == START_FAILED_NO_BLASTER || musicStartResult == START_FAILED_NO_CHIP) {
        musicFailed = 1;
        musicPlaying = 0;
        musicEnabled = 0;
    }
}

// The timer is released in every case, so a song that ended on its own is let go too.
void playListedSong(uint8_t song, std::span<const char* const> files) {
    currentSong = song;
    musicLoaded = 0;
    if (musicPlaying == 1) stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
    musicPlaying = 0;
    if (musicEnabled != 1) return;
    if (size_t(song) >= files.size()) return;
    startSongFile(files[song]);
}

// A song stopped on request (42h) stays stopped; only one that played to its end (80h
// alone, timer released) starts again. One that ended without a note (an empty stream)
// stays stopped too, as a failed start does: started again on every poll of a click
// wait, it would leave the wait no time to see the click.
void keepMusicPlaying() {
    if (musicStartResult != 0 || musicEnabled != 1) return;
    if (getMusicStatus() != MUSIC_ENDED || musicNoteSounded == 0) return;
    dosDelay(RESTART_PAUSE_MS);
    musicStartResult = startCmfSong(musicBuffer, musicSongBytes);
}

void stopMusic(uint8_t fadeDelay) {
    if (musicStartResult != 0 || getMusicStatus() == 0) return;
    if (fadeDelay != 0 && musicEnabled == 1) {
        // Each step reaches only the notes struck after it; the rest keep their level.
        for (uint8_t step = 0; step < FADE_STEPS; ++step) {
            setMusicAttenuation(step);
            waitScaled(fadeDelay);
        }
    } else {
        silenceFm();
    }
    requestMusicStop();
    musicPlaying = 0;
}

void toggleMusic(uint8_t song) {
    if (musicStartResult != 0 || musicFailed != 0) return;
    if (musicEnabled == 1) {
        musicEnabled = 0;
        stopMusic(0);
    } else {
        musicEnabled = 1;
    }
    if (musicEnabled == 1) playSong(song);
}

// The platform's millisecond wait keeps real time whatever rate the sequencer gives
// timer channel 0, so the factor 6 that made up for a wait counting timer wraps has
// nothing to correct here. A negative pause waits not at all.
void waitScaled(int16_t milliseconds) {
    if (milliseconds > 0) dosDelay(unsigned(milliseconds));
}
