// The game's song rule: "RPG000.CMF" to "RPG013.CMF" for the levels, the three ending songs,
// the game-over song, and "RPG0.CMF" for any other number. The name is built in the
// first message line, as the game builds all its file names there.
#include <cstdio>
#include <cstring>

#include "cmf_sequencer.h"
#include "game_songs.h"
#include "messages.h"
#include "music.h"

// Only a song that was started is stopped first: a timer released by a song's own end
// needs no release here.
void playSong(uint8_t song) {
    currentSong = song;
    musicLoaded = 0;
    if (musicPlaying == 1) {
        stopMusic(0);
        lastTimerStopResult = stopMusicTimer();
    }
    musicPlaying = 0;
    if (musicEnabled != 1) return;
    char* name = messageLines[0];
    if (song <= LAST_LEVEL_SONG)
        std::snprintf(name, MESSAGE_LINE_SIZE, "RPG0%02u.CMF", unsigned(song));
    else if (song >= FIRST_ENDING_SONG && song <= LAST_ENDING_SONG)
        std::snprintf(name, MESSAGE_LINE_SIZE, "RPGE%03u.CMF", unsigned(song - FIRST_ENDING_SONG));
    else if (song == GAME_OVER_SONG)
        std::strcpy(name, "ZUMO1.CMF");
    else
        std::strcpy(name, "RPG0.CMF");
    startSongFile(name);
}
