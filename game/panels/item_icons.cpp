// Icon i lies in page 10 + i / 32, in two rows of sixteen 20 x 20 cells, one pixel in.
#include "item_icons.h"

#include "ems_slots.h"
#include "ems_store.h"

int16_t itemIconSourceX = 0;
int16_t itemIconSourceY = 0;

namespace {
constexpr int ICONS_PER_PAGE = ITEM_ICONS_PER_SLOT, ICONS_PER_ROW = 16;
constexpr int16_t CELL_SIZE = 20;
}  // namespace

bool selectItemIcon(int16_t icon) {
    if (icon < 0 || icon >= ITEM_ICON_COUNT) return false;
    mapEmsPage(uint8_t(FIRST_ITEM_ICON_SLOT + icon / ICONS_PER_PAGE), EMS_LOAD_PAGE);
    itemIconSourceX = int16_t(CELL_SIZE * (icon % ICONS_PER_ROW) + 1);
    itemIconSourceY = int16_t(CELL_SIZE * (icon % ICONS_PER_PAGE / ICONS_PER_ROW) + 1);
    return true;
}

// Cut at the edges: the store's copy would run a row past the right edge into the next.
void drawItemIcon(int16_t icon, ScreenBufferId buffer, int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT || !selectItemIcon(icon)) return;
    const int16_t width = x + ITEM_ICON_SIZE > SCREEN_WIDTH ? int16_t(SCREEN_WIDTH - x) : ITEM_ICON_SIZE;
    const int16_t height = y + ITEM_ICON_SIZE > SCREEN_HEIGHT ? int16_t(SCREEN_HEIGHT - y) : ITEM_ICON_SIZE;
    copyEmsRectTransparent(EMS_LOAD_PAGE, itemIconSourceX, itemIconSourceY, width, height, buffer, x, y);
}
