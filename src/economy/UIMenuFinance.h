#pragma once
// The finance window: the balance sheet (cash, shares, deposit, businesses, the year's income and
// expenses, the worth and a running credit) and the annual report that the year step opens. The
// report settles the year: paying takes the income in and the expenses out, lets the deposit earn
// and counts the credit down; refusing only takes the expenses out. Either way the prices are drawn
// anew and the game is saved. The window also pays money for a rewarded advert (once per opening)
// and a one-time bonus for opening the companion app's store page.

#include "engine/Component.h"
#include "engine/Object.h"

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
    std::int32_t dohod = 0;
    std::int32_t rashod = 0;
    bool inited = false;

    /// Fills the fixed labels and hides the report popup.
    void Init();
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
};

}  // namespace kariera
