// Builds the data set with `qor_build_data` as `./qor` does, within its time limit, and
// checks every file `intro` and `creator` open: there (names matched without regard to
// case, as DOS does), of the size its layout gives, and readable as that layout.
#include <gtest/gtest.h>

#include <dirent.h>
#include <strings.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "cmf_reader.h"
#include "data_set_files.h"
#include "ems_page_layout.h"
#include "font_file.h"
#include "game_tables.h"
#include "intro_songs.h"
#include "party_file.h"
#include "sound_files.h"
#include "tool_test_support.h"

using namespace data_set;

namespace {

constexpr double BUILD_LIMIT_SECONDS = 10;
constexpr size_t GAME_MUSIC_BUFFER_SIZE = 12000;
constexpr size_t PCX_HEADER_SIZE = 128, PCX_PALETTE_SIZE = 768, SCREEN_PIXELS = 64000;
constexpr uint8_t PCX_PALETTE_MARKER = 0x0C;

std::string findFile(const std::string& dir, const char* name) {
    std::string found;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (strcasecmp(e->d_name, name) == 0) found = dir + "/" + e->d_name;
        closedir(d);
    }
    return found;
}

// Decodes the data part as the picture loader does and says what is wrong, if anything.
std::string screenPictureProblem(const Bytes& f) {
    if (f.size() < PCX_HEADER_SIZE + PCX_PALETTE_SIZE + 1) return "too short";
    const size_t dataEnd = f.size() - PCX_PALETTE_SIZE;
    if (dataEnd - PCX_HEADER_SIZE > SCREEN_PIXELS) return "coded data larger than a buffer";
    if (f[dataEnd - 1] != PCX_PALETTE_MARKER) return "no palette marker before the palette";
    size_t pixels = 0, at = PCX_HEADER_SIZE;
    while (pixels < SCREEN_PIXELS && at < dataEnd) {
        const uint8_t b = f[at++];
        if (b <= 0xC0) {
            ++pixels;
        } else {
            if (at >= dataEnd) return "run without its value";
            ++at;
            pixels += b & 0x3F;
        }
    }
    if (pixels < SCREEN_PIXELS) return "fewer than 64000 pixels";
    return "";
}

std::string layoutProblem(FileLayout layout, const Bytes& f) {
    switch (layout) {
    case FileLayout::Font:
        return f.size() == FONT_FILE_SIZE ? "" : "not 2048 bytes";
    case FileLayout::IntroSong:
    case FileLayout::GameSong: {
        const bool intro = layout == FileLayout::IntroSong;
        if (f.size() > (intro ? INTRO_MUSIC_BUFFER_SIZE : GAME_MUSIC_BUFFER_SIZE))
            return intro ? "larger than the intro's music buffer" : "larger than the game's music buffer";
        const ReadSong s = readSong(f);
        if (s.endEventAt + 3 != f.size()) return "bytes after the end event";
        if (s.instrumentOffset + size_t(s.instrumentCount) * cmf_layout::INSTRUMENT_SIZE > s.musicOffset)
            return "instruments overlap the music";
        return s.events.empty() ? "no events" : "";
    }
    case FileLayout::PartyRecords: {
        if (f.size() != PARTY_FILE_SIZE) return "not 261 bytes";
        for (size_t m = 0; m < PARTY_SIZE; ++m) {
            const size_t base = m * PARTY_MEMBER_SIZE;
            if (getI16At(f, base + party_offset::HIT_POINTS) <= 0) return "a dead member";
            if (f[base + party_offset::PORTRAIT] >= PORTRAIT_COUNT) return "a portrait beyond 5";
            if (f[base + party_offset::NAME + PARTY_NAME_SIZE - 1] != 0) return "an unterminated name";
        }
        return "";
    }
    case FileLayout::ScreenPicture:
        return screenPictureProblem(f);
    case FileLayout::RawPicture:
        return f.size() == SCREEN_PIXELS ? "" : "not 64000 bytes";
    case FileLayout::SoundEffect:
        if (f.size() > SOUND_EFFECT_MAX_FILE) return "larger than a sample slot";
        return f.size() > SOUND_EFFECT_HEADER_SIZE + SOUND_EFFECT_UNPLAYED ? "" : "no playable sample";
    case FileLayout::ItemTable:
        return f.size() == ITEM_FILE_SIZE ? "" : "not 5700 bytes";
    case FileLayout::MonsterTable:
        return f.size() == MONSTER_FILE_SIZE ? "" : "not 8000 bytes";
    case FileLayout::DungeonMaps:
        return f.size() == DUNGEON_FILE_SIZE ? "" : "not 14500 bytes";
    case FileLayout::LevelEvents:
        return f.size() == EVENT_FILE_SIZE ? "" : "not 4000 bytes";
    case FileLayout::FloorPage:
        return f.size() == FLOOR_PAGE_PIXELS_OFFSET + size_t(FLOOR_PAGE_WIDTH) * FLOOR_PAGE_HEIGHT ? "" : "not a floor page";
    }
    return "unknown layout";
}

TEST(DataSetTest, BuilderWritesEveryFileOfIntroAndCreatorInTime) {
    const std::string dir = freshTestDir("tools-data-set");
    const std::string command = std::string(QOR_BINARY_DIR) + "/bin/qor_build_data " + dir;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, BUILD_LIMIT_SECONDS);
    for (const ProgramFile& file : PROGRAM_FILES) {
        const std::string path = findFile(dir, file.name);
        if (path.empty()) {
            ADD_FAILURE() << file.name << " (opened by " << file.openedBy << ") is missing";
            continue;
        }
        EXPECT_EQ(layoutProblem(file.layout, readFileBytes(path)), "") << file.name;
    }
}

TEST(DataSetTest, RebuildingKeepsThePlayersParty) {
    const std::string dir = freshTestDir("tools-data-set-rebuild");
    const std::string command = std::string(QOR_BINARY_DIR) + "/bin/qor_build_data " + dir;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string party = findFile(dir, data_file::PARTY);
    Bytes edited = readFileBytes(party);
    ASSERT_FALSE(edited.empty());
    edited[0] ^= 0xFF;   // as if edited in creator
    ASSERT_TRUE(writeFileBytes(party, edited));
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(readFileBytes(party), edited);
}

}  // namespace
