// Builds the data set with `qor_build_data` as `./qor` does and
// checks every file the programs open: there (names matched without regard to
// case, as DOS does), of the size its layout gives, and readable as that layout.
#include <gtest/gtest.h>

#include <dirent.h>
#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "cmf_reader.h"
#include "data_set_files.h"
#include "ems_page_layout.h"
#include "font_file.h"
#include "game_tables.h"
#include "message_file.h"
#include "intro_songs.h"
#include "party_file.h"
#include "sound_files.h"
#include "tool_test_support.h"

using namespace data_set;

namespace {

constexpr size_t GAME_MUSIC_BUFFER_SIZE = 12000;
constexpr size_t PCX_HEADER_SIZE = 128, PCX_PALETTE_SIZE = 768, SCREEN_PIXELS = 64000;
constexpr uint8_t PCX_PALETTE_MARKER = 0x0C;
// A palette followed by the pixels of one screen: 64768 bytes.
constexpr size_t BANK_PALETTE_SIZE = 768, BANK_RECORD_SIZE = BANK_PALETTE_SIZE + SCREEN_PIXELS;

// Gives the full path with the name spelled as on disk, or an empty string when nothing matches or
// the directory cannot be opened. If several spellings exist, the last one read wins.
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
    // The extra byte is the palette marker. Without this check the subtraction below could wrap
    // around and the marker lookup could fall outside the file.
    if (f.size() < PCX_HEADER_SIZE + PCX_PALETTE_SIZE + 1) return "too short";
    const size_t dataEnd = f.size() - PCX_PALETTE_SIZE;
    if (dataEnd - PCX_HEADER_SIZE > SCREEN_PIXELS) return "coded data larger than a buffer";
    if (f[dataEnd - 1] != PCX_PALETTE_MARKER) return "no palette marker before the palette";
    size_t pixels = 0, at = PCX_HEADER_SIZE;
    while (pixels < SCREEN_PIXELS && at < dataEnd) {
        const uint8_t b = f[at++];
        // A byte above 0xC0 starts a run: its low six bits are the count and the next byte is the
        // value, so 0xC5 stands for five pixels. 0xC0 itself counts as a single pixel. The last
        // run may go past the screen's end, as only a shortage is reported.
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

// Every one of the 128 table entries must lead to a whole sprite inside the file, as the
// bounded sprite drawing of the game requires to draw it at all.
std::string spritePageProblem(const Bytes& f) {
    if (f.size() > EMS_SLOT_BYTES) return "larger than an EMS slot";
    if (f.size() < SPRITE_TABLE_SIZE) return "shorter than its table";
    for (size_t k = 0; k < SPRITE_TABLE_ENTRIES; ++k) {
        const size_t at = size_t(f[2 * k]) | size_t(f[2 * k + 1]) << 8;
        // The whole header must lie inside the file before its width and height are read. An
        // offset below the table size would take table bytes for a sprite.
        if (at < SPRITE_TABLE_SIZE || at + SPRITE_HEADER_SIZE > f.size()) return "a table entry outside the page";
        // Width is read as signed, so a byte of 0x80 or more turns negative and is refused below,
        // while height may go up to 255.
        const int width = int8_t(f[at]), height = f[at + 1];
        if (width <= 0 || height <= 0) return "a sprite of no size";
        if (at + SPRITE_HEADER_SIZE + size_t(width) * size_t(height) > f.size()) return "a sprite running off the page";
    }
    return "";
}

// A ".QXB": the header's window gives the size; its coded data must fit a buffer and
// yield that many pixels.
std::string boxPictureProblem(const Bytes& f) {
    if (f.size() <= PCX_HEADER_SIZE) return "too short";
    if (f.size() - PCX_HEADER_SIZE > SCREEN_PIXELS) return "coded data larger than a buffer";
    // The window's corners are inclusive: 0 and 319 make a width of 320.
    const long w = long(getI16At(f, 8)) - getI16At(f, 4) + 1, h = long(getI16At(f, 10)) - getI16At(f, 6) + 1;
    // Height has no limit of its own, only the one the area gives: a window 320 wide may be 200
    // high, one 160 wide 400. Refusing sizes below 1 first keeps the later casts to size_t from
    // seeing a negative number.
    if (w < 1 || h < 1 || w > 320 || w * h > long(SCREEN_PIXELS)) return "a window outside the screen";
    size_t pixels = 0, at = PCX_HEADER_SIZE;
    while (pixels < size_t(w * h) && at < f.size()) {
        const uint8_t b = f[at++];
        if (b <= 0xC0) {
            ++pixels;
        } else {
            if (at >= f.size()) return "run without its value";
            ++at;
            pixels += b & 0x3F;
        }
    }
    return pixels < size_t(w * h) ? "fewer pixels than its window" : "";
}

// Returns an empty string for a good file and otherwise the first problem found, which the
// caller's comparison then prints. Size checks come before reads at fixed offsets, so keep that
// order when adding a layout.
std::string layoutProblem(FileLayout layout, const Bytes& f) {
    switch (layout) {
    case FileLayout::Font:
        return f.size() == FONT_FILE_SIZE ? "" : "not 2048 bytes";
    case FileLayout::IntroSong:
    case FileLayout::GameSong: {
        const bool intro = layout == FileLayout::IntroSong;
        if (f.size() > (intro ? INTRO_MUSIC_BUFFER_SIZE : GAME_MUSIC_BUFFER_SIZE))
            return intro ? "larger than the intro's music buffer" : "larger than the game's music buffer";
        // A stream without its end event makes readSong throw when it runs off the file, so that
        // case shows as an exception and not as a returned text.
        const ReadSong s = readSong(f);
        if (s.endEventAt + 3 != f.size()) return "bytes after the end event";
        // The instrument records must end at or before the first music byte; a gap between them is
        // accepted.
        if (s.instrumentOffset + size_t(s.instrumentCount) * cmf_layout::INSTRUMENT_SIZE > s.musicOffset)
            return "instruments overlap the music";
        return s.events.empty() ? "no events" : "";
    }
    case FileLayout::PartyRecords: {
        if (f.size() != PARTY_FILE_SIZE) return "not 261 bytes";
        for (size_t m = 0; m < PARTY_SIZE; ++m) {
            const size_t base = m * PARTY_MEMBER_SIZE;
            // Hit points are signed, so a negative value counts as dead too.
            if (getI16At(f, base + party_offset::HIT_POINTS) <= 0) return "a dead member";
            if (f[base + party_offset::PORTRAIT] >= PORTRAIT_COUNT) return "a portrait beyond 5";
            // A zero in the last byte of the field guarantees that the name ends inside it,
            // however long it is.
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
        // The size must be strictly greater, so that at least one byte is left to play after the
        // header and the unplayed part.
        return f.size() > SOUND_EFFECT_HEADER_SIZE + SOUND_EFFECT_UNPLAYED ? "" : "no playable sample";
    case FileLayout::ItemTable:
        return f.size() == ITEM_FILE_SIZE ? "" : "not 5700 bytes";
    case FileLayout::MonsterTable:
        return f.size() == MONSTER_FILE_SIZE ? "" : "not 8000 bytes";
    case FileLayout::DungeonMaps:
        return f.size() == DUNGEON_FILE_SIZE ? "" : "not 14500 bytes";
    case FileLayout::LevelEvents:
        return f.size() == EVENT_FILE_SIZE ? "" : "not 4000 bytes";
    case FileLayout::MessageFile: {
        if (f.size() < MESSAGE_HEADER_SIZE) return "no header";
        // The first byte holds the number of the last record, not the count: 0 means one record
        // and 255 means 256.
        const size_t records = size_t(f[0]) + 1, length = getU16At(f, 1);
        if (length == 0 || length > MESSAGE_MAX_RECORD) return "record length outside 1..402";
        return f.size() == MESSAGE_HEADER_SIZE + records * length ? "" : "not the size its header gives";
    }
    case FileLayout::PictureBank: {
        // The empty test must come first because the count is read from byte 0. Two records need 1
        // + 2 * 64768 = 129537 bytes, and a lone zero byte passes as a bank of no records.
        if (f.empty() || f.size() != 1 + size_t(f[0]) * BANK_RECORD_SIZE) return "not as many records as counted";
        // Starts after the count byte and steps by whole records. The size check above keeps every
        // palette read inside the file.
        for (size_t r = 1; r < f.size(); r += BANK_RECORD_SIZE)
            for (size_t i = 0; i < BANK_PALETTE_SIZE; ++i)
                if (f[r + i] > 63) return "a palette component above 63";
        return "";
    }
    case FileLayout::SpritePage:
        return spritePageProblem(f);
    case FileLayout::BoxPicture:
        return boxPictureProblem(f);
    case FileLayout::PaletteFile:
        if (f.size() != PCX_PALETTE_SIZE) return "not 768 bytes";
        for (uint8_t v : f)
            if (v > 63) return "a component above 63";
        return "";
    case FileLayout::FloorPage:
        return f.size() == FLOOR_PAGE_PIXELS_OFFSET + size_t(FLOOR_PAGE_WIDTH) * FLOOR_PAGE_HEIGHT ? "" : "not a floor page";
    }
    return "unknown layout";
}

// A file a program asks for at its start that the builder does not write would keep that
// program from ever starting on our data set.
const struct {
    const char* program;
    std::span<const char* const> needed, skippable;
} START_LISTS[] = {{"intro", program_files::INTRO_NEEDED, program_files::INTRO},
                   {"creator", program_files::CREATOR_NEEDED, program_files::CREATOR},
                   {"game", program_files::GAME_NEEDED, program_files::GAME}};

TEST(DataSetTest, TheTableCoversEveryFileAProgramAsksForAtItsStart) {
    for (const auto& p : START_LISTS)
        for (const auto& list : {p.needed, p.skippable})
            for (const char* name : list) {
                bool listed = false;
                // The string_view makes this compare characters and not addresses. Case counts
                // here, so a start list must spell a name just as the table does.
                for (const ProgramFile& file : PROGRAM_FILES) listed = listed || std::string_view(file.name) == name;
                EXPECT_TRUE(listed) << name << ", asked for by " << p.program;
            }
}

// DOS matches names without regard to case: two spellings of one file would count it
// twice when it is missing.
TEST(DataSetTest, NoFileStandsTwiceInAProgramsStartLists) {
    for (const auto& p : START_LISTS) {
        std::map<std::string, std::string> seen;   // upper case -> as listed
        for (const auto& list : {p.needed, p.skippable})
            for (const char* name : list) {
                std::string key(name);
                // The cast matters because toupper is undefined for negative values, which a plain
                // char can hold.
                for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
                // When the key exists already, emplace leaves the entry alone and returns it, so
                // the message can show both spellings.
                const auto [at, fresh] = seen.emplace(key, name);
                EXPECT_TRUE(fresh) << name << " and " << at->second << ", asked for by " << p.program;
            }
    }
}

TEST(DataSetTest, BuilderWritesEveryFileOfEveryProgram) {
    const std::string dir = freshTestDir("tools-data-set");
    const std::string command = std::string(QOR_BINARY_DIR) + "/bin/qor_build_data " + dir;
    // Stops here if the builder fails, as otherwise each file could be reported missing for that
    // one cause.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const ProgramFile& file : PROGRAM_FILES) {
        const std::string path = findFile(dir, file.name);
        if (path.empty()) {
            // Goes on after a missing file, so one run names all of them.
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
    // Flipping every bit makes the byte differ from what the builder wrote, whatever that was, so
    // a second build that wrote the party afresh would show in the last comparison.
    edited[0] ^= 0xFF;   // as if edited in creator
    ASSERT_TRUE(writeFileBytes(party, edited));
    // Builds again into the same directory; calling freshTestDir in between would delete the
    // edited party.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(readFileBytes(party), edited);
}

}  // namespace
