// The files of our data set that the programs open, by name, with the layout each must
// have: the one table the builder writes by and the data-set test checks. It must cover
// every file a program's start-up check asks for (layouts/program_files.h; a test checks).
#pragma once

#include <cstdint>

#include "party_file_layout.h"
#include "program_files.h"

enum class FileLayout : uint8_t {
    Font,           // 2048 bytes
    IntroSong,      // a song that fits the intro's 22000-byte music buffer
    PartyRecords,   // three 87-byte member records
    ScreenPicture,  // run-length coded 320 x 200 picture with its 768-byte palette
    RawPicture,     // 64000 bytes, rows of 320, no palette (".PIC")
    GameSong,       // a song that fits the game's 12000-byte music buffer
    SoundEffect,    // ".REV": 26 header bytes and 8-bit samples, at most 16000 bytes
    ItemTable,      // "RGEG.DAT": 300 item records and 100 names
    MonsterTable,   // "RMON.DAT": 500 monster records
    DungeonMaps,    // "RDUN.DAT": 16 level maps and 100 spare bytes
    LevelEvents,    // "RACT" n ".DUN": 200 event records
    MessageFile,    // "R" n ".MES": a count byte, the record length, the records
    PictureBank,    // a count byte, then that many records of a 6-bit palette and 64000 pixels
    SpritePage,     // ".PEM": 128 sprite offsets and the sprites, at most an EMS slot
    BoxPicture,     // ".QXB": run-length coded rectangle whose data fits a 64000-byte buffer
    PaletteFile,    // ".PAL": 768 bytes, each 0 to 63
    FloorPage,      // "RPGB" n ".PEM": 102 bytes, then the 176 x 60 floor picture
};

struct ProgramFile {
    const char* name;
    FileLayout layout;
    const char* openedBy;
};

