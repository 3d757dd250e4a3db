#pragma once
// The start menu: offers a new game or, when one is stored, to continue it. When no game is stored
// but the life played last has a good backup (the store was damaged, emptied or lost), it offers
// that backup instead (its year and status), restored with one press, on every start until the
// player restores it or starts a new life. When earlier lives have backups, a corner button opens
// their list (year, status and worth of each), from which one is restored and continued; a
// game stored now is copied to the backups first, so it stays among the earlier lives. Its texts and its
// choice of panel are set by RefreshUI, which runs each time the menu is shown and when a language
// button is pressed.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "services/StoreBackups.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class StartGameMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> VozrastMenu;
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> MainText;
    engine::Ref<engine::Text> BtnGoText;
    engine::Ref<engine::Text> LngTextNewGame;
    engine::Ref<engine::Text> LngTextContinue;
    engine::Ref<engine::Text> TextStep1;
    engine::Ref<engine::Text> TextStep2;
    engine::Ref<engine::Text> TextStep3;
    engine::Ref<engine::Text> TextStep4;
    engine::Ref<engine::GameObject> panelNewGame;
    engine::Ref<engine::GameObject> panelLoadGame;
    /// The panel that offers a backup, made only when one is offered (so a menu without one keeps
    /// its objects); its builder sets RestoreText.
    engine::Prefab restorePanelTemplate;
    engine::Ref<engine::Text> RestoreText;
    /// The earlier lives: the corner button and its list, made only when there are some (so a
    /// menu without them keeps its objects); its builder sets the references below.
    static constexpr std::size_t kPastLifeRows = 6;
    engine::Prefab pastLivesTemplate;
    engine::Ref<engine::GameObject> PastLivesList;
    std::array<engine::Ref<engine::GameObject>, kPastLifeRows> RowPastLife;
    std::array<engine::Ref<engine::Text>, kPastLifeRows> RowPastLifeText;

    /// Sets the texts and shows the continue panel when a game is stored, else the new-game panel.
    void RefreshUI();
    /// Hands over to the age window.
    void OnButtonStartGame();
    /// Shows the new-game panel although a game is stored.
    void OnButtonIntroNewGame();
    /// Loads the stored game and opens the main window.
    void OnButtonContinueGame();
    /// Copies the offered backup into the store and continues its life; when that fails, says so
    /// and offers a new game.
    void OnButtonRestoreBackup();
    /// Opens and closes the list of earlier lives.
    void OnButtonPastLives();
    void OnButtonPastLivesBack();
    /// Restores the earlier life of the row and continues it; when that fails, says so.
    void OnButtonRestorePastLife(std::size_t row);

protected:
    /// The menu shows the right panel from its first frame: a returning player is offered to
    /// continue before choosing a language.
    void OnEnable() override;

private:
    /// The backup to offer: looked for once a run.
    [[nodiscard]] const std::optional<services::BackupCopy>& OfferedBackup();
    /// Fills the list of earlier lives in the current language.
    void RefreshPastLives();
    /// Copies `copy` into the store and continues its life; false (told) when it failed.
    bool RestoreAndContinue(const services::BackupCopy& copy);

    std::optional<services::BackupCopy> offered_;
    std::vector<services::BackupCopy> pastLives_;  // looked for with the offer
    bool offerLookedFor_ = false;
    engine::Ref<engine::GameObject> restorePanel_;
    engine::Ref<engine::GameObject> pastLivesPanel_;
};

}  // namespace kariera
