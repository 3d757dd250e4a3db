#pragma once
// What the game scene's builders hand each other: the objects and components that one window
// builds and another part wires (GamePlay's references, WinControl's windows, the bindings of the
// buttons). Each Build... function lives in the file named after its window and fills its share.
// The builders run inside one build scope, so every component is configured before it wakes.

#include "engine/Object.h"
#include "prizes/PrizeElementSO.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace kariera {
class GamePlay;
class GooglePlayConnector;
class LocalizeCore;
class StartGameMenu;
class UIMainMenu;
class UIMenuBank;
class UIMenuBirja;
class UIMenuBuisnes;
class UIMenuFinance;
class UIMenuLichImush;
class UIMenuObshestvo;
class UIMenuPodchinennie;
class UIMenuWin;
class UIPrize;
class UIPrizeMashine;
class UIStartMenuVozrast;
}  // namespace kariera

namespace scene {

class ShowCounter;

struct SceneObjects {
    // Roots beside the canvas.
    kariera::GamePlay* gamePlay = nullptr;
    kariera::LocalizeCore* localizeCore = nullptr;
    kariera::GooglePlayConnector* connector = nullptr;
    engine::GameObject* initGoogleGo = nullptr;

    // Layers of the canvas, in drawing order.
    engine::GameObject* splash = nullptr;
    engine::GameObject* windows = nullptr;  // the area between the top and the bottom panel
    engine::GameObject* panelTop = nullptr;
    engine::GameObject* panelBottom = nullptr;
    engine::GameObject* popups = nullptr;

    // Start flow.
    engine::GameObject* startMenuWindow = nullptr;
    kariera::StartGameMenu* startMenu = nullptr;
    engine::GameObject* languageMenu = nullptr;
    engine::GameObject* languageWindow = nullptr;  // the office's language choice
    engine::GameObject* ageWindow = nullptr;
    kariera::UIStartMenuVozrast* ageMenu = nullptr;

    // The office and the windows it opens.
    engine::GameObject* mainWindow = nullptr;
    kariera::UIMainMenu* mainMenu = nullptr;
    engine::GameObject* financeWindow = nullptr;
    kariera::UIMenuFinance* finance = nullptr;
    ShowCounter* reportShows = nullptr;  // how often the annual report has opened
    engine::GameObject* bankWindow = nullptr;
    kariera::UIMenuBank* bank = nullptr;
    engine::GameObject* birjaWindow = nullptr;
    kariera::UIMenuBirja* birja = nullptr;
    engine::GameObject* buisnesWindow = nullptr;
    kariera::UIMenuBuisnes* buisnes = nullptr;
    engine::GameObject* imushWindow = nullptr;
    kariera::UIMenuLichImush* imush = nullptr;
    engine::GameObject* podchWindow = nullptr;
    kariera::UIMenuPodchinennie* podch = nullptr;
    engine::GameObject* obshWindow = nullptr;
    kariera::UIMenuObshestvo* obsh = nullptr;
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
void BuildWheelWindow(engine::GameObject& parent, SceneObjects& objects);
/// The office's wheel tile: the game opens the wheel, and each prize it then awards is presented
/// on the gift popup.
void OpenWheel(const SceneObjects& objects);
/// The message-popup template that GamePlay copies under the popup container.
void ConfigurePopupTemplate(kariera::GamePlay& gamePlay);

}  // namespace scene
