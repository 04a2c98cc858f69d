// Writes the game's item, monster, map and level event tables record by record.
#include "game_tables.h"

#include <stdexcept>

namespace data_set {

namespace {

// Each encoder builds a complete table in memory: tooMany refuses a list longer than the table,
// the loop runs over the table's full size, and places beyond the list get filler. Fields are
// placed only by the order in which they are appended, so reordering the writes changes the file
// format. The write functions encode first, so a refused list leaves an existing file as it was.
void tooMany(size_t count, size_t limit, const char* what) {
    if (count > limit) throw std::invalid_argument(std::string("too many ") + what);
}

}  // namespace

Bytes encodeItemFile(const std::vector<ItemRecord>& items, const std::vector<std::string>& names) {
    tooMany(items.size(), ITEM_RECORD_COUNT, "items");
    tooMany(names.size(), ITEM_NAME_COUNT, "item names");
    Bytes out;
    ByteWriter w(out);
    // Counts to the table size, not the list size: the names must start at byte 300 x 12 = 3600
    // however few items are given.
    for (size_t k = 0; k < ITEM_RECORD_COUNT; ++k) {
        const ItemRecord r = k < items.size() ? items[k] : ItemRecord{};
        // The order in the braces is the order in the file, six words making the 12 bytes.
        for (int16_t v : {r.level, r.cell, r.icon, r.nameIndex, r.itemClass, r.value}) w.i16(v);
    }
    // An empty text still fills its whole field, so name k starts at 3600 + 21 k, name 2 at 3642.
    for (size_t k = 0; k < ITEM_NAME_COUNT; ++k) w.text(k < names.size() ? names[k] : std::string(), ITEM_NAME_SIZE);
    return out;
}

Bytes encodeMonsterFile(const std::vector<MonsterRecord>& monsters) {
    tooMany(monsters.size(), MONSTER_RECORD_COUNT, "monsters");
    Bytes out;
    ByteWriter w(out);
    for (size_t k = 0; k < MONSTER_RECORD_COUNT; ++k) {
        const MonsterRecord r = k < monsters.size() ? monsters[k] : MonsterRecord{};
        w.i16(r.level);
        w.i16(r.cell);
        // Holds the place of the third word, so hitPoints lands at byte 6 and the record comes to
        // 16 bytes.
        w.i16(0);   // not used
        for (int16_t v : {r.hitPoints, r.missileType, r.spriteSet, r.ranged, r.frame}) w.i16(v);
    }
    return out;
}

Bytes encodeDungeonFile(const std::vector<LevelMap>& levels) {
    tooMany(levels.size(), LEVEL_COUNT, "levels");
    Bytes out;
    ByteWriter w(out);
    for (size_t k = 0; k < LEVEL_COUNT; ++k) {
        if (k < levels.size())
            w.bytes(levels[k].data(), levels[k].size());
        else
            w.fill(0, MAP_CELLS);
    }
    w.fill(0, DUNGEON_SPARE_BYTES);
    return out;
}

Bytes encodeLevelEventFile(const std::vector<EventRecord>& events) {
    tooMany(events.size(), EVENT_RECORD_COUNT, "level events");
    Bytes out;
    ByteWriter w(out);
    for (size_t k = 0; k < EVENT_RECORD_COUNT; ++k) {
        // Starts zeroed, so an unused record differs from zeros only in its level.
        EventRecord r;
        if (k < events.size())
            r = events[k];
        else
            r.level = -1;
        w.i16(r.level);
        w.i16(r.cell);
        w.u8(r.kind);
        // Puts the parameters at byte 6; with seven of them the record is 6 + 14 = 20 bytes.
        w.u8(0);   // not used
        for (int16_t p : r.parameters) w.i16(p);
    }
    return out;
}

std::string levelEventFileName(int level) { return "RACT" + std::to_string(level) + ".DUN"; }

bool writeItemFile(const std::string& path, const std::vector<ItemRecord>& items,
                   const std::vector<std::string>& names) {
    return writeFileBytes(path, encodeItemFile(items, names));
}
bool writeMonsterFile(const std::string& path, const std::vector<MonsterRecord>& monsters) {
    return writeFileBytes(path, encodeMonsterFile(monsters));
}
bool writeDungeonFile(const std::string& path, const std::vector<LevelMap>& levels) {
    return writeFileBytes(path, encodeDungeonFile(levels));
}
bool writeLevelEventFile(const std::string& path, const std::vector<EventRecord>& events) {
    return writeFileBytes(path, encodeLevelEventFile(events));
}

}  // namespace data_set
