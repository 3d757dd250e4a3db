#pragma once
// The businesses window: row 0 is a job that pays a salary while the player works, rows 1 to 5
// businesses bought and sold at their current price. RefreshPrice draws prices and incomes (by
// difficulty) at the window's start step and at every annual settlement; one confirmation popup
// starts or quits the job and buys or sells a business, and buying beyond the cash costs a fine.
// The worth and the income read `kapitall()` and `allDohod()`; the saved game stores `checks`.

#include "economy/InfoSheet.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
class GameObject;
class Button;
}  // namespace engine

namespace kariera {

class UIMenuBuisnes : public engine::Component {
public:
    std::array<std::int32_t, 6> startPrices{0, 3500, 12000, 55000, 110000, 300000};
    std::array<std::int32_t, 6> startDohod{400, 550, 2500, 8000, 17000, 38000};
    /// One entry per row; the number of rows is its length.
    std::vector<std::string> names = std::vector<std::string>(6);
    std::array<std::int32_t, 6> prices{};
    std::array<std::int32_t, 6> dohodes{};
    std::array<bool, 6> checks{};
    std::string lng_BtnBuy;
    std::string lng_BtnSell;
    std::string lng_BtnRabotat;
    std::string lng_BtnNeRabotat;
    std::string lng_buisenes_rabotat;
    std::string lng_buisenes_uvolitsa;
    std::string lng_buisenes_kupit;
    std::string lng_buisenes_prodat;
    std::string lng_buisenes_dohod_plus;
    std::string lng_buisenes_dohod_minus;

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> CaptionRow1;
    engine::Ref<engine::Text> LngBtnYes;
    engine::Ref<engine::Text> LngBtnNo;
    engine::Ref<engine::GameObject> PopupBuyWindow;
    /// The sheet the rows' Info buttons open, and its text.
    engine::Ref<engine::GameObject> InfoSheetWindow;
    engine::Ref<engine::Text> InfoSheetText;
    engine::Ref<engine::Text> PopupBuyText;
    std::array<engine::Ref<engine::Text>, 6> RowName{};
    std::array<engine::Ref<engine::Text>, 6> RowPrice{};
    std::array<engine::Ref<engine::Button>, 6> RowButton{};
    std::array<engine::Ref<engine::GameObject>, 6> RowCheck{};
    bool inited = false;
    LanguageFollower language;
    std::int32_t popupNRow = 0;
    std::int32_t popupAvance = 0;
    /// The cash the prices' colours were last set for.
    std::int32_t cuedCash = 0;

    /// Fills the fixed labels, the `lng_` strings and `names`.
    void Init();
    /// The fixed labels and the texts kept for the rows in the current language (run by Init and
    /// after every change of language).
    void ApplyLanguage();
    /// Draws this year's prices and incomes; the job's salary is never negative.
    void RefreshPrice();
    /// Redraws names with incomes, prices, marks and button captions.
    void RefreshUI();
    /// Draws the price of each business not owned in the warning colour when it is above the cash.
    void MarkPrices();

    /// The button of `row`: opens the confirmation popup for it.
    void OnButtonSelectedRow(int row);
    void OnButtonPopupOk();
    void OnButtonPopupCansel();
    /// One game step passes, then the main window returns.
    void OnButtonCloseMenu();
    /// The Info button of `row`: opens the sheet of that business (or of the job).
    void OnButtonInfo(int row);

    /// What row `row` counts in the worth while owned: its price; the job counts nothing.
    [[nodiscard]] std::int32_t WorthOf(std::size_t row) const noexcept;
    /// The lowest and the highest income the yearly draw can give row `row` at `difficulty`.
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> IncomeRange(std::size_t row, std::int32_t difficulty) const;
    /// The figures of `row`'s info sheet.
    [[nodiscard]] InfoSheet::Facts InfoFacts(std::size_t row) const;

    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// The fine for buying a business (or starting the job) beyond the cash: half its price, 100 for
    /// a price of 0 or 1.
    [[nodiscard]] static std::int32_t PurchaseFine(std::int32_t price) noexcept;
    /// Total price of the owned businesses (rows 1 to 5; the job never counts).
    [[nodiscard]] std::int32_t kapitall() const noexcept;
    /// This year's income of all owned rows, the salary included (may be negative).
    [[nodiscard]] std::int32_t allDohod() const noexcept;

protected:
    /// The first draw of prices and incomes.
    void Start() override;
    /// Marks the prices again when the cash has changed.
    void Update() override;

private:
    void ShowPopup(bool show);
};

}  // namespace kariera
