#pragma once
// The personal property window: six things the player can own. The worth and the expenses read
// `kapitall()` and `AllRashod()`, the misfortune roll reads the ownership flags `checks`, the saved
// game stores them; the buy/sell popup and the price roll are built on top of these members.

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
class GameObject;
class Button;
}  // namespace engine

namespace kariera {

class UIMenuLichImush : public engine::Component {
public:
    std::array<std::int32_t, 6> startPrices{120, 500, 2000, 17000, 34000, 310000};
    std::int32_t ProcObslujivanie = 45;
    /// One entry per item; every loop over items runs over its length.
    std::vector<std::string> names = std::vector<std::string>(6);
    std::array<std::int32_t, 6> prices{129, 547, 1839, 16900, 32244, 319815};
    std::array<bool, 6> checks{};
    std::string textBtnSell;
    std::string textBtnBuy;

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> LngBtnYes;
    engine::Ref<engine::Text> LngBtnNo;
    engine::Ref<engine::GameObject> PopupBuyWindow;
    engine::Ref<engine::Text> PopupBuyText;
    std::vector<engine::Ref<engine::GameObject>> Row;
    std::vector<engine::Ref<engine::Text>> RowName;
    std::vector<engine::Ref<engine::Text>> RowPrice;
    std::vector<engine::Ref<engine::Button>> RowButton;
    std::vector<engine::Ref<engine::GameObject>> RowCheck;
    std::int32_t popupNRow = 0;

    /// Does nothing: the rows keep what the last refresh of the rows wrote.
    void RefreshUI() noexcept {}

    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// Total current price of the owned items.
    [[nodiscard]] std::int32_t kapitall() const noexcept;
    /// Yearly upkeep of the owned items: `ProcObslujivanie` per whole hundred of each price.
    [[nodiscard]] std::int32_t AllRashod() const noexcept;
};

}  // namespace kariera
