#include "navigation/UIMainMenu.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <string>

namespace kariera {

void UIMainMenu::Awake() {
    // Decided when the office is first shown, not at its start step a frame later: in that frame
    // the button would load an empty store.
    if (!services::SettingsStore::Instance().HasKey("gp_money") && BtnContinueGameObj) {
        BtnContinueGameObj->SetInteractable(false);
    }
}

void UIMainMenu::Start() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
}

void UIMainMenu::ApplyLanguage() {
    RefreshUI();
    if (BtnContinueGame) BtnContinueGame->SetText(Localize("GameContinue"));
    if (BtnNewGame) BtnNewGame->SetText(Localize("GameNew"));
}

void UIMainMenu::RefreshUI() {
    if (CaptionText) CaptionText->SetText(Localize("OficeCaption"));
    for (std::size_t i = 0; i < Btn.size(); ++i) {
        const std::string number = std::to_string(i + 1);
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
    if (gp) gp->GameLoad();
    if (NewGamePanel) NewGamePanel->SetActive(false);
    if (gp) gp->save_enabled = true;
    if (gp) gp->TellIfUnsaved();
}

void UIMainMenu::GameNew() {
    const services::SettingsStore& store = services::SettingsStore::Instance();
    if (!store.HasKey("gp_money") || !ConfirmNewPopup) {
        GameNewConfirmed();
        return;
    }
    // Read from the store, not from memory: the game in memory is the new one.
    const GamePlay* gp = GamePlay::Instance();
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
    if (gp) gp->GameDelete();
    if (NewGamePanel) NewGamePanel->SetActive(false);
    if (gp) gp->save_enabled = true;
    if (gp) gp->TellIfUnsaved();
}

}  // namespace kariera
