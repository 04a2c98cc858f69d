// The options box: its picture stays coded in buffer 5 and is decoded onto the screen at
// every redraw, with the two switch states written over it; the fields are tested in
// a fixed order with inclusive bounds, the first match acting.
#include "options_box.h"

#include <cstdio>
#include <cstring>

#include "click_areas.h"
#include "file_dialog.h"
#include "font.h"
#include "game_state.h"
#include "levels.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "pictures.h"
#include "save_game.h"
#include "screen_buffers.h"

namespace {

constexpr ScreenBufferId BOX_DATA = 5;
constexpr ScreenBufferId SCREEN = 0;
constexpr int16_t RIGHT_BUTTON = 2;
constexpr uint8_t STATE_COLOUR = 10;
constexpr int16_t OFF_X = 155, ON_X = 158;   // "AUS" and "AN" end near the same place
constexpr int16_t MUSIC_Y = 41, SOUND_Y = 66;

enum class OptionsField : uint8_t { Music, Sound, Quit, Load, Save, NewGame, Close, None };

// Bounds inclusive.
struct FieldBox {
    OptionsField field;
    ClickArea area;
};
constexpr FieldBox OPTIONS_FIELDS[] = {
    {OptionsField::Music, {109, 196, 38, 55}},  {OptionsField::Sound, {109, 196, 63, 80}},
    {OptionsField::Quit, {109, 196, 94, 108}},  {OptionsField::Load, {11, 99, 38, 55}},
    {OptionsField::Save, {11, 99, 63, 80}},     {OptionsField::NewGame, {11, 99, 15, 29}},
    {OptionsField::Close, {11, 99, 94, 106}},
};
static_assert(sizeof OPTIONS_FIELDS / sizeof OPTIONS_FIELDS[0] == size_t(OptionsField::None));

OptionsField fieldAt(int16_t x, int16_t y) {
    const FieldBox* box = clickedEntry(OPTIONS_FIELDS, x, y);
    return box ? box->field : OptionsField::None;
}

void drawSwitch(uint8_t on, int16_t y) {
    if (on == 0)
        drawText(SCREEN, "AUS", OFF_X, y, STATE_COLOUR, -1);
    else
        drawText(SCREEN, "AN", ON_X, y, STATE_COLOUR, -1);
}

void drawOptionsBox() {
    decodePcxRect(BOX_DATA, SCREEN, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
    drawSwitch(soundEnabled, SOUND_Y);
    drawSwitch(musicEnabled, MUSIC_Y);
}

// The dialog, then the level's kits back into buffers 1 and 2 (the dialog and its input
// line drew there). The chosen name is kept aside first: the kit loader builds its file
// names in messageLines[0]. True when a name was chosen.
bool chooseFile(uint8_t mode, char (&name)[MESSAGE_LINE_SIZE], int16_t& result) {
    result = fileDialog(mode, dataFileNames[SAVE_PATTERN]);
    hideMouse();
    std::memcpy(name, messageLines[0], MESSAGE_LINE_SIZE);
    name[MESSAGE_LINE_SIZE - 1] = '\0';
    loadLevelWallKits(3);
    return result >= 1;
}

void loadChosenGame() {
    char name[MESSAGE_LINE_SIZE];
    int16_t result = 0;
    if (!chooseFile(FILE_DIALOG_LOAD, name, result)) return;
    // A refused file leaves the game as it was, its song playing on.
    if (!loadGame(name)) return;
    loadLevelDecorKit();
    playLevelMusic();
}

void saveChosenGame() {
    char name[MESSAGE_LINE_SIZE];
    int16_t result = 0;
    if (!chooseFile(FILE_DIALOG_SAVE, name, result)) return;
    // A typed name comes without extension; a listed one carries its own.
    if (result == FILE_DIALOG_CHOSEN) {
        const std::size_t length = std::strlen(name);
        std::snprintf(name + length, sizeof name - length, "%s", dataFileNames[SAVE_EXTENSION]);
    }
    saveGame(name);
}

}  // namespace

ScreenExit runOptionsBox() {
    loadPcxData(BOX_DATA, OPTIONS_BOX_PICTURE);
    for (;;) {
        drawOptionsBox();
        showMouse();
        waitForClick();
        hideMouse();
        if (mouseButtons == RIGHT_BUTTON) return ScreenExit::BackToGame;
        switch (fieldAt(mouseX, mouseY)) {
        case OptionsField::Music: toggleMusic(currentSong); break;
        case OptionsField::Sound: soundEnabled = soundEnabled == 1 ? 0 : 1; break;
        case OptionsField::Quit: return ScreenExit::Quit;
        case OptionsField::Load: loadChosenGame(); return ScreenExit::BackToGame;
        case OptionsField::Save: saveChosenGame(); return ScreenExit::BackToGame;
        case OptionsField::NewGame: return ScreenExit::NewGame;
        case OptionsField::Close: return ScreenExit::BackToGame;
        case OptionsField::None: break;
        }
    }
}
