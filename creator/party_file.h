// The party as `creator` sees it: the few fields of the three member records that it
// edits, over the bytes of "RPARTY.DAT" as read, so that everything else in the file
// (the game's state of each member) goes back out unchanged. Sizes and offsets are the
// file layout's (layouts/party_file_layout.h).
#pragma once

#include <cstdint>

#include "party_file_layout.h"

// Written first and renamed over the party file once it holds all 261 bytes.
constexpr const char PARTY_TEMP_FILE[] = "RPARTY.TMP";

struct PartyMember {
    uint8_t gender;                // 0 female, any other value male
    char name[PARTY_NAME_SIZE];    // the 21 bytes of the field; a terminator by byte 20
    uint8_t portrait;              // 0..5 in the portrait strip; larger values are kept as read
    int16_t maxHitPoints;
    int16_t maxMagicEnergy;
};

extern PartyMember partyMembers[PARTY_SIZE];
// The file as last read (zero without one): the bytes the fields above do not cover.
extern uint8_t partyFileBytes[PARTY_FILE_SIZE];
// 1 when the last writeParty could not store the party (the old file stays).
extern uint8_t partySaveFailed;

// One read of up to 261 bytes over what the party held; a missing file changes nothing.
void readParty();
// All 261 bytes or nothing: a temporary file, its size checked, renamed over the old one.
void writeParty();
// Tells the player on the text console that the party was not saved, if so.
void reportPartySaveFailure();

// The records as they go into the file: partyFileBytes with the fields written over it.
void encodeParty(uint8_t (&bytes)[PARTY_FILE_SIZE]);
