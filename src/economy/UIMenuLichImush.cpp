#include "economy/UIMenuLichImush.h"

#include <algorithm>

namespace kariera {

std::size_t UIMenuLichImush::rowCount() const noexcept { return std::min(names.size(), prices.size()); }

std::int32_t UIMenuLichImush::kapitall() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (checks[i]) total += prices[i];
    }
    return total;
}

std::int32_t UIMenuLichImush::AllRashod() const noexcept {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < rowCount(); ++i) {
        if (checks[i]) total += ProcObslujivanie * (prices[i] / 100);
    }
    return total;
}

}  // namespace kariera
