#pragma once
// Window switching: every move between the main window and the economy windows hides the window
// being left, lets the target refresh itself while still hidden, then shows it. The window objects
// come from WindowControls' statics; the window components from the GamePlay singleton.

namespace engine {
class GameObject;
}

namespace kariera {

class WinControl {
public:
    WinControl() = delete;

    static void OpenMenuMain(engine::GameObject* closeMenuGo);
    static void OpenMenuFinance(engine::GameObject* closeMenuGo);
    static void OpenMenuObshestvo(engine::GameObject* closeMenuGo);
    static void OpenMenuLichImush(engine::GameObject* closeMenuGo);
    static void OpenMenuPodchinennie(engine::GameObject* closeMenuGo);
    static void OpenMenuBuisnes(engine::GameObject* closeMenuGo);
    static void OpenMenuBirja(engine::GameObject* closeMenuGo);
    static void OpenMenuBank(engine::GameObject* closeMenuGo);

    static void ShowPanelTop(bool show);
    static void ShowPanelBottom(bool show);
};

}  // namespace kariera
