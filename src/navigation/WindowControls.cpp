/*
 * Publishes one component's window and panel references as statics, so that WinControl's static
 * methods need no instance.
 */
#include "navigation/WindowControls.h"

#include "engine/GameObject.h"

namespace kariera {

// The statics start out empty, and WinControl tests them before use.
engine::Ref<engine::GameObject> WindowControls::_windowMain;
engine::Ref<engine::GameObject> WindowControls::_windowFinance;
engine::Ref<engine::GameObject> WindowControls::_windowObshestvo;
engine::Ref<engine::GameObject> WindowControls::_windowLichImush;
engine::Ref<engine::GameObject> WindowControls::_windowPodchinennie;
engine::Ref<engine::GameObject> WindowControls::_windowBuisnes;
engine::Ref<engine::GameObject> WindowControls::_windowBirja;
engine::Ref<engine::GameObject> WindowControls::_windowBank;
engine::Ref<engine::GameObject> WindowControls::_panelTop;
engine::Ref<engine::GameObject> WindowControls::_panelBottom;

void WindowControls::Awake() {
    // The fields must be set before this step, because later changes to them do not reach the
    // statics. If a second instance wakes, its values replace all ten, empty ones included.
    _windowMain = windowMain;
    _windowFinance = windowFinance;
    _windowObshestvo = windowObshestvo;
    _windowLichImush = windowLichImush;
    _windowPodchinennie = windowPodchinennie;
    _windowBuisnes = windowBuisnes;
    _windowBirja = windowBirja;
    _windowBank = windowBank;
    _panelTop = panelTop;
    _panelBottom = panelBottom;
}

}  // namespace kariera
