#include "navigation/UIMainMenu.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/LocalizedText.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <string>

namespace kariera {

void UIMainMenu::Awake() {
    // Decided when the office is first shown, not at its start step a frame later: in that frame
    // the button would load an empty store.
    firstLife_ = !services::SettingsStore::Instance().HasKey("gp_money");
    if (!firstLife_) return;
    // A label that keeps itself translated follows the first life's caption too.
    if (auto* keyed = BtnNewGame ? BtnNewGame->gameObject().GetComponent<LocalizedText>() : nullptr) {
        keyed->localizedKey = NewGameKey();
    }
    if (!BtnContinueGameObj) return;
    BtnContinueGameObj->SetInteractable(false);
    // Nothing to continue: the new life is offered alone, where the continue button would be.
    engine::GameObject& resume = BtnContinueGameObj->gameObject();
    resume.SetActive(false);
    engine::GameObject* fresh = BtnNewGame ? BtnNewGame->gameObject().parent() : nullptr;
    if (!fresh) return;
    // The card then closes up over the row the new-game button left.
    const float gap = resume.transform().anchoredPosition().y - fresh->transform().anchoredPosition().y;
    fresh->transform().SetAnchoredPosition(resume.transform().anchoredPosition());
    if (engine::GameObject* card = fresh->parent(); card && card == resume.parent() && gap > 0.0f) {
        const engine::Vector2 size = card->transform().sizeDelta();
        card->transform().SetSizeDelta({size.x, size.y - gap});
    }
}

void UIMainMenu::Start() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
}

void UIMainMenu::ApplyLanguage() {
    RefreshUI();
    if (BtnContinueGame) BtnContinueGame->SetText(Localize("GameContinue"));
    if (BtnNewGame) BtnNewGame->SetText(Localize(NewGameKey()));
}

void UIMainMenu::RefreshUI() {
    if (CaptionText) CaptionText->SetText(Localize("OficeCaption"));
    for (std::size_t i = 0; i < Btn.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Numbers start at 1 and are padded to two digits: index 0 reads "OficeBtn01", index 11
        // reads "OficeBtn12".
        if (Btn[i]) Btn[i]->SetText(Localize("OficeBtn" + std::string(number.size() < 2 ? "0" : "") + number));
    }
    if (BtnNext) BtnNext->SetText(Localize("OficeBtnNext"));
}

void UIMainMenu::OnButtonFinance() { WinControl::OpenMenuFinance(&gameObject()); }
void UIMainMenu::OnButtonObshestvo() { WinControl::OpenMenuObshestvo(&gameObject()); }
void UIMainMenu::OnButtonLichImush() { WinControl::OpenMenuLichImush(&gameObject()); }
void UIMainMenu::OnButtonPodchinennie() { WinControl::OpenMenuPodchinennie(&gameObject()); }
void UIMainMenu::OnButtonBuisnes() { WinControl::OpenMenuBuisnes(&gameObject()); }
void UIMainMenu::OnButtonBirja() { WinControl::OpenMenuBirja(&gameObject()); }
void UIMainMenu::OnButtonBank() { WinControl::OpenMenuBank(&gameObject()); }

void UIMainMenu::OnButtonWait() {
    if (GamePlay* gp = GamePlay::Instance()) gp->NextProgress();
}

void UIMainMenu::OnButtonPrizmashine() {
    if (GamePlay* gp = GamePlay::Instance()) gp->OpenPrizeMashine();
}

void UIMainMenu::GameContinue() {
    GamePlay* gp = GamePlay::Instance();
    // Loading comes before save_enabled is set, so saving is not switched on while the game in
    // memory is still the one from before the load.
    if (gp) gp->GameLoad();
    if (NewGamePanel) NewGamePanel->SetActive(false);
    if (gp) gp->save_enabled = true;
    if (gp) gp->TellIfUnsaved();
}

void UIMainMenu::GameNew() {
    const services::SettingsStore& store = services::SettingsStore::Instance();
    // With nothing stored there is nothing to ask about; a scene without the popup also goes
    // straight on.
    if (!store.HasKey("gp_money") || !ConfirmNewPopup) {
        GameNewConfirmed();
        return;
    }
    // Read from the store, not from memory: the game in memory is the new one.
    const GamePlay* gp = GamePlay::Instance();
    // Without a GamePlay the question is still asked, with an empty status.
    std::string status = gp ? gp->StatusName(store.GetInt("gp_statusId")) : std::string();
    if (ConfirmNewText) {
        ConfirmNewText->SetText(services::FormatPattern(
            Localize("GameNewConfirm"), {std::to_string(store.GetInt("gp_currentYear")), std::move(status)}));
    }
    ConfirmNewPopup->SetActive(true);
}

void UIMainMenu::GameNewCancelled() {
    if (ConfirmNewPopup) ConfirmNewPopup->SetActive(false);
}

void UIMainMenu::GameNewConfirmed() {
    if (ConfirmNewPopup) ConfirmNewPopup->SetActive(false);
    GamePlay* gp = GamePlay::Instance();
    const services::SettingsStore& store = services::SettingsStore::Instance();
    // A start over that did not commit leaves the life before whole in the store: this one is
    // played unsaved rather than mixed into it.
    const bool deleted = !gp || gp->GameDelete() || store.keepsNothing();
    if (NewGamePanel) NewGamePanel->SetActive(false);
    if (gp) gp->save_enabled = deleted;
    if (gp && !deleted) gp->OpenNotice(Localize("Save.StartOverFailed"));
    if (gp) gp->TellIfUnsaved();
}

}  // namespace kariera
