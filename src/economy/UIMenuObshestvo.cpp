/*
 * Runs the election side of the game: it works out a campaign cost and a winning chance from cash,
 * capital and status, shows them, and settles one attempt. RefreshUI stores both figures in `k`
 * and `p`, and the election button later charges and rolls against those stored figures, so
 * RefreshUI has to run first. Update watches the cash between refreshes and recolours the cost
 * without recomputing it.
 */
#include "economy/UIMenuObshestvo.h"

#include "core/GamePlay.h"
#include "economy/CashCue.h"
#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "services/Localization.h"

#include <algorithm>

namespace kariera {

void UIMenuObshestvo::Start() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
}

// Covers only texts without figures; the caption and the lines with year, status and amounts are
// written by RefreshUI.
void UIMenuObshestvo::ApplyLanguage() {
    SetLabel(RowName[0], "ObshNal");
    SetLabel(RowName[1], "ObshKompOb");
    SetLabel(RowName[2], "ObshShansUspeha");
    SetLabel(textViboryUch, "ObshBtnUchastvovat");
    SetLabel(LngbuttonExit, "BtnToOffice");
}

// Each whole `step` of capital adds 10 points to a base of 5, and a higher status makes the step
// larger. At status 0 a capital of 29999 gives 2 * 10 + 5 = 25.
std::int32_t UIMenuObshestvo::WinChance(std::int32_t statusId, std::int32_t capital) {
    const std::int32_t n = statusId + 1;
    const std::int32_t step = 10000 * n;
    // A stored status of -1 (or one whose product wraps to 0) would divide by zero: no points then.
    std::int32_t chance = (step != 0 ? capital / step : 0) * 10 + 5;
    // Great wealth is replaced by a drawn value: at status 0, capital 60000 gives 65, above the
    // limit of 60, so the chance becomes 90 plus the draw.
    if (chance > 10 * n + 50) chance = 100 - 10 * n + engine::Random::Range(0, 15);
    // Negative capital can push the sum below 1, and a result of 100 or more is lowered by a draw.
    if (chance < 1) {
        chance = 1;
    } else if (chance >= 100) {
        chance = chance - engine::Random::Range(10, 20);
    }
    return chance;
}

// Cash 3000 and capital 9000 give 200 + 3000 = 3200. Negative cash counts as none, and negative
// capital cannot take the cost below 0.
std::int32_t UIMenuObshestvo::CampaignCost(std::int32_t money, std::int32_t capital) noexcept {
    const std::int32_t a = money > 0 ? money / 15 : 0;
    return std::max<std::int32_t>(0, a + capital / 3);
}

std::int32_t UIMenuObshestvo::CampaignFine(std::int32_t cost) noexcept { return cost / 2; }

void UIMenuObshestvo::RefreshUI() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    SetLabel(CaptionText, "ObshCaption");
    if (RowYear) RowYear->SetText(services::FormatPattern(Localize("FinanceYear"), {std::to_string(gp->currentYear)}));
    if (RowStatus) {
        RowStatus->SetText(services::FormatPattern(Localize("FinanceStatus"),
                                                   {gp->GetStatusNameCurrent(), std::to_string(gp->currentVozrast)}));
    }
    if (RowVibory) {
        RowVibory->SetText(services::FormatPattern(Localize("ObshViboryText"), {gp->StatusName(gp->statusId + 1)}));
    }
    // Kept because WinChance may draw at random: a second call could differ from the percentage on
    // screen.
    p = WinChance(gp->statusId, gp->CalcAllPrice());
    const std::string gold = UIMenuFinance::kGoldDollar;
    if (RowValue[0]) RowValue[0]->SetText(gold + GamePlay::DrawMoney(gp->money));
    k = CampaignCost(gp->money, gp->CalcAllPrice());
    if (RowValue[1]) RowValue[1]->SetText(gold + GamePlay::DrawMoney(k));
    MarkCost();
    if (RowValue[2]) RowValue[2]->SetText(std::to_string(p) + " %");
    viboriYest = gp->currentYear % 2 == 0;
    SetLabel(textUpButtonVibory, viboriYest ? "ObshViboryNarodnoe" : "ObshViboryNeProhodat");
    if (ButtonVibory) ButtonVibory->SetInteractable(viboriYest);
}

// Remembers the cash it used, so Update can skip frames in which nothing changed.
void UIMenuObshestvo::MarkCost() {
    const GamePlay* gp = GamePlay::Instance();
    cuedCash = gp ? gp->money : 0;
    CashCue::Mark(RowValue[1].get(), k, cuedCash);
}

void UIMenuObshestvo::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (gp && gp->money != cuedCash) MarkCost();
}

void UIMenuObshestvo::OnButtonUchastvovat() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    if (gp->money < k) {
        // Short of the cost: a fine of half of it, and the button stays as it was.
        const std::int32_t fine = CampaignFine(k);
        Wallet::Take(gp->money, fine);
        gp->RecordEvent({.kind = "fine", .amount = fine});
        gp->OpenNoMoneyWindow(fine);
        return;
    }
    // Paid before the roll, so a lost election costs as much as a won one.
    Wallet::Take(gp->money, k);
    std::int32_t r = engine::Random::Range(1, 101);
    if (gp->statusId >= gp->max_statusId) r = 101;  // nothing is left to win at the top
    if (ButtonVibory) ButtonVibory->SetInteractable(false);
    // A chance of 35 wins on rolls 1 to 35.
    if (r > p) {
        gp->RecordEvent({.kind = "election_lost", .amount = k});
        gp->OpenViboryBadWindow();
        return;
    }
    // Raised before the event is recorded, so the event carries the new status.
    gp->statusId += 1;
    gp->RecordEvent({.kind = "election_won", .item = gp->statusId, .amount = k});
    gp->OpenViboryOkWindow();
    if (gp->statusId >= gp->max_statusId && wndWin) wndWin->SetActive(true);
}

void UIMenuObshestvo::OnButtonCloseMenu() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
