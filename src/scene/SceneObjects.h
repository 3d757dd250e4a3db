#pragma once
// What the game scene's builders hand each other: the objects and components that one window
// builds and another part wires (GamePlay's references, WinControl's windows, the bindings of the
// buttons). Each Build... function lives in the file named after its window and fills its share.
// The builders run inside one build scope, so every component is configured before it wakes.

#include "engine/Object.h"
#include "navigation/WindowWiring.h"
#include "prizes/PrizeElementSO.h"

#include <functional>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace kariera {
class GooglePlayConnector;
class LocalizeCore;
class UIMainMenu;
class UIMenuWin;
class UIPrize;
class UIPrizeMashine;
class UIStartMenuVozrast;
}  // namespace kariera

namespace scene {

class ShowCounter;

// The windows, panels and window components that WireWindows hands on come from GameWindows.
struct SceneObjects : kariera::GameWindows {
    // Roots beside the canvas.
    kariera::GamePlay* gamePlay = nullptr;
    kariera::LocalizeCore* localizeCore = nullptr;
    kariera::GooglePlayConnector* connector = nullptr;
    engine::GameObject* initGoogleGo = nullptr;

    // Layers of the canvas, in drawing order.
    engine::GameObject* windows = nullptr;  // the area between the top and the bottom panel

    // Start flow.
    engine::GameObject* languageWindow = nullptr;  // the office's language choice
    engine::GameObject* settingsWindow = nullptr;  // the player's settings, opened from the office
    std::function<void()> openSettings;            // shows it with the kept choices
    engine::GameObject* historyWindow = nullptr;   // the life's chart and chronicle
    std::function<void()> openHistory;             // shows it in place of the office
    engine::GameObject* ageWindow = nullptr;
    kariera::UIStartMenuVozrast* ageMenu = nullptr;

    // The office and the windows it opens.
    kariera::UIMainMenu* mainMenu = nullptr;
    ShowCounter* reportShows = nullptr;  // how often the annual report has opened
    engine::GameObject* victoryWindow = nullptr;
    kariera::UIMenuWin* victory = nullptr;

    // The prize wheel over everything, its gift popup and the prizes it hands out.
    const kariera::PrizeCatalogue* prizes = nullptr;  // null: the wheel has no prizes
    engine::GameObject* wheelWindow = nullptr;
    kariera::UIPrizeMashine* wheel = nullptr;
    kariera::UIPrize* prizePopup = nullptr;
    engine::Text* prizePopupText = nullptr;  // the popup's caption: the prize and what it gave
};

// The builders, one per window file. Each builds under `parent` and records what others wire.
void BuildSplash(engine::GameObject& parent, SceneObjects& objects);
void BuildIntro(engine::GameObject& parent, SceneObjects& objects);
void BuildTopPanel(engine::GameObject& parent, SceneObjects& objects);
void BuildBottomPanel(engine::GameObject& parent, SceneObjects& objects);
void BuildLanguageMenu(engine::GameObject& startMenu, SceneObjects& objects);
void BuildLanguageWindow(engine::GameObject& parent, SceneObjects& objects);
/// The English and Russian buttons side by side in `row`; `after` (if any) runs after each switch.
void LanguageButtons(engine::GameObject& row, kariera::LocalizeCore* core, const std::function<void()>& after);
void BuildSettingsWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildStartMenu(engine::GameObject& parent, SceneObjects& objects);
void BuildAgeWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildMainWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildFinanceWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildBankWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildBirjaWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildBuisnesWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildEconomyWindows(engine::GameObject& parent, SceneObjects& objects);
void BuildLichImushWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildPodchinennieWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildObshestvoWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildVictoryWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildHistoryWindow(engine::GameObject& parent, SceneObjects& objects);
void BuildWheelWindow(engine::GameObject& parent, SceneObjects& objects);
/// The office's wheel tile: the game opens the wheel, and each prize it then awards is presented
/// on the gift popup.
void OpenWheel(const SceneObjects& objects);
/// The message-popup template that GamePlay copies under the popup container.
void ConfigurePopupTemplate(kariera::GamePlay& gamePlay);

}  // namespace scene
