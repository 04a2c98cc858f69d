// A trap strikes only a member who is not already afflicted; the disease trap is used up
// when it strikes, the poison trap stays for the next visit.
#include "traps.h"

#include "game_state.h"
#include "input_dispatch.h"
#include "message_screens.h"
#include "random.h"
#include "sound_effects.h"

namespace {
constexpr uint8_t TRAP_SOUND = 14;              // "R14.REV"
constexpr uint8_t SPEECH_FILE = 4;              // "R4.MES"
constexpr uint8_t POISON_SPEECH = 38;
constexpr uint8_t FIRST_DISEASE_SPEECH = 33;    // 33..37
constexpr int DISEASE_SPEECHES = 5;
}  // namespace

void springTrap(uint8_t kind, uint8_t member) {
    if (member >= PARTY_SIZE) return;
    PartyMember& m = partyMembers[member];
    if (kind == TRAP_POISON && m.poison == 0) {
        m.poison = 1;
        m.faceTimer = 1;
        playEventSound(TRAP_SOUND);
        showPartyMemberSpeech(SPEECH_FILE, POISON_SPEECH, member);
        afterModalScreen();
    } else if (kind == TRAP_DISEASE && m.disease == 0) {
        m.disease = 1;
        m.faceTimer = 1;
        const uint8_t record = uint8_t(FIRST_DISEASE_SPEECH + randomBelow(DISEASE_SPEECHES));
        playEventSound(TRAP_SOUND);
        showPartyMemberSpeech(SPEECH_FILE, record, member);
        afterModalScreen();
        levelMap[partyCell] = 0;
    }
}
