// Each loader reads its block over a byte image of the table, so that a short file
// changes exactly the bytes it holds, then decodes the image record by record.
#include "data_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dos.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "event_kinds.h"
#include "game_state.h"
#include "messages.h"
#include "record_ranges.h"
#include "records_io.h"

namespace {

// Reads up to `bytes` of the file over `image`; the bytes read, -1 when it does not open.
long readBlock(const char* fileName, uint8_t* image, std::size_t bytes) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return -1;
    const std::size_t got = dosRead(file, image, bytes);
    dosClose(file);
    return long(got);
}

// The records a read of `bytes` reached, wholly or in part.
std::size_t recordsReached(long bytes, std::size_t recordSize) {
    return bytes <= 0 ? 0 : (std::size_t(bytes) + recordSize - 1) / recordSize;
}

// Returns the number of records the file reached (0 when it did not open).
template <typename Record, std::size_t Size>
std::size_t readRecords(const char* fileName, Record* table, std::size_t count,
                        void (*decode)(const uint8_t*, Record&), void (*encode)(const Record&, uint8_t*)) {
    static uint8_t image[Size];
    for (std::size_t k = 0; k < count; ++k) encode(table[k], image + k * (Size / count));
    const long got = readBlock(fileName, image, Size);
    if (got < 0) return 0;
    for (std::size_t k = 0; k < count; ++k) decode(image + k * (Size / count), table[k]);
    return recordsReached(got, Size / count);
}

// A name must end within its field, or drawing and copying it run into the next one.
void terminate(char* field, std::size_t size) {
    if (!std::memchr(field, '\0', size)) field[size - 1] = '\0';
}


void keepPortraitSlotsApart() {
    if (portraitSlotsApart(partyMembers)) return;
    for (std::size_t m = 0; m < PARTY_SIZE; ++m) partyMembers[m].portraitSlot = DEFAULT_PORTRAIT_SLOTS[m];
}

// A value the save check would refuse becomes the safe one, or every save of the game
// would be written and then refused on load.
void keepMemberInRange(PartyMember& m) {
    if (!portraitInRange(m.portrait)) m.portrait = 0;
    if (!teleportTargetInRange(m)) {
        m.teleportLevel = uint8_t(START_LEVEL);
        m.teleportCell = START_CELL;
    }
}

}  // namespace

void loadPortraitPictures() {
    for (const PartyMember& member : partyMembers) {
        std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%u", unsigned(member.portrait));
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "CHARA%.5s.PIC", messageLines[1]);
        loadFileToEmsPage(member.portraitSlot, EMS_LOAD_PAGE, messageLines[0]);
    }
}

void loadItemTable(const char* fileName) {
    static uint8_t image[ITEM_FILE_SIZE];
    for (std::size_t k = 0; k < ITEM_RECORD_COUNT; ++k) encodeItemRecord(items[k], image + k * ITEM_RECORD_SIZE);
    std::memcpy(image + ITEM_RECORDS_BYTES, itemNames, ITEM_NAMES_BYTES);
    const long got = readBlock(fileName, image, ITEM_FILE_SIZE);
    if (got < 0) return;
    const std::size_t reached = recordsReached(got, ITEM_RECORD_SIZE);
    for (std::size_t k = 0; k < ITEM_RECORD_COUNT; ++k) {
        decodeItemRecord(image + k * ITEM_RECORD_SIZE, items[k]);
        if (k < reached && itemRecordFault(items[k])) items[k] = {};
    }
    std::memcpy(itemNames, image + ITEM_RECORDS_BYTES, ITEM_NAMES_BYTES);
    for (auto& name : itemNames) terminate(name, ITEM_NAME_SIZE);
}

void loadMonsterTable(const char* fileName) {
    const std::size_t reached = readRecords<MonsterRecord, MONSTER_FILE_SIZE>(
        fileName, monsters, MONSTER_RECORD_COUNT, decodeMonsterRecord, encodeMonsterRecord);
    // A monster off the map is no monster; a frame past the last one starts again at 0.
    for (std::size_t k = 0; k < reached; ++k) {
        MonsterRecord& m = monsters[k];
        if (!cellOnMap(m.cell)) m = {};
        if (!monsterFrameInRange(m.frame)) m.frame = 0;
    }
}

void loadDungeonMaps(const char* fileName) {
    if (readBlock(fileName, dungeonMaps, DUNGEON_FILE_SIZE) >= 0) std::memcpy(levelMap, dungeonMaps, MAP_CELLS);
    std::memset(automapStore, 0, MAP_CELLS * LEVEL_COUNT);
}

void loadLevelEvents(const char* fileName) {
    const std::size_t reached = readRecords<EventRecord, EVENT_FILE_SIZE>(fileName, levelEvents, EVENT_RECORD_COUNT,
                                                                          decodeEventRecord, encodeEventRecord);
    // A record naming a cell off the map would write outside it: it is made one that does
    // nothing, and it stays its cell's first record, so no later record of the cell runs
    // in its place.
    for (std::size_t k = 0; k < reached; ++k)
        if (!eventCellsOnMap(levelEvents[k])) levelEvents[k].kind = EVENT_NONE;
}

void loadParty() {
    static uint8_t image[PARTY_FILE_SIZE];
    for (std::size_t m = 0; m < PARTY_SIZE; ++m) encodePartyMember(partyMembers[m], image + m * PARTY_MEMBER_SIZE);
    if (readBlock(PARTY_FILE_NAME, image, PARTY_FILE_SIZE) >= 0)
        for (std::size_t m = 0; m < PARTY_SIZE; ++m) {
            decodePartyMember(image + m * PARTY_MEMBER_SIZE, partyMembers[m]);
            terminate(partyMembers[m].name, PARTY_NAME_SIZE);
            keepMemberInRange(partyMembers[m]);
        }
    keepPortraitSlotsApart();
    loadPortraitPictures();
}

bool partyFileComplete() {
    DosFile* file = dosOpen(PARTY_FILE_NAME, DosOpenMode::Read);
    if (!file) return false;
    const long length = dosFileLength(file);
    dosClose(file);
    return length >= long(PARTY_FILE_SIZE);
}
