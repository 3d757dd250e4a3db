#include "navigation/StartGameMenu.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <string>

namespace kariera {

void StartGameMenu::RefreshUI() {
    SetLabel(CaptionText, "IntroCaption");
    SetLabel(MainText, "IntroText");
    SetLabel(BtnGoText, "BtnGo");
    SetLabel(TextStep1, "IntroText1");
    SetLabel(TextStep2, "IntroText2");
    SetLabel(TextStep3, "IntroText3");
    SetLabel(TextStep4, "IntroText4");
    SetLabel(LngTextNewGame, "Game.New");
    SetLabel(LngTextContinue, "Game.Continue");
    GamePlay* gp = GamePlay::Instance();
    const bool stored = gp && gp->GameLoadExist();
    const bool offer = gp && !stored && OfferedBackup().has_value();
    if (offer) {
        if (!restorePanel_ && restorePanelTemplate) {
            restorePanel_ = engine::Instantiate(restorePanelTemplate, &gameObject());
        }
        (void)gp->GetStatusNameCurrent();  // the status names in the current language
        const services::BackupCopy& copy = *offered_;
        if (RestoreText) {
            RestoreText->SetText(services::FormatPattern(Localize("Backup.Offer"),
                                                         {std::to_string(copy.year), gp->StatusName(copy.status)}));
        }
    }
    Show(panelNewGame, !stored && !offer);
    Show(panelLoadGame, stored);
    Show(restorePanel_, offer);
}

const std::optional<services::BackupCopy>& StartGameMenu::OfferedBackup() {
    if (!offerLookedFor_) {
        offerLookedFor_ = true;
        const services::SettingsStore& store = services::SettingsStore::Instance();
        offered_ = services::StoreBackups::Of(store).Unfinished(store);
    }
    return offered_;
}

void StartGameMenu::OnEnable() { RefreshUI(); }

void StartGameMenu::OnButtonIntroNewGame() {
    offered_.reset();  // declined: a new life it is
    Show(panelNewGame, true);
    Show(panelLoadGame, false);
    Show(restorePanel_, false);
}

void StartGameMenu::OnButtonStartGame() {
    if (GamePlay* gp = GamePlay::Instance()) (void)gp->GetStatusNameCurrent();  // fills the six names
    gameObject().SetActive(false);
    Show(VozrastMenu, true);
}

void StartGameMenu::OnButtonRestoreBackup() {
    GamePlay* gp = GamePlay::Instance();
    const bool restored = offered_ && services::StoreBackups::Restore(*offered_, services::SettingsStore::Instance());
    offered_.reset();
    if (!restored) {
        RefreshUI();
        if (gp) gp->OpenNotice(Localize("Backup.RestoreFailed"));
        return;
    }
    Show(restorePanel_, false);
    OnButtonContinueGame();
}

void StartGameMenu::OnButtonContinueGame() {
    if (GamePlay* gp = GamePlay::Instance()) gp->GameLoad();
    WinControl::ShowPanelTop(true);
    WinControl::ShowPanelBottom(true);
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
