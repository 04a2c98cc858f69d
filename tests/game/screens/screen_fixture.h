// What the screens' tests share: a machine with the EMS store ready and the game state
// fresh, a directory of the test's own for the pictures it builds, writers of the small
// raw and coded pictures, and a scripted mouse that can also take looks at the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "screen_buffers.h"
#include "work_dir.h"

constexpr uint8_t TICK_COLOUR = 3;   // buffer 5 after the stand-in world tick
constexpr uint8_t KIT1_COLOUR = 61, KIT2_COLOUR = 62, MONSTER_COLOUR = 77;
extern int worldTicks;
// Counts the world's ticks and paints buffer 5 after each (the fixture installs it).
void watchWorldTicks();

using Plane = std::vector<uint8_t>;   // 320 x 200 colour indices

// A picture under construction: rectangles of colour on a background.
struct Picture {
    explicit Picture(uint8_t background = 0) : pixels(SCREEN_BYTES, background) {}
    Picture& fill(int x, int y, int w, int h, uint8_t colour);
    Plane pixels;
};

void writeRawPicture(const std::string& name, const Picture& picture);
// A run-length coded rectangle (".QXB") of w x h taken from the picture's top left.
void writeCodedRect(const std::string& name, const Picture& picture, int w, int h);
// A full coded picture with a palette (".QXP").
void writeCodedPicture(const std::string& name, const Picture& picture);
// A picture bank of `pictures`, each behind a palette.
void writePictureBank(const std::string& name, const std::vector<Picture>& pictures);
// A message file of one-line records ('*' ends a line, '#' the record, '|' continues).
void writeMessageFile(const std::string& name, const std::vector<std::string>& records);

// Runs `screen` while the script's input arrives (times from now). `snap NAME` lines
// copy the screen into looks[NAME]. False when the script and a grace time ran out first.
bool runScripted(const std::string& script, const std::function<void()>& screen,
                 std::map<std::string, Plane>* looks = nullptr);
// The mouse at (x, y) with a button down before a screen opens, as the click that
// opened it leaves it.
void holdButtonBefore(int x, int y, uint16_t button);

uint8_t pixel(const Plane& plane, int x, int y);
uint8_t pixel(ScreenBufferId buffer, int x, int y);
// True when every pixel of the rectangle in the buffer has the colour.
bool filled(ScreenBufferId buffer, int x, int y, int w, int h, uint8_t colour);
Plane planeOf(ScreenBufferId buffer);
// The text typed in `colour` on the row from y, wherever it starts ("" for none).
std::string textOnRow(const Plane& plane, int y, uint8_t colour);

class ScreenTest : public MachineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The level's kits and monster picture, which the screens load back when they end.
    void writeLevelPictures();
    // The 11 x 10 arrow at (0, 190) of buffer 2.
    void drawArrowIntoKit();

    std::unique_ptr<WorkDir> dir_;
};
