// The intro's songs: "ZUMO0.CMF" (the introduction) and "ZUMO1.CMF"; other numbers have
// no file.
#include "music.h"

namespace {
constexpr int INTRO_SONGS = 2;
constexpr const char* introSongFiles[INTRO_SONGS] = {"ZUMO0.CMF", "ZUMO1.CMF"};
static_assert(sizeof introSongFiles / sizeof introSongFiles[0] == INTRO_SONGS);
}  // namespace

void playSong(uint8_t song) { playListedSong(song, introSongFiles); }
