// Looks item names up in the one table of names.
#include "item_catalogue.h"

#include <iterator>

namespace dungeon {

static_assert(std::size(ITEM_NAMES) <= 100, "RGEG.DAT holds 100 names");

int itemNameIndex(const std::string& name) {
    if (name.empty()) return -1;
    for (size_t k = 0; k < std::size(ITEM_NAMES); ++k)
        if (name == ITEM_NAMES[k]) return int(k);
    return -1;
}

}  // namespace dungeon
