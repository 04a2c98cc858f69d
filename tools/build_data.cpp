// qor_build_data DIR: writes our whole data set (fonts, songs, the party, the pictures
// of the three programs and the game's picture banks, the game's sound effects and
// songs, the dungeon's tables) into DIR, the directory the programs run in.
#include <sys/stat.h>

#include <cstdio>
#include <exception>
#include <string>

#include "art.h"
#include "dungeon_files.h"
#include "ending_pictures.h"
#include "puzzle_bank.h"
#include "font_glyphs.h"
#include "game_songs.h"
#include "intro_songs.h"
#include "game_sound_effects.h"
#include "starting_party.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qor_build_data DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    mkdir(dir.c_str(), 0755);
    struct Step {
        const char* what;
        bool (*write)(const std::string&);
    };
    const Step steps[] = {
        {"fonts", writeProgramFonts},
        {"songs", writeIntroSongs},
        {"party", writeStartingParty},
        {"game's sound effects and level songs",
         [](const std::string& d) { return writeSoundEffects(d) && writeGameSongs(d); }},
        {"intro and creator pictures", writeIntroAndCreatorPictures},
        {"game pictures", writeGamePictures},
        {"picture banks", [](const std::string& d) { return writeEndingPictures(d) && writePuzzleBank(d); }},
        {"dungeon", dungeon::writeDungeonFiles},
    };
    try {
        for (const Step& step : steps)
            if (!step.write(dir)) {
                std::fprintf(stderr, "qor_build_data: could not write the %s into %s\n", step.what, dir.c_str());
                return 1;
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qor_build_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
