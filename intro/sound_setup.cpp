// The set-up screen's marks and hit areas as fixed tables: the picture carries every
// label and box, so the program only underlines the current values and maps a click
// position to a value. Values the tables do not know are shown without a mark and kept.
#include "sound_setup.h"

#include "click_areas.h"
#include "line_drawing.h"
#include "mouse.h"
#include "sound_settings.h"

namespace {

constexpr uint8_t SOUND_MARK_COLOUR = 255;
constexpr uint8_t CHOICE_MARK_COLOUR = 192;
constexpr int16_t SOUND_MARK_Y = 99;
constexpr int16_t PORT_MARK_Y = 122;
constexpr int16_t IRQ_MARK_Y = 143;

// A value's underline, or a span of a row's x range that picks a value; x bounds inclusive.
struct Span {
    int16_t value;
    int16_t x0, x1;
};

constexpr int PORT_CHOICES = 6;
constexpr int IRQ_CHOICES = 4;

constexpr Span PORT_MARKS[PORT_CHOICES] = {
    {.value = 210, .x0 = 77, .x1 = 97},   {.value = 220, .x0 = 107, .x1 = 128},
    {.value = 230, .x0 = 138, .x1 = 159}, {.value = 240, .x0 = 170, .x1 = 189},
    {.value = 250, .x0 = 199, .x1 = 220}, {.value = 260, .x0 = 230, .x1 = 251},
};
constexpr Span IRQ_MARKS[IRQ_CHOICES] = {
    {.value = 2, .x0 = 66, .x1 = 102},
    {.value = 3, .x0 = 117, .x1 = 151},
    {.value = 5, .x0 = 167, .x1 = 203},
    {.value = 7, .x0 = 220, .x1 = 255},
};
constexpr Span SOUND_ON_MARK = {.value = 1, .x0 = 49, .x1 = 153};
constexpr Span SOUND_OFF_MARK = {.value = 0, .x0 = 168, .x1 = 272};

constexpr Span PORT_PICKS[PORT_CHOICES] = {
    {.value = 210, .x0 = 59, .x1 = 100},  {.value = 220, .x0 = 101, .x1 = 132},
    {.value = 230, .x0 = 133, .x1 = 163}, {.value = 240, .x0 = 164, .x1 = 194},
    {.value = 250, .x0 = 195, .x1 = 224}, {.value = 260, .x0 = 225, .x1 = 265},
};
constexpr Span IRQ_PICKS[IRQ_CHOICES] = {
    {.value = 2, .x0 = 59, .x1 = 106},
    {.value = 3, .x0 = 107, .x1 = 155},
    {.value = 5, .x0 = 156, .x1 = 208},
    {.value = 7, .x0 = 209, .x1 = 265},
};

enum class SetupArea : uint8_t { SoundOn, SoundOff, PortRow, IrqRow, ExitBox };

struct AreaBox {
    SetupArea target;
    ClickArea area;   // inclusive bounds
};

constexpr int SETUP_AREAS = 5;
// Tested in this order; the first that holds the click acts.
constexpr AreaBox SETUP_AREA_BOXES[SETUP_AREAS] = {
    {.target = SetupArea::SoundOn, .area = {.x0 = 50, .x1 = 152, .y0 = 67, .y1 = 95}},
    {.target = SetupArea::SoundOff, .area = {.x0 = 169, .x1 = 271, .y0 = 67, .y1 = 95}},
    {.target = SetupArea::PortRow, .area = {.x0 = 59, .x1 = 265, .y0 = 107, .y1 = 123}},
    {.target = SetupArea::IrqRow, .area = {.x0 = 59, .x1 = 265, .y0 = 128, .y1 = 144}},
    {.target = SetupArea::ExitBox, .area = {.x0 = 122, .x1 = 193, .y0 = 152, .y1 = 168}},
};

void underline(const Span& mark, int16_t y, uint8_t colour, ScreenBufferId buffer) {
    drawLine(mark.x0, y, mark.x1, y, colour, FarPtr{bufferSegment(buffer), 0});
}

template <int N>
void underlineValue(const Span (&marks)[N], int16_t value, int16_t y, ScreenBufferId buffer) {
    for (const Span& mark : marks)
        if (mark.value == value) underline(mark, y, CHOICE_MARK_COLOUR, buffer);
}

template <int N>
void pickByX(const Span (&picks)[N], int16_t x, int16_t& field) {
    for (const Span& pick : picks)
        if (x >= pick.x0 && x <= pick.x1) {
            field = pick.value;
            return;
        }
}

}  // namespace

void drawSoundSetupMarks(ScreenBufferId buffer) {
    underline(soundSettings.soundEnabled == 1 ? SOUND_ON_MARK : SOUND_OFF_MARK, SOUND_MARK_Y, SOUND_MARK_COLOUR,
              buffer);
    underlineValue(PORT_MARKS, soundSettings.portCode, PORT_MARK_Y, buffer);
    underlineValue(IRQ_MARKS, soundSettings.irq, IRQ_MARK_Y, buffer);
}

uint8_t applySoundSetupClick(int16_t x, int16_t y) {
    const AreaBox* box = clickedEntry(SETUP_AREA_BOXES, x, y);
    if (!box) return 0;
    switch (box->target) {
    case SetupArea::SoundOn: soundSettings.soundEnabled = 1; break;
    case SetupArea::SoundOff: soundSettings.soundEnabled = 0; break;
    case SetupArea::PortRow: pickByX(PORT_PICKS, x, soundSettings.portCode); break;
    case SetupArea::IrqRow: pickByX(IRQ_PICKS, x, soundSettings.irq); break;
    case SetupArea::ExitBox: return 1;
    }
    return 0;
}

void runSoundSetupScreen() {
    for (;;) {
        copyBuffer(1, 5);
        drawSoundSetupMarks(5);
        copyBuffer(5, 0);
        showMouse();
        waitForClick();   // any button; the keyboard is not read
        hideMouse();
        if (applySoundSetupClick(mouseX, mouseY)) {
            writeSoundSettings();
            return;
        }
    }
}
