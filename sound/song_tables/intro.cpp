// The intro's songs: "ZUMO0.CMF" (the introduction) and "ZUMO1.CMF"; other numbers have
// no file. Its music buffer is the largest of the three programs'.
#include "cmf_sequencer.h"
#include "music.h"

const uint16_t MUSIC_BUFFER_SIZE = 22000;
const FarPtr musicBuffer = reserveConventional(MUSIC_BUFFER_SIZE);

namespace {
constexpr int INTRO_SONGS = 2;
constexpr const char* introSongFiles[INTRO_SONGS] = {"ZUMO0.CMF", "ZUMO1.CMF"};
static_assert(sizeof introSongFiles / sizeof introSongFiles[0] == INTRO_SONGS);
}  // namespace

// The timer is released in every case, so a song that ended on its own is let go too.
void playSong(uint8_t song) {
    currentSong = song;
    musicLoaded = 0;
    if (musicPlaying == 1) stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
    musicPlaying = 0;
    if (musicEnabled != 1) return;
    if (song >= INTRO_SONGS) return;
    startSongFile(introSongFiles[song]);
}
