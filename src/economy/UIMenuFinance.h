#pragma once
// The finance window: the balance sheet (cash, shares, deposit, businesses, the year's income and
// expenses, the worth and a running credit) and the annual report that the year step opens. The
// report settles the year: paying takes the income in and the expenses out, lets the deposit earn
// and counts the credit down; refusing only takes the expenses out. Either way the prices are drawn
// anew and the game is saved. The window also pays money for a rewarded advert (once per opening)
// and a one-time bonus for opening the companion app's store page.

#include "core/YearTotals.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <array>
#include <cstdint>

namespace engine {
class Text;
class GameObject;
class Button;
}  // namespace engine

namespace kariera {

class UIMenuFinance : public engine::Component {
public:
    static constexpr const char* kGoldDollar = "<color=#FFCD00FF>$</color>";

    /// The advert button's attention animation: enabled or disabled by RefreshUI.
    engine::Ref<engine::Component> AdsBtnAnim;
    engine::Ref<engine::GameObject> AdsBtn;
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngFinWndOplatit;
    engine::Ref<engine::Text> LngBtnOplatit;
    engine::Ref<engine::Text> LngBtnKredNo;
    engine::Ref<engine::Text> LngBtnDrennick;
    engine::Ref<engine::Text> LngBtnAd;
    engine::Ref<engine::Text> RowAllKapital;
    bool drennickClicked = false;
    std::int32_t addMoney = 0;
    std::array<engine::Ref<engine::Text>, 6> RowName{};
    std::array<engine::Ref<engine::Text>, 6> RowValue{};
    engine::Ref<engine::Text> RowYear;
    engine::Ref<engine::Text> RowStatus;
    engine::Ref<engine::GameObject> PopupNewYear;
    engine::Ref<engine::Button> buttonExit;
    /// The report's figures beside its question: the expenses by kind, the deposit interest and what
    /// paying and refusing each leave.
    engine::Ref<engine::Text> ReportSalaries;
    engine::Ref<engine::Text> ReportUpkeep;
    engine::Ref<engine::Text> ReportInstalment;
    engine::Ref<engine::Text> ReportInterest;
    engine::Ref<engine::Text> ReportIfPay;
    engine::Ref<engine::Text> ReportIfRefuse;
    std::int32_t dohod = 0;
    std::int32_t rashod = 0;
    /// The parts `dohod` and `rashod` were added up from, at the same moment.
    YearTotals yearTotals;
    bool inited = false;
    LanguageFollower language;

    /// What settling the year does, from the income and expenses the report opened with and the
    /// cash as it stands. The report shows it and paying and refusing apply it, so both agree.
    struct YearSettlement {
        std::int64_t paying = 0;    // what paying moves into the cash (out of it when negative)
        std::int64_t refusing = 0;  // what refusing moves: the expenses
        std::int32_t cashAfterPaying = 0;
        std::int32_t cashAfterRefusing = 0;
        std::int32_t depositInterest = 0;  // added to the deposit by paying only
        std::int32_t refusalNotice = 0;    // the amount the refusal's notice quotes: half the expenses
        bool creditRunning = false;
        std::int32_t creditYearsAfterPaying = 0;  // paying counts a running credit down; refusing does not
    };
    [[nodiscard]] YearSettlement Settlement();

    /// Fills the fixed labels and hides the report popup.
    void Init();
    /// The fixed labels and the texts kept for the rows in the current language (run by Init and
    /// after every change of language).
    void ApplyLanguage();
    /// Recomputes the year's income, expenses and the advert reward and redraws every row.
    void RefreshUI();
    /// Opens the annual report over the finance window; true when the year counts as good.
    bool OpenGodovoyOtchet();
    /// The report's pay button: income in (the deposit interest stays in the deposit), expenses
    /// out, the verdict notices, the credit counted down, then the re-roll and the save.
    void OnButtonPopupOk();
    /// The report's refuse button: only the expenses are paid; a notice quotes half of them.
    void OnButtonPopupCansel();
    /// New share, business and staff prices, then the year's save.
    void RecalcNewYear();
    /// Back to the main screen; unlike the other windows this passes no game step.
    void OnButtonCloseMenu();
    /// Opens the companion app's store page and pays its bonus, once per run.
    void OnButtonDrennick();
    /// Asks for a rewarded advert and hides the advert button until the window next opens.
    void OnBntGetMoneyForADS();
    void OnADSSucces();
    void OnADSCances();

    /// The bonus for opening the companion app's store page.
    static constexpr std::int32_t kDrennickBonus = 8000;

protected:
    void OnEnable() override;

private:
    /// Fills the report's figures from Settlement().
    void ShowSettlement();
    /// Draws the six rows' values and the worth line from the cash, the holdings and the income and
    /// expenses of the last RefreshUI.
    void DrawBalance();
};

}  // namespace kariera
