#pragma once
// The stock exchange window: five shares with a price, a yearly dividend and the quantity held.
// The worth, the income, the saved game, the prize wheel and the misfortune roll read and change
// `prices` and `kolvo` from outside; the trade popup is built on top of these members.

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
class InputField;
}  // namespace engine

namespace kariera {

class UIMenuBirja : public engine::Component {
public:
    std::array<std::int32_t, 5> startPrices{40, 40, 40, 30, 40};
    /// One entry per row; the number of rows is its length.
    std::vector<std::string> names = std::vector<std::string>(5);
    std::array<std::int32_t, 5> prices{};
    std::array<std::int32_t, 5> dohodes{};
    std::array<std::int32_t, 5> kolvo{};

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    std::array<engine::Ref<engine::Text>, 4> CaptionRow{};  // CaptionRow1 ... CaptionRow4
    engine::Ref<engine::Text> LngBtnYes;
    engine::Ref<engine::Text> LngBtnNo;
    engine::Ref<engine::GameObject> PopupBuyWindow;
    engine::Ref<engine::Text> PopupBuyCaption;
    engine::Ref<engine::Text> PopupBuyText;
    engine::Ref<engine::Text> PopupBuyBottomText;
    engine::Ref<engine::InputField> PopupBuyInput;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> trimPopup;
    engine::Ref<engine::Text> trimCaptionText;
    engine::Ref<engine::Text> trimBodyText;
    std::array<engine::Ref<engine::Text>, 5> RowName{};
    std::array<engine::Ref<engine::Text>, 5> RowPrice{};
    std::array<engine::Ref<engine::Text>, 5> RowCount{};
    std::array<engine::Ref<engine::Button>, 5> RowButtonPlus{};
    std::array<engine::Ref<engine::Button>, 5> RowButtonMinus{};

    std::int32_t popupNRow = 0;
    std::int32_t popupCount = 0;
    bool popupBuy = false;
    std::int32_t max_buy_cnt = 0;
    std::int32_t max_buy_current = 0;
    bool inited = false;

    /// Fills the fixed labels and `names`.
    void Init();
    /// Redraws counts, prices, dividends and the status line.
    void RefreshUI();

    /// Number of rows the arrays can serve: the length of `names`, at most the arrays' size.
    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// Value of all shares held.
    [[nodiscard]] std::int32_t kapitall() const noexcept;
    /// This year's dividends on all shares held (may be negative).
    [[nodiscard]] std::int32_t allDohod() const noexcept;
};

}  // namespace kariera