// "RPGSOU.INF" is not among them: `intro` writes it and takes defaults while it is
// missing. "FILE.QXP" belongs to a dialog that no program calls, and "RPGT018.QXP" is
// never shown.
constexpr ProgramFile PROGRAM_FILES[] = {
    {data_file::INTRO_FONT, FileLayout::Font, "intro"},
    {data_file::INTRO_SONG, FileLayout::IntroSong, "intro"},
    {data_file::INTRO_SONG_UNPLAYED, FileLayout::IntroSong, "intro"},
    {"RPGSOU.QXP", FileLayout::ScreenPicture, "intro"},
    {"KVT0.QXP", FileLayout::ScreenPicture, "intro"},
    {"KVT1.QXP", FileLayout::ScreenPicture, "intro"},
    {"KVT2.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT000.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT001.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT002.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT003.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT004.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT005.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT006.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT007.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT008.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT009.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT010.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT011.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT012.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT013.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT014.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT015.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT016.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT017.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT019.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT020.QXP", FileLayout::ScreenPicture, "intro"},
    {"RPGT021.QXP", FileLayout::ScreenPicture, "intro"},
    {data_file::CREATOR_FONT, FileLayout::Font, "creator"},
    {data_file::PARTY, FileLayout::PartyRecords, "creator"},
    {"tgw001.qxp", FileLayout::ScreenPicture, "creator"},
    {"tgw002.qxp", FileLayout::ScreenPicture, "creator"},
    {"tgw003.qxp", FileLayout::ScreenPicture, "creator"},
    // `game`'s, written beside them and checked the same way.
    {data_file::GAME_FONT, FileLayout::Font, "game"},
    // game: pictures of the interface and the party
    {"CHARA0.PIC", FileLayout::RawPicture, "game"},
    {"CHARA1.PIC", FileLayout::RawPicture, "game"},
    {"CHARA2.PIC", FileLayout::RawPicture, "game"},
    {"CHARA3.PIC", FileLayout::RawPicture, "game"},
    {"CHARA4.PIC", FileLayout::RawPicture, "game"},
    {"CHARA5.PIC", FileLayout::RawPicture, "game"},
    {"RKIT1.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1a.QXP", FileLayout::ScreenPicture, "game"},   // the same file as "RKIT1A.QXP"
    {"RKIT2.QXP", FileLayout::ScreenPicture, "game"},
    {"GEG1.PIC", FileLayout::RawPicture, "game"},
    {"GEG2.PIC", FileLayout::RawPicture, "game"},
    {"GEG3.PIC", FileLayout::RawPicture, "game"},

    // game: boxes and modal screens
    {"RBOX3.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX4.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX5.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX6.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX7.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX8.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX9.QXB", FileLayout::BoxPicture, "game"},
    {"RBOX10.QXB", FileLayout::BoxPicture, "game"},
    {"RG0.QXB", FileLayout::BoxPicture, "game"},
    {"RG1.QXB", FileLayout::BoxPicture, "game"},
    {"RG2.QXB", FileLayout::BoxPicture, "game"},
    {"RG3.QXB", FileLayout::BoxPicture, "game"},
    {"RC1.QXB", FileLayout::BoxPicture, "game"},
    {"RC2.QXB", FileLayout::BoxPicture, "game"},
    {"RE1.QXB", FileLayout::BoxPicture, "game"},
    {"RE2.QXB", FileLayout::BoxPicture, "game"},
    {"RC3.QXB", FileLayout::BoxPicture, "game"},
    {"RC4.QXB", FileLayout::BoxPicture, "game"},
    {"RC5.QXB", FileLayout::BoxPicture, "game"},
    {"RC6.QXB", FileLayout::BoxPicture, "game"},
    {"RE3.QXB", FileLayout::BoxPicture, "game"},
    {"RE4.QXB", FileLayout::BoxPicture, "game"},
    {"RE5.QXB", FileLayout::BoxPicture, "game"},
    {"RE6.QXB", FileLayout::BoxPicture, "game"},
    {"RP1.QXP", FileLayout::ScreenPicture, "game"},
    {"RP2.QXP", FileLayout::ScreenPicture, "game"},
    {"RP3.QXP", FileLayout::ScreenPicture, "game"},
    {"FILKIT1.PIC", FileLayout::RawPicture, "game"},
    {"RKARTE.PIC", FileLayout::RawPicture, "game"},
    {"RSTR1.PIC", FileLayout::RawPicture, "game"},
    {"RSTR2.PIC", FileLayout::RawPicture, "game"},
    {"RYEAH.PIC", FileLayout::RawPicture, "game"},
    {"RSTR3.PIC", FileLayout::RawPicture, "game"},
    {"REXT1.PIC", FileLayout::RawPicture, "game"},
    {"RK001.PIC", FileLayout::RawPicture, "game"},
    {"RHELL.PAL", FileLayout::PaletteFile, "game"},

    // game: the view's sprites and the spell effects
    {"RMON1.PIC", FileLayout::RawPicture, "game"},
    {"RMON2.PIC", FileLayout::RawPicture, "game"},
    {"RMON3.PIC", FileLayout::RawPicture, "game"},
    {"RMON4.PIC", FileLayout::RawPicture, "game"},
    {"RMON5.PIC", FileLayout::RawPicture, "game"},
    {"RMON6.PIC", FileLayout::RawPicture, "game"},
    {"RMON7.PIC", FileLayout::RawPicture, "game"},
    {"RMON8.PIC", FileLayout::RawPicture, "game"},
    {"RF1.PIC", FileLayout::RawPicture, "game"},
    {"RF2.PIC", FileLayout::RawPicture, "game"},
    {"RF3.PIC", FileLayout::RawPicture, "game"},
    {"RF4.PIC", FileLayout::RawPicture, "game"},
    {"RF5.PIC", FileLayout::RawPicture, "game"},
    {"RF6.PIC", FileLayout::RawPicture, "game"},
    {"RPG001.PIC", FileLayout::RawPicture, "game"},
    {"EMS19.PIC", FileLayout::RawPicture, "game"},
    {"REX1.PIC", FileLayout::RawPicture, "game"},
    {"REX2.PIC", FileLayout::RawPicture, "game"},
    {"RKNALL.PEM", FileLayout::SpritePage, "game"},
    {"RKISTE.PEM", FileLayout::SpritePage, "game"},
    {"REX3.PEM", FileLayout::SpritePage, "game"},
    {"RSC50.PEM", FileLayout::SpritePage, "game"},
    {"RSC1.PEM", FileLayout::SpritePage, "game"},
    {"RSC2.PEM", FileLayout::SpritePage, "game"},
    {"RSC3.PEM", FileLayout::SpritePage, "game"},
    // game: the wall kits of the lettered levels, the decor kits, the floor pictures
    {"RKIT1A.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2A.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1B.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2B.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1C.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2C.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1D.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2D.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1E.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2E.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1F.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2F.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1G.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2G.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1H.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2H.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1I.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2I.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT1K.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT2K.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT0.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT0A.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT0H.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT0I.QXP", FileLayout::ScreenPicture, "game"},
    {"RKIT0K.QXP", FileLayout::ScreenPicture, "game"},
    {"RPGB0.PEM", FileLayout::FloorPage, "game"},
    {"RPGB1.PEM", FileLayout::FloorPage, "game"},
    {"RPGB2.PEM", FileLayout::FloorPage, "game"},

    // game: sound effects and songs
    {"RPG1.REV", FileLayout::SoundEffect, "game"},
    {"RPG2.REV", FileLayout::SoundEffect, "game"},
    {"RPG3.REV", FileLayout::SoundEffect, "game"},
    {"RPG4.REV", FileLayout::SoundEffect, "game"},
    {"RPG5.REV", FileLayout::SoundEffect, "game"},
    {"RPG6.REV", FileLayout::SoundEffect, "game"},
    {"RPG7.REV", FileLayout::SoundEffect, "game"},
    {"RPG8.REV", FileLayout::SoundEffect, "game"},
    {"RPG9.REV", FileLayout::SoundEffect, "game"},
    {"R0.REV", FileLayout::SoundEffect, "game"},
    {"R2.REV", FileLayout::SoundEffect, "game"},
    {"R3.REV", FileLayout::SoundEffect, "game"},
    {"R14.REV", FileLayout::SoundEffect, "game"},
    {"R15.REV", FileLayout::SoundEffect, "game"},
    {"RPG000.CMF", FileLayout::GameSong, "game"},
    {"RPG001.CMF", FileLayout::GameSong, "game"},
    {"RPG002.CMF", FileLayout::GameSong, "game"},
    {"RPG003.CMF", FileLayout::GameSong, "game"},
    {"RPG005.CMF", FileLayout::GameSong, "game"},
    {"RPG009.CMF", FileLayout::GameSong, "game"},
    {"RPG010.CMF", FileLayout::GameSong, "game"},
    {"RPG013.CMF", FileLayout::GameSong, "game"},
    {"RPGE000.CMF", FileLayout::GameSong, "game"},
    {"RPGE001.CMF", FileLayout::GameSong, "game"},
    {"RPGE002.CMF", FileLayout::GameSong, "game"},

    // game: the dungeon's tables
    {data_file::ITEMS, FileLayout::ItemTable, "game"},
    {data_file::MONSTERS, FileLayout::MonsterTable, "game"},
    {data_file::DUNGEON, FileLayout::DungeonMaps, "game"},
    {"RACT0.DUN", FileLayout::LevelEvents, "game"},
    {"RACT1.DUN", FileLayout::LevelEvents, "game"},
    {"RACT2.DUN", FileLayout::LevelEvents, "game"},
    {"RACT3.DUN", FileLayout::LevelEvents, "game"},
    {"RACT4.DUN", FileLayout::LevelEvents, "game"},
    {"RACT5.DUN", FileLayout::LevelEvents, "game"},
    {"RACT6.DUN", FileLayout::LevelEvents, "game"},
    {"RACT7.DUN", FileLayout::LevelEvents, "game"},
    {"RACT8.DUN", FileLayout::LevelEvents, "game"},
    {"RACT9.DUN", FileLayout::LevelEvents, "game"},
    {"RACT10.DUN", FileLayout::LevelEvents, "game"},
    {"RACT11.DUN", FileLayout::LevelEvents, "game"},
    {"RACT12.DUN", FileLayout::LevelEvents, "game"},
    {"RACT13.DUN", FileLayout::LevelEvents, "game"},
    {"RACT14.DUN", FileLayout::LevelEvents, "game"},
    {"RACT15.DUN", FileLayout::LevelEvents, "game"},
    {"R0.MES", FileLayout::MessageFile, "game"},   // level 0's texts
    {"R1.MES", FileLayout::MessageFile, "game"},   // level 1's texts
    {"R2.MES", FileLayout::MessageFile, "game"},   // level 2's texts
    {"R3.MES", FileLayout::MessageFile, "game"},   // level 3's texts
    {"R4.MES", FileLayout::MessageFile, "game"},   // level 4's texts; the traps' remarks, records 33..38
    {"R5.MES", FileLayout::MessageFile, "game"},   // level 5's texts
    {"R6.MES", FileLayout::MessageFile, "game"},   // level 6's texts
    {"R7.MES", FileLayout::MessageFile, "game"},   // level 7's texts
    {"R8.MES", FileLayout::MessageFile, "game"},   // level 8's texts
    {"R9.MES", FileLayout::MessageFile, "game"},   // level 9's texts
    {"R10.MES", FileLayout::MessageFile, "game"},  // level 10's texts
    {"R11.MES", FileLayout::MessageFile, "game"},  // level 11's texts
    {"R12.MES", FileLayout::MessageFile, "game"},  // level 12's texts
    {"R13.MES", FileLayout::MessageFile, "game"},  // level 13's texts
    {"R14.MES", FileLayout::MessageFile, "game"},  // level 14's texts
    {"R15.MES", FileLayout::MessageFile, "game"},  // level 15's texts

    // game: the picture banks of the wire puzzle and the ending
    {"RPGS.000", FileLayout::PictureBank, "game"},
    {"RPGS.001", FileLayout::PictureBank, "game"},

};
