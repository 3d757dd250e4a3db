#pragma once
// Hands the windows a scene built to the two objects that reach them: WindowControls, which
// WinControl switches between, and GamePlay, which opens the start menus and popups and drives
// the economy windows.

namespace engine {
class GameObject;
}

namespace kariera {

class GamePlay;
class StartGameMenu;
class UIMenuBank;
class UIMenuBirja;
class UIMenuBuisnes;
class UIMenuFinance;
class UIMenuLichImush;
class UIMenuObshestvo;
class UIMenuPodchinennie;
class WindowControls;

/// The windows, panels and window components of a built scene.
struct GameWindows {
    engine::GameObject* splash = nullptr;
    engine::GameObject* startMenuWindow = nullptr;
    engine::GameObject* languageMenu = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* mainWindow = nullptr;
    engine::GameObject* financeWindow = nullptr;
    engine::GameObject* obshWindow = nullptr;
    engine::GameObject* imushWindow = nullptr;
    engine::GameObject* podchWindow = nullptr;
    engine::GameObject* buisnesWindow = nullptr;
    engine::GameObject* birjaWindow = nullptr;
    engine::GameObject* bankWindow = nullptr;
    engine::GameObject* panelTop = nullptr;
    engine::GameObject* panelBottom = nullptr;
    StartGameMenu* startMenu = nullptr;
    UIMenuFinance* finance = nullptr;
    UIMenuObshestvo* obsh = nullptr;
    UIMenuLichImush* imush = nullptr;
    UIMenuPodchinennie* podch = nullptr;
    UIMenuBuisnes* buisnes = nullptr;
    UIMenuBirja* birja = nullptr;
    UIMenuBank* bank = nullptr;
};

/// Sets `controls`' windows and panels, and `gamePlay`'s start menus, popup container and windows.
void WireWindows(const GameWindows& windows, WindowControls& controls, GamePlay& gamePlay);

}  // namespace kariera
