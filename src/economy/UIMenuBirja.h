#pragma once
// The stock exchange window: five shares with a price, a yearly dividend and the quantity held.
// Once a trading year (its start step and every annual settlement) RefreshPrice moves each price by
// a random step, draws the dividends and resets the status-dependent purchase allowance. One popup
// buys or sells whole shares of a row; each row trades once a year, a large trade moves the price
// against the player and a purchase beyond the cash costs a fine. The worth, the income, the saved
// game, the prize wheel and the misfortune roll read and change `prices` and `kolvo` from outside
// (`kolvo` through Wallet).

#include "core/Wallet.h"
#include "economy/InfoSheet.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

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
    std::array<Holding, 5> kolvo{};  // changed only through Wallet

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    std::array<engine::Ref<engine::Text>, 4> CaptionRow{};  // CaptionRow1 ... CaptionRow4
    engine::Ref<engine::Text> LngBtnYes;
    engine::Ref<engine::Text> LngBtnNo;
    engine::Ref<engine::GameObject> PopupBuyWindow;
    /// The sheet the rows' Info buttons open, and its text.
    engine::Ref<engine::GameObject> InfoSheetWindow;
    engine::Ref<engine::Text> InfoSheetText;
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
    /// The cash the prices' colours were last set for.
    std::int32_t cuedCash = 0;
    std::int32_t max_buy_cnt = 0;
    std::int32_t max_buy_current = 0;
    bool inited = false;
    LanguageFollower language;

    /// Fills the fixed labels and `names`.
    void Init();
    /// The fixed labels and the texts kept for the rows in the current language (run by Init and
    /// after every change of language).
    void ApplyLanguage();
    /// Opens a new trading year: every price moves once, new dividends, rows tradable again and the
    /// allowance of the current status.
    void RefreshPrice();
    /// Redraws counts, prices, dividends and the status line.
    void RefreshUI();
    /// Draws each share price in the warning colour when one share is above the cash.
    void MarkPrices();

    /// The buy and sell buttons of `row`: open the trade popup with a suggested count.
    void OnButtonPlus(int row);
    void OnButtonMinus(int row);
    /// Reads the popup's count and redraws the cost line; a text that is not a number changes nothing.
    void OnInputChange();
    void OnButtonPopupOk();
    void OnButtonPopupCansel();
    /// One game step passes, then the main window returns.
    void OnButtonCloseMenu();
    /// The Info button of `row`: opens the sheet of that share.
    void OnButtonInfo(int row);

    /// The value of the shares of `row` held, in 64 bits.
    [[nodiscard]] std::int64_t HoldingValue(std::size_t row) const noexcept;
    /// This year's dividends on the shares of `row` held, in 64 bits.
    [[nodiscard]] std::int64_t DividendsOf(std::size_t row) const noexcept;
    /// The figures of `row`'s info sheet.
    [[nodiscard]] InfoSheet::Facts InfoFacts(std::size_t row) const;

    /// This year's purchase allowance at `status`.
    [[nodiscard]] static std::int32_t AllowanceOf(std::int32_t status) noexcept;
    /// What `count` shares at `price` cost or pay, in 64 bits.
    [[nodiscard]] static std::int64_t TradeValue(std::int32_t count, std::int32_t price) noexcept;
    /// The fine for a purchase of `cost` beyond the cash: half the cost, at most a third of the
    /// worth, at least 200.
    [[nodiscard]] static std::int32_t PurchaseFine(std::int64_t cost, std::int32_t worth) noexcept;
    /// A purchase of more shares than this at `status` lowers the price.
    [[nodiscard]] static std::int32_t BuyThresholdOf(std::int32_t status) noexcept;
    /// A sale of more shares than this at `status` raises the price.
    [[nodiscard]] static std::int32_t SellThresholdOf(std::int32_t status) noexcept;

    /// Number of rows the arrays can serve: the length of `names`, at most the arrays' size.
    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// Value of all shares held.
    [[nodiscard]] std::int32_t kapitall() const noexcept;
    /// This year's dividends on all shares held (may be negative).
    [[nodiscard]] std::int32_t allDohod() const noexcept;

protected:
    /// Shows the names, sets every price to its start price and opens the first trading year.
    void Start() override;
    /// Marks the prices again when the cash has changed.
    void Update() override;

private:
    /// Whether `row` is a row of the window.
    [[nodiscard]] bool IsRow(std::int32_t row) const noexcept;
    void SetRowTradable(std::size_t row, bool tradable);
    void ShowPopup(bool show);
};

}  // namespace kariera
