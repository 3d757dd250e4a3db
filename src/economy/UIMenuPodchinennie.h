#pragma once
// The subordinates window: five hirelings with a yearly salary. The expenses read `AllRashod()`,
// the misfortune roll reads the employment flags 0 to 3, the saved game stores all six flags; the
// hire/fire popup and the salary roll are built on top of these members.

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

class UIMenuPodchinennie : public engine::Component {
public:
    std::array<std::int32_t, 5> startPrices{3000, 2700, 14000, 10000, 28000};
    /// One entry per subordinate; every loop runs over its length.
    std::vector<std::string> names = std::vector<std::string>(5);
    std::array<std::int32_t, 5> prices{};
    /// Entries 0 to 4 belong to the rows; entry 5 has no row but is stored.
    std::array<bool, 6> checks{};
    std::string textBtnNanyat;
    std::string textBtnUvolit;

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> CaptionRow1;
    engine::Ref<engine::Text> CaptionRow2;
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
    std::int32_t popupAvance = 0;

    /// Does nothing: the rows keep what the last refresh of the rows wrote.
    void RefreshUI() noexcept {}

    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// Sum of the salaries of the employed subordinates (flag 5 never counts).
    [[nodiscard]] std::int32_t AllRashod() const noexcept;
};

}  // namespace kariera
