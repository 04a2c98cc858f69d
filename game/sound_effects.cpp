// Sound effects. A slot plays only what its file put there: a missing or short file
// leaves it silent, and nothing is played through a card that did not start, whose
// driver would wait forever for a DSP that never answered.
#include "sound_effects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dos.h"
#include "ems_store.h"
#include "game_state.h"
#include "messages.h"
#include "sample_driver.h"
#include "sound_effect_layout.h"
#include "sound_settings_layout.h"

// Loads sound files into EMS pages and plays them through one shared buffer. Loading records how
// many bytes of a slot may be played, and 0 there is what keeps a slot silent. Playing copies the
// slot's page into samplePlayBuffer and hands it to the driver with the slot's length and rate.
// Nothing sounds until initSoundEffects has read the settings and setupDigitalSound has started
// the card. The length and rate tables share one index, the slot number less FIRST_SAMPLE_SLOT.
uint16_t sampleLengths[SAMPLE_SLOT_COUNT];
const uint16_t sampleRates[SAMPLE_SLOT_COUNT] = {11000, 11000, 11000, 14000, 11000, 11000, 8000, 8000, 11000, 11000};
int16_t soundCardType = 0;
int16_t digitalInitResult = DIGITAL_NOT_INITIALISED;

namespace {

constexpr uint16_t SOUND_EFFECT_HEADER = SOUND_EFFECT_HEADER_SIZE;   // skipped, never interpreted
constexpr uint16_t UNPLAYED_TAIL = SOUND_EFFECT_UNPLAYED;
constexpr uint16_t DIGITAL_READY = 0;
constexpr int SAMPLE_FILES_IN_ORDER = 8;       // "RPG1.REV" .. "RPG8.REV" into 24..31

// Both must hold: a card was detected and its start returned 0. Before setup neither does.
bool cardReady() { return soundCardType != 0 && digitalInitResult == DIGITAL_READY; }

int16_t readWord(DosFile* file, int16_t fallback) {
    uint8_t bytes[2];
    if (dosRead(file, bytes, 2) != 2) return fallback;
    // The low byte comes first: bytes 220, 0 give 220. A file that ends early leaves the caller's
    // default in force.
    return int16_t(uint16_t(bytes[0] | bytes[1] << 8));
}

// Reads a ".REV" file without its header into `target`; the bytes to play, 0 when the
// file is missing or holds no playable sample.
uint16_t readSoundEffect(const char* fileName, uint8_t* target) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return 0;
    // The limit covers header and samples together, so the read below cannot run past one EMS
    // page.
    const long length = std::clamp(dosFileLength(file), 0L, long(EMS_PIECE_SIZE));
    uint16_t played = 0;
    if (length > SOUND_EFFECT_HEADER + UNPLAYED_TAIL) {
        uint8_t header[SOUND_EFFECT_HEADER];
        const size_t got = dosRead(file, header, SOUND_EFFECT_HEADER);
        // The header is read only to move past it; if it comes up short, nothing is played.
        const size_t samples = got == SOUND_EFFECT_HEADER ? dosRead(file, target, size_t(length) - got) : 0;
        // The tail is read into target but not counted. The test also keeps the unsigned
        // subtraction from wrapping when the read falls short.
        if (samples > UNPLAYED_TAIL) played = uint16_t(samples - UNPLAYED_TAIL);
    }
    dosClose(file);
    return played;
}

}  // namespace

void initSoundEffects() {
    soundEnabled = 0;
    int16_t enabled = 0, irq = 7, portCode = 220;
    if (!dosFileExists(SOUND_SETTINGS_FILE)) return;
    DosFile* file = dosOpen(SOUND_SETTINGS_FILE, DosOpenMode::Read);
    if (!file) return;
    // The words are read in file order: enabled, IRQ, port. A file holding only the word 1 turns
    // sound on with IRQ 7 and port 220.
    enabled = readWord(file, enabled);
    irq = readWord(file, irq);
    portCode = readWord(file, portCode);
    dosClose(file);
    if (enabled != 1) return;
    // This stays 1 even when no card answers; cardReady then blocks the playing.
    soundEnabled = 1;
    setupDigitalSound(portCode, irq);
}

