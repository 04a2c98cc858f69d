// The tables of the level songs and the ending's: number, file and the mood each was
// written for.
#include "game_songs.h"

#include "byte_writer.h"

// Lists the level songs and the ending's with their composing functions, and writes each one to
// its own file. A song's number is not its index: number 9 sits at index 5. The file name is
// spelled out in the row, so number and name must be kept in step by hand; in the ending's table
// 20 goes with RPGE000.
const GameSong GAME_SONGS[GAME_SONG_COUNT] = {
    {0, "RPG000.CMF", "the starting halls: A minor, walking pace", songHalls},
    {1, "RPG001.CMF", "a deeper crypt: D Phrygian organ and choir, slow", songCrypt},
    {2, "RPG002.CMF", "caves: E Dorian over a drone, with drips", songCaves},
    {3, "RPG003.CMF", "a march of dread: C minor, horns and snare", songMarch},
    {5, "RPG005.CMF", "a mysterious modal piece: G with the flat second and major third", songModal},
    {9, "RPG009.CMF", "tense pursuit: F minor, fast ostinato", songPursuit},
    {10, "RPG010.CMF", "an eerie waltz: B minor, music box and chromatic turns", songWaltz},
    {13, "RPG013.CMF", "the deepest level: B-flat minor, organ, horn and timpani", songDeepest},
};

const GameSong ENDING_SONGS[ENDING_SONG_COUNT] = {
    {20, "RPGE000.CMF", "the homecoming: D major, horns in triumph, then a flute remembering", songHomecoming},
    {21, "RPGE001.CMF", "a short victory fanfare: D major, horns, bells and drums", songVictory},
    {22, "RPGE002.CMF", "a short lament: B minor, flute over a choir and a harp", songLament},
};

bool writeGameSongs(const std::string& dataDir) {
    // Each song is composed just before it is written. The first failed write returns false; files
    // already written stay, and the songs after it are not attempted.
    for (const GameSong& s : GAME_SONGS)
        if (!writeCmfFile(dataPath(dataDir, s.fileName), s.compose())) return false;
    for (const GameSong& s : ENDING_SONGS)
        if (!writeCmfFile(dataPath(dataDir, s.fileName), s.compose())) return false;
    return true;
}
