/*
 * Funnels the window changes into one template, which takes the object to hide, a pointer to the
 * GamePlay member holding the target's component, and the object to show. A missing component or
 * target is logged and does not stop the remaining steps. WindowControls::Awake has to run first,
 * since it fills the statics that name the targets.
 */
#include "navigation/WinControl.h"

#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "navigation/WindowControls.h"

namespace kariera {

namespace {

// Hides the window being left (a destroyed one counts as absent), refreshes the target while it is
// still hidden, then shows it.
template <typename Window>
void Open(engine::GameObject* closeMenuGo, engine::Ref<Window> GamePlay::*part,
          const engine::Ref<engine::GameObject>& target) {
    if (closeMenuGo && !closeMenuGo->destroyPending()) closeMenuGo->SetActive(false);
    // A null member pointer means there is nothing to refresh; OpenMenuMain is the caller that
    // passes one.
    if (part) {
        GamePlay* gp = GamePlay::Instance();
        // The member is picked at run time, so one body serves windows of unrelated types, as long
        // as each has a RefreshUI method.
        if (gp && (gp->*part)) {
            (gp->*part)->RefreshUI();
        } else {
            // Control goes on after this error, so the window is still shown, only without a
            // refresh.
            engine::Log::Error("WinControl: компонент окна не задан");
        }
    }
    if (target) {
        target->SetActive(true);
    } else {
        engine::Log::Error("WinControl: объект окна не задан");
    }
}

}  // namespace

void WinControl::OpenMenuMain(engine::GameObject* closeMenuGo) {
    // A bare nullptr gives the compiler nothing to deduce Window from, so a type is spelled out.
    // UIMenuFinance merely has to compile in the template; the finance window is not refreshed
    // here.
    Open<UIMenuFinance>(closeMenuGo, nullptr, WindowControls::_windowMain);
}
void WinControl::OpenMenuFinance(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Finance, WindowControls::_windowFinance);
}
void WinControl::OpenMenuObshestvo(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Obshestvo, WindowControls::_windowObshestvo);
}
void WinControl::OpenMenuLichImush(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Imushestvo, WindowControls::_windowLichImush);
}
void WinControl::OpenMenuPodchinennie(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Podchinennie, WindowControls::_windowPodchinennie);
}
void WinControl::OpenMenuBuisnes(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Buisnes, WindowControls::_windowBuisnes);
}
void WinControl::OpenMenuBirja(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Birja, WindowControls::_windowBirja);
}
void WinControl::OpenMenuBank(engine::GameObject* closeMenuGo) {
    Open(closeMenuGo, &GamePlay::part_Bank, WindowControls::_windowBank);
}

void WinControl::ShowPanelTop(bool show) {
    // A missing panel is skipped without a log entry, unlike a missing window in Open.
    if (WindowControls::_panelTop) WindowControls::_panelTop->SetActive(show);
}
void WinControl::ShowPanelBottom(bool show) {
    if (WindowControls::_panelBottom) WindowControls::_panelBottom->SetActive(show);
}

}  // namespace kariera
