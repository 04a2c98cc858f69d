// The roll and the name entry. The roll's corrections run in order, so the two that test
// magic energy see it after a weak body has already raised it by 10.
#include "member_edits.h"

#include <cstring>

#include "font.h"
#include "messages.h"
#include "party_file.h"
#include "prefilled_input.h"

namespace {

constexpr char NAME_PROMPT[] = "NEUER NAME ?";
constexpr int16_t NAME_PROMPT_X = 40;
constexpr int16_t NAME_PROMPT_Y = 158;
constexpr uint8_t NAME_PROMPT_COLOUR = 22;
constexpr int16_t NAME_INPUT_RIGHT = 120;   // the typed text ends here
constexpr uint8_t NAME_INPUT_ROW = 170;

}  // namespace

RollDraw rollDraw = randomBelow;

void rollMember(uint8_t member) {
    PartyMember& m = partyMembers[member];
    const int16_t a = rollDraw(HIT_POINTS_ROLL_SPAN);   // drawn first
    const int16_t b = rollDraw(MAGIC_ENERGY_ROLL_SPAN);
    m.maxHitPoints = int16_t(a + ROLL_BASE);
    m.maxMagicEnergy = int16_t(b + ROLL_BASE);
    if (m.maxHitPoints < 40) m.maxMagicEnergy = int16_t(m.maxMagicEnergy + 10);
    if (m.maxMagicEnergy > 80) m.maxHitPoints = int16_t(m.maxHitPoints - 10);
    if (m.maxMagicEnergy < 50) m.maxHitPoints = int16_t(m.maxHitPoints + 15);
}

void enterMemberName(uint8_t member) {
    std::memcpy(inputPrompt, NAME_PROMPT, sizeof NAME_PROMPT);
    drawText(0, inputPrompt, NAME_PROMPT_X, NAME_PROMPT_Y, NAME_PROMPT_COLOUR, -1);
    // Prompt row 0: the line draws no prompt of its own. messageLines[0] is left as the
    // last entry made it, so the line offers the name typed last, for any member.
    inputLinePrefilled(NAME_INPUT_RIGHT, NAME_INPUT_ROW, NAME_INPUT_LENGTH, 0, 0);
    const size_t length = strnlen(messageLines[0], NAME_INPUT_LENGTH + 1);
    if (length < NAME_MIN_LENGTH || length > NAME_INPUT_LENGTH) return;
    std::memcpy(partyMembers[member].name, messageLines[0], length + 1);
}
