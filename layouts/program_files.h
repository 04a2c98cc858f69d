// The files each program loads from the current directory, by name: the lists its
// start-up check walks before it touches the screen or any file, and that the data-set
// builder's table must cover. `..._NEEDED` are the files a program cannot start without;
// the others its loaders skip when missing. Files a program writes or does without
// ("RPGSOU.INF", creator's "RPARTY.DAT") are not among them; game's own party check
// comes first.
#pragma once

#include "party_file_layout.h"

namespace data_file {
constexpr const char* GAME_FONT = "Z66.FNT";
constexpr const char* INTRO_FONT = "C_Z66.FNT";
constexpr const char* CREATOR_FONT = "C_Z88.FNT";
constexpr const char* INTRO_SONG = "ZUMO0.CMF";
constexpr const char* INTRO_SONG_UNPLAYED = "ZUMO1.CMF";   // also the game-over song of `game`
constexpr const char* PARTY = PARTY_FILE_NAME;
constexpr const char* ITEMS = "RGEG.DAT";
constexpr const char* MONSTERS = "RMON.DAT";
constexpr const char* DUNGEON = "RDUN.DAT";
constexpr const char* LEVEL_EVENTS_BASE = "RACT";   // + level in decimal + ".DUN"
}  // namespace data_file

namespace program_files {

// Without its font a program can show nothing it writes: its one needed file.
inline constexpr const char* INTRO_NEEDED[] = {data_file::INTRO_FONT};
inline constexpr const char* INTRO[] = {
    data_file::INTRO_SONG, "RPGSOU.QXP",  "KVT0.QXP",    "KVT1.QXP",    "KVT2.QXP",    "RPGT000.QXP",
    "RPGT001.QXP",         "RPGT002.QXP", "RPGT003.QXP", "RPGT004.QXP", "RPGT005.QXP", "RPGT006.QXP",
    "RPGT007.QXP",         "RPGT008.QXP", "RPGT009.QXP", "RPGT010.QXP", "RPGT011.QXP", "RPGT012.QXP",
    "RPGT013.QXP",         "RPGT014.QXP", "RPGT015.QXP", "RPGT016.QXP", "RPGT017.QXP", "RPGT019.QXP",
    "RPGT020.QXP",         "RPGT021.QXP",
};

inline constexpr const char* CREATOR_NEEDED[] = {data_file::CREATOR_FONT};
inline constexpr const char* CREATOR[] = {"tgw001.qxp", "tgw002.qxp", "tgw003.qxp"};

// The files the game loads at start-up and on every level; the pictures of events and
// screens that only some levels use are left to their loaders, which skip a missing one.
// Its data tables are asked for by the names it opens them by, the data-set letter
// applied: the item, monster and map tables are needed, the event table of each level
// is skipped as the pictures are.
inline constexpr const char* GAME_NEEDED[] = {data_file::GAME_FONT};
inline constexpr const char* GAME[] = {
    "CHARA0.PIC", "CHARA1.PIC", "CHARA2.PIC", "CHARA3.PIC", "CHARA4.PIC", "CHARA5.PIC",
    "RKIT0.QXP", "RKIT1.QXP", "RKIT2.QXP",
    "RSC50.PEM", "RSC1.PEM", "RF1.PIC", "RF2.PIC", "RF3.PIC", "RF4.PIC", "RF5.PIC", "RF6.PIC", "REX1.PIC",
    "GEG1.PIC", "GEG2.PIC", "GEG3.PIC", "EMS19.PIC", "RPG001.PIC", "RKNALL.PEM", "RKISTE.PEM",
    "RPGB0.PEM", "RPGB1.PEM", "RPGB2.PEM",
    "RMON1.PIC", "RMON2.PIC", "RMON3.PIC", "RMON4.PIC", "RMON5.PIC", "RMON6.PIC", "RMON7.PIC", "RMON8.PIC",
    "RKIT1A.QXP", "RKIT2A.QXP", "RKIT1B.QXP", "RKIT2B.QXP", "RKIT1C.QXP", "RKIT2C.QXP", "RKIT1D.QXP",
    "RKIT2D.QXP", "RKIT1E.QXP", "RKIT2E.QXP", "RKIT1F.QXP", "RKIT2F.QXP", "RKIT1G.QXP", "RKIT2G.QXP",
    "RKIT1H.QXP", "RKIT2H.QXP", "RKIT1I.QXP", "RKIT2I.QXP", "RKIT1K.QXP", "RKIT2K.QXP",
    "RKIT0A.QXP", "RKIT0H.QXP", "RKIT0I.QXP", "RKIT0K.QXP",
    "RBOX3.QXB", "RBOX4.QXB", "RBOX5.QXB", "RBOX10.QXB", "FILKIT1.PIC", "RKARTE.PIC", "RSTR1.PIC", "RSTR2.PIC",
    "RYEAH.PIC", "RSTR3.PIC", "RPGS.001", "RPGE000.CMF",
    "RPG1.REV", "RPG2.REV", "RPG3.REV", "RPG4.REV", "RPG5.REV", "RPG6.REV", "RPG7.REV", "RPG8.REV", "RPG9.REV",
    "R0.REV", "R2.REV", "R3.REV", "R14.REV", "R15.REV",
    "RPG000.CMF", "RPG001.CMF", "RPG002.CMF", "RPG003.CMF", "RPG005.CMF", "RPG009.CMF", "RPG010.CMF",
    "RPG013.CMF", data_file::INTRO_SONG_UNPLAYED,
};

}  // namespace program_files
