// Lays the item icons into their three sheets: each icon painted by its group, given its
// contour, and set one pixel in from its cell's corner so the cell's ring stays clear.
#include "item_icons.h"

#include "icon_pen.h"
#include "item_icon_table.h"

Canvas paintItemIcon(int n) {
    IconPen k;
    if (n > 0 && (paintFoodAndDrinkIcon(n, k) || paintArmsIcon(n, k) || paintTrinketIcon(n, k))) k.contour();
    return k.c;
}

Canvas paintItemIconSheet(int page) {
    using namespace item_icon;
    Canvas sheet;
    for (int i = 0; i < PER_PAGE; ++i) {
        const int x = CELL * (i % CELLS_PER_ROW) + 1, y = CELL * (i / CELLS_PER_ROW) + 1;
        blit(sheet, paintItemIcon(PER_PAGE * page + i), x, y, false);
    }
    return sheet;
}
