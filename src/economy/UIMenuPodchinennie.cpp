#include "economy/UIMenuPodchinennie.h"

#include <algorithm>

namespace kariera {

std::size_t UIMenuPodchinennie::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

std::int32_t UIMenuPodchinennie::AllRashod() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (checks[i]) total += prices[i];
    }
    return total;
}

}  // namespace kariera
