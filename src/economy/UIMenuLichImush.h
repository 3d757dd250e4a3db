#pragma once
// The personal property window: six things the player can own, from the cheapest roof to the plane.
// The start step fills the texts and rolls the prices by difficulty (only once a run: no annual
// settlement re-rolls them); one yes/no popup buys an item at its current price or sells it back at
// the same price, and buying beyond the cash costs a fine of half the price. The worth and the
// expenses read `kapitall()` and `AllRashod()`, the misfortune roll reads the ownership flags
// `checks`, the saved game stores them and the prize wheel sets them and calls `Refresh()`.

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
    /// The caption of each button is the text label inside it.
    std::vector<engine::Ref<engine::Button>> RowButton;
    std::vector<engine::Ref<engine::GameObject>> RowCheck;
    /// The sheet the rows' Info buttons open, and its text.
    engine::Ref<engine::GameObject> InfoSheetWindow;
    engine::Ref<engine::Text> InfoSheetText;
    std::int32_t popupNRow = 0;
    /// Whether the prices have been drawn in this run (before that they are the defaults).
    bool pricesDrawn = false;
    /// The cash the prices' colours were last set for.
    std::int32_t cuedCash = 0;

    /// Does nothing: the rows keep what the last refresh of the rows wrote.
    void RefreshUI() noexcept {}
    /// Rolls the prices item by item (s + R(0, s/4) + s/2 x (difficulty - 1)), then refreshes the rows.
    void RefreshPrice();
    /// Writes names, prices, ownership marks and button captions into the rows.
    void Refresh();
    /// Draws each price to buy in the warning colour when it is above the cash.
    void MarkPrices();

    /// The button of `row`: opens the buy or sell popup for it.
    void OnButtonBuySell(int row);
    /// Sells the popup's item, or buys it when the cash covers the price; otherwise fines half the price.
    void OnButtonPopupOk();
    void OnButtonPopupCansel();
    /// One game step passes, then the main window returns.
    void OnButtonCloseMenu();
    /// The Info button of `row`: opens the sheet of that item.
    void OnButtonInfo(int row);

    /// The yearly upkeep of item `row` once owned: `ProcObslujivanie` per whole hundred of its price,
    /// in 64 bits.
    [[nodiscard]] std::int64_t UpkeepOf(std::size_t row) const noexcept;
    /// The figures of item `row`'s info sheet.
    [[nodiscard]] InfoSheet::Facts InfoFacts(std::size_t row) const;

    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// The fine for buying an item beyond the cash: half its price.
    [[nodiscard]] static std::int32_t PurchaseFine(std::int32_t price) noexcept;
    /// Total current price of the owned items.
    [[nodiscard]] std::int32_t kapitall() const noexcept;
    /// Yearly upkeep of the owned items: `ProcObslujivanie` per whole hundred of each price.
    [[nodiscard]] std::int32_t AllRashod() const noexcept;

    LanguageFollower language;
    /// The fixed labels and the texts kept for the rows in the current language (run when the window
    /// starts and after every change of language).
    void ApplyLanguage();

protected:
    /// Fills the texts and names, rolls the prices and refreshes the rows.
    void Start() override;
    /// Marks the prices again when the cash has changed.
    void Update() override;

private:
    void ShowPopup(bool show);
};

}  // namespace kariera
