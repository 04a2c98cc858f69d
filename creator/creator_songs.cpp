// The creator's songs: "TEST.CMF" and six puzzle songs; other numbers have no file. The
// creator never plays music, but its table is part of its sound library.
#include "music.h"

namespace {
constexpr int CREATOR_SONGS = 7;
constexpr const char* creatorSongFiles[CREATOR_SONGS] = {"TEST.CMF",   "PUZ001.CMF", "PUZ002.CMF", "PUZ007.CMF",
                                                         "PUZ004.CMF", "PUZ005.CMF", "PUZ006.CMF"};
static_assert(sizeof creatorSongFiles / sizeof creatorSongFiles[0] == CREATOR_SONGS);
}  // namespace

void playSong(uint8_t song) { playListedSong(song, creatorSongFiles); }
