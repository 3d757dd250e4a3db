/*
 * Decides which of three panels the start menu opens with (continue, restore a backup or new game)
 * and carries out the choice. Each showing runs RefreshUI, which asks OfferedBackup for the
 * backups; that search runs once and fills both the offer and the list of earlier lives drawn
 * afterwards. Both restore buttons meet in RestoreAndContinue, which first copies the backup into
 * the settings store and then takes the same path as the continue button, so a restored life is
 * loaded like a stored one.
 */
#include "navigation/StartGameMenu.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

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
    // Called on its own line and not inside the condition below: the call also fills pastLives_,
    // which RefreshPastLives reads. Behind a short-circuiting && it would be skipped whenever a
    // game is stored, and the earlier lives would be missing.
    const bool offerable = OfferedBackup().has_value();  // looks for the earlier lives too
    const bool offer = gp && !stored && offerable;
    if (offer) {
        // The panel is made once and kept for later refreshes. This has to come before RestoreText
        // is used, because building the panel is what sets that label.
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
    // One of the three panels is chosen, since an offer requires that no game is stored. Without a
    // GamePlay both flags are false and the new-game panel is shown.
    Show(panelNewGame, !stored && !offer);
    Show(panelLoadGame, stored);
    Show(restorePanel_, offer);
    RefreshPastLives();
}

void StartGameMenu::RefreshPastLives() {
    if (pastLives_.empty()) {
        Show(pastLivesPanel_, false);
        return;
    }
    if (!pastLivesPanel_ && pastLivesTemplate) pastLivesPanel_ = engine::Instantiate(pastLivesTemplate, &gameObject());
    Show(pastLivesPanel_, true);
    GamePlay* gp = GamePlay::Instance();
    if (gp) (void)gp->GetStatusNameCurrent();  // the status names in the current language
    for (std::size_t row = 0; row < kPastLifeRows; ++row) {
        // With two earlier lives, rows 0 and 1 are filled and rows 2 to 5 are hidden.
        const bool used = row < pastLives_.size();
        Show(RowPastLife[row], used);
        if (!used || !RowPastLifeText[row]) continue;
        const services::BackupCopy& copy = pastLives_[row];
        const std::string status = gp ? gp->StatusName(copy.status) : std::string();
        // The worth may be absent from a backup; such a row uses a pattern with only the year and
        // status, so the optional is never read empty.
        RowPastLifeText[row]->SetText(
            copy.worth
                ? services::FormatPattern(Localize("Backup.PastLife"),
                                          {std::to_string(copy.year), status, GamePlay::DrawMoney(*copy.worth)})
                : services::FormatPattern(Localize("Backup.PastLifeNoWorth"), {std::to_string(copy.year), status}));
    }
}

void StartGameMenu::OnButtonPastLives() { Show(PastLivesList, true); }

void StartGameMenu::OnButtonPastLivesBack() { Show(PastLivesList, false); }

void StartGameMenu::OnButtonRestorePastLife(std::size_t row) {
    // A row without a life behind it does nothing.
    if (row >= pastLives_.size()) return;
    const services::BackupCopy copy = pastLives_[row];
    auto& store = services::SettingsStore::Instance();
    GamePlay* gp = GamePlay::Instance();
    // The game stored now becomes an earlier life: its year is copied first, or nothing is replaced.
    if (store.HasKey("gp_money") && !services::StoreBackups::Of(store).Write(store, store.GetInt("gp_currentYear"))) {
        // The list is still open here, as it is hidden only once the copy has succeeded, so the
        // player can choose again.
        if (gp) gp->OpenNotice(Localize("Backup.RestoreFailed"));
        return;
    }
    Show(PastLivesList, false);
    (void)RestoreAndContinue(copy);
}

const std::optional<services::BackupCopy>& StartGameMenu::OfferedBackup() {
    // A flag records the search because an empty offered_ is a valid result. It also keeps a
    // declined offer declined: after offered_ is reset, a later refresh, such as a change of
    // language, does not look for it again.
    if (!offerLookedFor_) {
        offerLookedFor_ = true;
        const services::SettingsStore& store = services::SettingsStore::Instance();
        const services::StoreBackups backups = services::StoreBackups::Of(store);
        offered_ = backups.Unfinished(store);
        pastLives_ = backups.PastLives(store);
        // Keeps the first six entries, so that every index into pastLives_ is also valid for the
        // row arrays.
        if (pastLives_.size() > kPastLifeRows) pastLives_.resize(kPastLifeRows);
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
    if (!offered_) return;
    // Copied before the reset, which destroys the original. The reset comes before the restore so
    // that, if it fails, the refresh in RestoreAndContinue does not offer the same backup again.
    const services::BackupCopy copy = *offered_;
    offered_.reset();
    (void)RestoreAndContinue(copy);
}

bool StartGameMenu::RestoreAndContinue(const services::BackupCopy& copy) {
    GamePlay* gp = GamePlay::Instance();
    if (!services::StoreBackups::Restore(copy, services::SettingsStore::Instance())) {
        // The panels are chosen anew after a failure, from whether a game is stored now, before
        // the notice is opened.
        RefreshUI();
        if (gp) gp->OpenNotice(Localize("Backup.RestoreFailed"));
        return false;
    }
    Show(restorePanel_, false);
    Show(pastLivesPanel_, false);
    OnButtonContinueGame();
    return true;
}

// The game is loaded before the main window opens, so the office starts from the loaded life.
void StartGameMenu::OnButtonContinueGame() {
    if (GamePlay* gp = GamePlay::Instance()) gp->GameLoad();
    WinControl::ShowPanelTop(true);
    WinControl::ShowPanelBottom(true);
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
