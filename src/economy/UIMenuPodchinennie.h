#pragma once
// The subordinates window: five hirelings with a yearly salary. Salaries are rolled by difficulty at
// the window's start step and again by every annual settlement (`RefreshPrice`); until the first
// roll of a run they are 0. One yes/no popup hires for an advance of a fifth of the salary (a hire
// beyond the cash costs a fine of half the salary) or fires for a severance of half the salary,
// paid whatever the cash. The expenses read `AllRashod()`, the misfortune roll reads the employment
// flags 0 to 3, and the saved game stores all six flags.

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

class UIMenuPodchinennie : public engine::Component {
public:
    /// Hiring pays a fifth of the salary at once, as an advance.
    static constexpr std::int32_t kAdvanceDivisor = 5;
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
    /// The sheet the rows' Info buttons open, and its text.
    engine::Ref<engine::GameObject> InfoSheetWindow;
    engine::Ref<engine::Text> InfoSheetText;
    engine::Ref<engine::Text> PopupBuyText;
    std::vector<engine::Ref<engine::GameObject>> Row;
    std::vector<engine::Ref<engine::Text>> RowName;
    std::vector<engine::Ref<engine::Text>> RowPrice;
    /// The caption of each button is the text label inside it.
    std::vector<engine::Ref<engine::Button>> RowButton;
    std::vector<engine::Ref<engine::GameObject>> RowCheck;
    std::int32_t popupNRow = 0;
    /// The cash the salaries' colours were last set for.
    std::int32_t cuedCash = 0;
    /// Whether the salaries have been drawn in this run (before that they are 0).
    bool pricesDrawn = false;
    /// The advance of the last hire popup opened: a fifth of that salary.
    std::int32_t popupAvance = 0;

    /// Does nothing: the rows keep what the last refresh of the rows wrote.
    void RefreshUI() noexcept {}
    /// Rolls the salaries one by one (s + R(0, s/4) + s/2 x (difficulty - 1)), then refreshes the rows.
    void RefreshPrice();
    /// Writes names, salaries, employment marks and button captions into the rows.
    void Refresh();
    /// Draws the salary of each hireling in the warning colour when the advance is above the cash.
    void MarkPrices();

    /// The button of `row`: opens the hire or fire popup for it.
    void OnButtonNanyatUvolit(int row);
    /// Fires the popup's subordinate, or hires when the cash covers the advance; otherwise fines half the salary.
    void OnButtonPopupOk();
    void OnButtonPopupCansel();
    /// One game step passes, then the main window returns.
    void OnButtonCloseMenu();
    /// The Info button of `row`: opens the sheet of that subordinate.
    void OnButtonInfo(int row);

    /// The yearly wage of `row` while hired.
    [[nodiscard]] std::int32_t WageOf(std::size_t row) const noexcept;
    /// The figures of `row`'s info sheet.
    [[nodiscard]] InfoSheet::Facts InfoFacts(std::size_t row) const;

    [[nodiscard]] std::size_t rowCount() const noexcept;
    /// What firing costs, whatever the cash: half the salary.
    [[nodiscard]] static std::int32_t Severance(std::int32_t salary) noexcept;
    /// The fine for hiring without the advance in cash: half the salary.
    [[nodiscard]] static std::int32_t HireFine(std::int32_t salary) noexcept;
    /// Sum of the salaries of the employed subordinates (flag 5 never counts).
    [[nodiscard]] std::int32_t AllRashod() const noexcept;

    LanguageFollower language;
    /// The fixed labels and the texts kept for the rows in the current language (run when the window
    /// starts and after every change of language).
    void ApplyLanguage();

protected:
    /// Fills the texts and names, rolls the salaries and refreshes the rows.
    void Start() override;
    /// Marks the salaries again when the cash has changed.
    void Update() override;

private:
    void ShowPopup(bool show);
};

}  // namespace kariera
