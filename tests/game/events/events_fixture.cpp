// The event tests' level, sample card and screen backgrounds.
#include "events_fixture.h"

#include <cstring>
#include <fstream>

#include "ems_slots.h"
#include "sample_card.h"
#include "sound_effect_layout.h"
#include "sound_effects.h"
#include "sound_files.h"

// Builds the level, sound set-up and pictures that the event tests start from, and reads back
// which samples were played. SetUp() loads a sample of a different length into each slot, and
// playedSlots() turns the length of each played block back into a slot number. This works only
// while slotSampleLength() gives each slot a length of its own.
void writeSoundFile(const std::string& name, uint16_t length) {
    std::vector<uint8_t> bytes(SOUND_EFFECT_HEADER_SIZE + length + SOUND_EFFECT_UNPLAYED, 0x80);
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Overwrites the whole record, so parameters not given become 0. The list must fit into e.p.
void setEvent(int k, int16_t cell, uint8_t kind, std::initializer_list<int16_t> p, int16_t level) {
    EventRecord& e = levelEvents[k];
    e = {};
    e.level = level;
    e.cell = cell;
    e.kind = kind;
    int i = 0;
    for (int16_t v : p) e.p[i++] = v;
}

void EventTest::SetUp() {
    ScreenTest::SetUp();
    currentLevel = EVENT_LEVEL;
    writeLevelPictures();
    std::memset(levelMap, cell::WALL, sizeof levelMap);
    for (int c = CORRIDOR_FIRST; c <= CORRIDOR_LAST; ++c) levelMap[cellAt(CORRIDOR_ROW, c)] = cell::FLOOR;
    // Level 0 is a real level, so unused records get -1 to match none.
    for (EventRecord& e : levelEvents) e.level = -1;
    partyCell = PARTY_AT;
    partyFacing = PARTY_FACING;
    for (PartyMember& m : partyMembers) m.hitPoints = m.maxHitPoints = 100;

    configureSampleCard(SampleCardSettings{});
    SoundSettingsRecord settings;
    settings.soundEnabled = 1;
    settings.irq = SAMPLE_CARD_DEFAULT_LINE;
    settings.portCode = 220;
    ASSERT_TRUE(writeSoundSettingsFile("RPGSOU.INF", settings));
    initSoundEffects();
    ASSERT_EQ(digitalInitResult, 0) << "the sample card did not start";
    // Slot 24 gets 1000 bytes, slot 33 gets 1900. The names start with S, apart from the R files
    // the tests write.
    for (uint8_t slot = FIRST_SAMPLE_SLOT; slot < FIRST_SAMPLE_SLOT + SAMPLE_SLOT_COUNT; ++slot) {
        const std::string name = std::string("S") + std::to_string(slot) + ".REV";
        writeSoundFile(name, slotSampleLength(slot));
        ASSERT_TRUE(loadSoundEffect(slot, EMS_LOAD_PAGE, name.c_str()));
    }
    // No event sample is loaded yet, so the first sound event has to read its file.
    loadedEventSound = 0;

    writeRawPicture("RSTR1.PIC", Picture(SCROLL_COLOUR));
    writeRawPicture("RSTR2.PIC", Picture().fill(0, 0, 320, 58, BOX_COLOUR));
    writeRawPicture("RYEAH.PIC", Picture().fill(0, 0, 320, 57, BUTTONS_COLOUR));
    writeRawPicture("RSTR3.PIC", Picture(RIDDLE_COLOUR));
    // Taken last, so blocks played during set-up are not reported.
    blocksSeen_ = sampleCardBlockCount();
}

// A block of 1100 bytes gives slot 25, one of 3700 gives -3700. Blocks beyond
// SAMPLE_CARD_BLOCK_LOG are left out.
std::vector<int> EventTest::playedSlots() {
    std::vector<int> slots;
    const int count = sampleCardBlockCount();
    for (int k = blocksSeen_; k < count && k < SAMPLE_CARD_BLOCK_LOG; ++k) {
        const int length = sampleCardBlock(k).lengthMinus1 + 1;
        int slot = -length;   // a length no slot holds shows as itself, negated
        for (uint8_t s = FIRST_SAMPLE_SLOT; s < FIRST_SAMPLE_SLOT + SAMPLE_SLOT_COUNT; ++s)
            if (slotSampleLength(s) == length) slot = s;
        slots.push_back(slot);
    }
    blocksSeen_ = count;
    return slots;
}
