#pragma once
// The main window, the office: its buttons open the economy windows and take a step in time, and a
// small panel asks once whether to continue the stored game or start over (a first life, with no
// stored game, is offered alone); answering it is the only thing that switches saving on. Starting
// over from a stored game asks once before it deletes.

#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class UIMainMenu : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    std::array<engine::Ref<engine::Text>, 12> Btn{};  // Btn01 ... Btn12
    engine::Ref<engine::Text> BtnNext;
    engine::Ref<engine::Text> BtnContinueGame;
    engine::Ref<engine::Text> BtnNewGame;
    engine::Ref<engine::Button> BtnContinueGameObj;
    engine::Ref<engine::GameObject> NewGamePanel;
    /// The question before a stored game is deleted, over the panel, and its message label.
    engine::Ref<engine::GameObject> ConfirmNewPopup;
    engine::Ref<engine::Text> ConfirmNewText;

    void OnButtonFinance();
    void OnButtonObshestvo();
    void OnButtonLichImush();
    void OnButtonPodchinennie();
    void OnButtonBuisnes();
    void OnButtonBirja();
    void OnButtonBank();
    /// One step in time.
    void OnButtonWait();
    /// Opens the prize wheel.
    void OnButtonPrizmashine();
    /// Loads the stored game and switches saving on.
    void GameContinue();
    /// With a stored game, asks first, naming its year and status; without one, starts over at once.
    void GameNew();
    /// The answer "yes": clears the store and switches saving on, keeping the new game in memory.
    void GameNewConfirmed();
    /// The answer "no": the store and the panel stay as they are.
    void GameNewCancelled();

    void RefreshUI();
    /// Every text of the office in the current language (when it starts and after every change of
    /// language).
    void ApplyLanguage();
    LanguageFollower language;

protected:
    /// The continue button is offered only with a stored game, from the first frame the office shows;
    /// without one the new-game button takes its place, captioned for a first life.
    void Awake() override;
    void Start() override;

private:
    [[nodiscard]] const char* NewGameKey() const noexcept { return firstLife_ ? "GameFirstLife" : "GameNew"; }
    bool firstLife_ = false;  // no stored game when the office was first shown
};

}  // namespace kariera
