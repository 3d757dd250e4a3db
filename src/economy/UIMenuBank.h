#pragma once
// The bank window: the player's deposit and at most one credit. The deposit earns vklad_proc percent
// on each whole hundred at every paid settlement; the credit is paid out at once and paid back in
// equal yearly instalments carrying 5 percent per year of term. One popup serves deposit and
// withdrawal, another the credit. Asking for more than one has costs a fine taken from the cash.
// The year-end totals read the bank before its window was ever opened, so every operation they use
// fills the fixed texts first (Init).

#include "core/Wallet.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Text;
class GameObject;
class InputField;
}  // namespace engine

namespace kariera {

class UIMenuBank : public engine::Component {
public:
    std::array<std::string, 5> names{};
    Holding vklad;  // changed only through Wallet, as is kredit_money
    std::int32_t vklad_proc = 12;
    Holding kredit_money;
    std::int32_t kredit_year = 0;
    std::int32_t kredit_proc = 0;
    std::int32_t kredit_money_in_year = 0;

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> LngPanel2;
    engine::Ref<engine::Text> LngBtnVkladYes;
    engine::Ref<engine::Text> LngBtnVkladNo;
    engine::Ref<engine::Text> LngBtnKredYes;
    engine::Ref<engine::Text> LngBtnKredNo;
    engine::Ref<engine::Text> LngInputVkladHolder;
    engine::Ref<engine::Text> LngInputKredHolder;
    engine::Ref<engine::Text> LngWndKreditSumm;
    engine::Ref<engine::Text> LngWndKreditSrok;
    std::array<engine::Ref<engine::Text>, 5> textButton{};  // textButton00 ... textButton04
    engine::Ref<engine::Text> textVklad;
    /// This year's deposit interest, under the deposit line (empty without a deposit).
    engine::Ref<engine::Text> textInterest;
    /// The running credit: amount, years left and yearly instalment, on a panel hidden while none runs.
    engine::Ref<engine::Text> textKredit;
    engine::Ref<engine::GameObject> KreditPanel;
    /// On the credit's panel: that asking for another only brings a notice.
    engine::Ref<engine::Text> textKreditCue;
    engine::Ref<engine::GameObject> PopupVkladWindow;
    engine::Ref<engine::Text> PopupVkladTextCaption;
    engine::Ref<engine::Text> PopupVkladTextContent;
    engine::Ref<engine::Text> PopupVkladTextBottom;
    engine::Ref<engine::InputField> PopupVkladInput;
    /// Under the popup's text: what Yes does with the typed amount when it only costs a fine.
    engine::Ref<engine::Text> PopupVkladCue;
    engine::Ref<engine::GameObject> PopupKreditWindow;
    engine::Ref<engine::Text> PopupKreditTextCaption;
    engine::Ref<engine::Text> PopupKreditTextContent;
    engine::Ref<engine::Text> PopupKreditTextBottom;
    engine::Ref<engine::InputField> PopupKreditInput;
    engine::Ref<engine::InputField> PopupKreditYear;

    std::int32_t popupType = 0;
    std::uint32_t popupCount = 0;
    bool inited = false;
    LanguageFollower language;

    /// Fills the fixed labels and `names`, and keeps them in the current language.
    void Init();
    /// The fixed labels and `names` in the current language.
    void ApplyLanguage();
    /// Redraws the deposit line, its interest and the credit line.
    void RefreshUI();

    /// The insurance button: only forgets the popup kind.
    void OnButtonZastrah();
    /// Open the shared popup as a deposit (prefilled with half the cash) or a withdrawal (with the
    /// whole deposit).
    void OnButtonVklad();
    void OnButtonSnjat();
    /// Confirms the shared popup: moves the typed amount, or takes the fine for asking too much.
    void OnButtonPopupVkladOk();
    void OnButtonPopupVkladCansel();
    /// Redraws the popup's cue for the amount typed.
    void OnVkladInputChange();
    /// Opens the credit popup, or only a notice while a credit runs.
    void OnButtonKredit();
    /// Recomputes the instalment shown while the player types the amount or the term.
    void OnChangeKreditValue();
    /// Pays out the typed credit when the amount is at least 1 and the term 1 to 5 years.
    void OnButtonPopupKreditOk();
    void OnButtonPopupKreditCansel();
    /// One game step passes, then the main screen returns.
    void OnButtonCloseMenu();

    /// The interest `percent` pays on each whole hundred of `deposit`, in 64 bits.
    [[nodiscard]] static std::int64_t Interest(std::int32_t deposit, std::int32_t percent) noexcept;
    /// The fine for asking to deposit more than the cash: half the amount asked for.
    [[nodiscard]] static std::int32_t DepositFine(std::uint32_t asked) noexcept;
    /// The fine for asking to withdraw more than the deposit: half the deposit.
    [[nodiscard]] static std::int32_t WithdrawalFine(std::int32_t deposit) noexcept;
    /// The credit the popup suggests: the cash plus (5 - 2 x difficulty) times the worth, held to
    /// the 32-bit range.
    [[nodiscard]] static std::int32_t CreditSuggestion(std::int32_t cash, std::int32_t difficulty,
                                                       std::int32_t worth) noexcept;

    /// This year's deposit interest: each whole hundred earns `vklad_proc`.
    [[nodiscard]] std::int32_t allDohod();
    /// Adds this year's interest to the deposit.
    void godDohodAdd();
    /// This year's credit instalment while a credit runs, else 0.
    [[nodiscard]] std::int32_t AllRashod();

protected:
    void Start() override;
};

}  // namespace kariera
