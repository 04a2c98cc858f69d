// A machine with the EMS store ready and a synthetic kit in every source the view draws
// from: striped wall kits whose colours say where each pixel came from, a flat
// background, monster frames coloured by size, set and frame, and sprite pages in EMS.
// Maps are built by hand around the party; renders can be saved as contact sheets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "screen_image.h"

// Colours of the synthetic kit.
constexpr uint8_t BACKGROUND = 252;
constexpr uint8_t COMPASS_COLOUR = 250;
constexpr uint8_t FLOOR_COLOUR = 243;
constexpr uint8_t MONSTER_STRIPE = 254;
uint8_t kitColour(int buffer, int x, int y);   // buffers 1 and 2, never 0
uint8_t monsterColour(int size, int set, int frame);
uint8_t spriteColour(uint8_t emsSlot, int sprite);
uint8_t projectileColour(uint8_t emsSlot);

constexpr int16_t PARTY_CELL = 338;   // row 11, column 8: every slot stays on the map

class ViewTest : public MachineTest {
protected:
    void SetUp() override;

    // The map is floor everywhere; these put a value, a monster or items into the cell of
    // a view slot for the party's place and facing as set.
    static void place(uint8_t facing, int16_t cell = PARTY_CELL);
    static int16_t slotCell(int slot);
    static void clearPlace();   // floor everywhere, no monsters, items or projectiles
    static void setSlot(int slot, uint8_t value);
    static void monsterAt(int slot, int16_t record, int16_t frame = 0, int16_t spriteSet = 0, int16_t ranged = 0);
    static void itemsAt(int slot);
    static void projectileAt(int k, int slot, int16_t type);

    // computeViewCells, then drawDungeonView without a jitter roll; the result is buffer 5.
    static std::vector<uint8_t> render();
};

const uint8_t* plane(int buffer);
std::vector<uint8_t> planeCopy(int buffer);
std::vector<uint8_t> screenCopy();

// The rectangle (x, y, w, h) of buffer `buffer` equals the rectangle at (sx, sy) of `source`.
::testing::AssertionResult sameRect(const std::vector<uint8_t>& view, int x, int y, int w, int h,
                                    const uint8_t* source, int sx, int sy);

// The compass and view area of a render (208 x 120 from the top-left corner) side by side
// with others, `columns` to a row, in the kit's palette.
ScreenImage contactSheet(const std::vector<std::vector<uint8_t>>& renders, int columns);
std::string goldenPath(const std::string& name);