void setupDigitalSound(int16_t portCode, int16_t irq) {
    // The code is the hexadecimal port written in decimal digits, so 220 stands for 0x220 and
    // cannot be used as a number directly. An unknown code falls back to 0x220.
    switch (portCode) {
        case 210: sbBasePort = 0x210; break;
        case 230: sbBasePort = 0x230; break;
        case 240: sbBasePort = 0x240; break;
        case 250: sbBasePort = 0x250; break;
        case 260: sbBasePort = 0x260; break;
        default: sbBasePort = 0x220; break;
    }
    sbIrq = uint8_t(irq & 0xFF);
    soundCardType = int16_t(detectSoundCard());
    digitalInitResult = int16_t(initDigitalSound());
}

bool loadSoundEffect(uint8_t slot, uint8_t physical, const char* fileName) {
    // The page is mapped first, so the file is read straight into EMS memory through the physical
    // window.
    mapEmsPage(slot, physical);
    const uint16_t played = readSoundEffect(fileName, memoryAt(FarPtr{physicalPageSegment(physical), 0}));
    const bool loaded = played > 0;
    // A failed load stores 0 here, since the slot's old sample may already be partly overwritten.
    if (slot >= FIRST_SAMPLE_SLOT && slot < FIRST_SAMPLE_SLOT + SAMPLE_SLOT_COUNT)
        sampleLengths[slot - FIRST_SAMPLE_SLOT] = played;
    return loaded;
}

// Bypasses EMS and takes an index from 0, not a slot number. The sample lasts only until
// playSoundEffect copies another page over the same buffer.
void loadSoundEffectDirect(uint8_t sampleIndex, const char* fileName) {
    const uint16_t played = readSoundEffect(fileName, memoryAt(samplePlayBuffer));
    if (sampleIndex < SAMPLE_SLOT_COUNT) sampleLengths[sampleIndex] = played;
}

void playSoundEffect(uint8_t slot) {
    if (soundEnabled == 0 || !cardReady()) return;
    if (slot < FIRST_SAMPLE_SLOT || slot >= FIRST_SAMPLE_SLOT + SAMPLE_SLOT_COUNT) return;
    const uint8_t index = uint8_t(slot - FIRST_SAMPLE_SLOT);
    // The running sample is stopped before its buffer is overwritten. As this precedes the length
    // check, asking for a silent slot also cuts off the current sound.
    if (sampleBusy) stopSample();
    if (sampleLengths[index] == 0) return;
    copyEmsPageOut(slot, EMS_LOAD_PAGE, samplePlayBuffer);
    playSample(samplePlayBuffer, sampleLengths[index], sampleRates[index]);
}

void playEventSound(uint8_t n) {
    // A failed swap leaves the slot silent under the old number: that sample is read again.
    const bool slotSilent = sampleLengths[EVENT_SOUND_SLOT - FIRST_SAMPLE_SLOT] == 0;
    // Repeating the same number plays from EMS without touching the disk.
    if (loadedEventSound != n || slotSilent) {
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "R%u.REV", unsigned(n));
        if (loadSoundEffect(EVENT_SOUND_SLOT, EMS_LOAD_PAGE, messageLines[0])) loadedEventSound = n;
    }
    playSoundEffect(EVENT_SOUND_SLOT);
}

void loadResidentSamples() {
    for (int n = 1; n <= SAMPLE_FILES_IN_ORDER; ++n) {
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RPG%d.REV", n);
        // RPG1.REV goes to slot 24 and RPG8.REV to slot 31. Each name is built in messageLines[0],
        // whose old text is lost.
        loadSoundEffect(uint8_t(FIRST_SAMPLE_SLOT + n - 1), EMS_LOAD_PAGE, messageLines[0]);
    }
    loadSoundEffect(LOCK_SOUND_SLOT, EMS_LOAD_PAGE, "RPG9.REV");
    loadSoundEffect(EVENT_SOUND_SLOT, EMS_LOAD_PAGE, "R0.REV");
    // Matches R0.REV above. If that load failed, the slot's zero length still makes playEventSound
    // read the file again.
    loadedEventSound = 0;
}

void shutdownSoundEffects() {
    if (cardReady()) shutdownDigitalSound();
}
