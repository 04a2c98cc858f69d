// The party as `creator` sees it: the few fields of the three member records that it
// edits, over the bytes of "RPARTY.DAT" as read, so that everything else in the file
// (the game's state of each member) goes back out unchanged.
#pragma once

#include <cstdint>

constexpr uint8_t PARTY_SIZE = 3;
constexpr uint16_t PARTY_MEMBER_SIZE = 87;
constexpr uint16_t PARTY_FILE_SIZE = PARTY_SIZE * PARTY_MEMBER_SIZE;   // 261
constexpr uint8_t PARTY_NAME_SIZE = 21;                                // 20 characters and the terminator
constexpr uint8_t PORTRAIT_COUNT = 6;
static_assert(PARTY_FILE_SIZE == 261);

constexpr const char PARTY_FILE[] = "RPARTY.DAT";
// Written first and renamed over the party file once it holds all 261 bytes.
constexpr const char PARTY_TEMP_FILE[] = "RPARTY.TMP";

// Offsets of the fields `creator` uses within one record.
constexpr uint16_t MEMBER_GENDER_OFFSET = 0;
constexpr uint16_t MEMBER_NAME_OFFSET = 1;
constexpr uint16_t MEMBER_PORTRAIT_OFFSET = 22;
constexpr uint16_t MEMBER_MAX_HIT_POINTS_OFFSET = 42;
constexpr uint16_t MEMBER_MAX_MAGIC_ENERGY_OFFSET = 46;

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
