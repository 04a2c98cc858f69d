// Looks item names up in the one table of names.
#include "item_catalogue.h"

#include <iterator>

#include "art/item_icon_table.h"

namespace dungeon {

static_assert(std::size(ITEM_NAMES) <= 100, "RGEG.DAT holds 100 names");
// The keys are painted in this order from the icon pictures' first key on.
static_assert(icon::IRON_KEY == item_icon::FIRST_KEY && icon::SKULL_KEY == item_icon::FIRST_KEY + item_icon::KEY_COUNT - 1);

int itemNameIndex(const std::string& name) {
    if (name.empty()) return -1;
    for (size_t k = 0; k < std::size(ITEM_NAMES); ++k)
        if (name == ITEM_NAMES[k]) return int(k);
    return -1;
}

}  // namespace dungeon
