// "RPARTY.DAT" read and written field by field over the raw bytes of the file. The
// write goes through a temporary file that is renamed over the old one, so a full disk
// or a failed write keeps the old party instead of leaving a short file for `game`.
#include "party_file.h"

#include <cstring>

#include "dos.h"
#include "whole_file.h"

PartyMember partyMembers[PARTY_SIZE] = {};
uint8_t partyFileBytes[PARTY_FILE_SIZE] = {};
uint8_t partySaveFailed = 0;

namespace {

int16_t getWord(const uint8_t* at) { return int16_t(uint16_t(at[0] | (at[1] << 8))); }

void putWord(uint8_t* at, int16_t word) {
    at[0] = uint8_t(uint16_t(word) & 0xFF);
    at[1] = uint8_t(uint16_t(word) >> 8);
}

void decodeMember(const uint8_t* record, PartyMember& member) {
    member.gender = record[party_offset::GENDER];
    std::memcpy(member.name, record + party_offset::NAME, PARTY_NAME_SIZE);
    // A name without its terminator would run into the next field when drawn or read by
    // `game`: it is cut to the 20 characters the field holds. Bytes behind a terminator
    // are not the name's and stay as read.
    if (!std::memchr(member.name, '\0', PARTY_NAME_SIZE)) member.name[PARTY_NAME_SIZE - 1] = '\0';
    member.portrait = record[party_offset::PORTRAIT];
    member.maxHitPoints = getWord(record + party_offset::MAX_HIT_POINTS);
    member.maxMagicEnergy = getWord(record + party_offset::MAX_MAGIC_ENERGY);
}

void encodeMember(const PartyMember& member, uint8_t* record) {
    record[party_offset::GENDER] = member.gender;
    std::memcpy(record + party_offset::NAME, member.name, PARTY_NAME_SIZE);
    record[party_offset::PORTRAIT] = member.portrait;
    putWord(record + party_offset::MAX_HIT_POINTS, member.maxHitPoints);
    putWord(record + party_offset::MAX_MAGIC_ENERGY, member.maxMagicEnergy);
}

}  // namespace

void encodeParty(uint8_t (&bytes)[PARTY_FILE_SIZE]) {
    std::memcpy(bytes, partyFileBytes, PARTY_FILE_SIZE);
    for (uint8_t i = 0; i < PARTY_SIZE; ++i) encodeMember(partyMembers[i], bytes + i * PARTY_MEMBER_SIZE);
}

void readParty() {
    DosFile* file = dosOpen(PARTY_FILE_NAME, DosOpenMode::Read);
    if (!file) return;
    // A short file replaces only the bytes it holds, as one raw read into the records did.
    uint8_t bytes[PARTY_FILE_SIZE];
    encodeParty(bytes);
    dosRead(file, bytes, PARTY_FILE_SIZE);
    dosClose(file);
    std::memcpy(partyFileBytes, bytes, PARTY_FILE_SIZE);
    for (uint8_t i = 0; i < PARTY_SIZE; ++i) decodeMember(bytes + i * PARTY_MEMBER_SIZE, partyMembers[i]);
}

void writeParty() {
    uint8_t bytes[PARTY_FILE_SIZE];
    encodeParty(bytes);

    partySaveFailed = writeWholeFile(PARTY_FILE_NAME, PARTY_TEMP_FILE, bytes, PARTY_FILE_SIZE) ? 0 : 1;
}

void reportPartySaveFailure() {
    if (!partySaveFailed) return;
    dosPutText("DIE PARTY KONNTE NICHT IN RPARTY.DAT GESPEICHERT WERDEN.\n");
}
