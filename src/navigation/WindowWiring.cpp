/*
 * Splits one record of scene pointers between two receivers. For an economy window the object goes
 * to WindowControls and the component to GamePlay, and WinControl brings the two together again
 * when it opens that window.
 */
#include "navigation/WindowWiring.h"

#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/GameObject.h"
#include "navigation/StartGameMenu.h"
#include "navigation/WindowControls.h"

namespace kariera {

// Has to run before the Awake of `controls`, which copies these fields into the statics that
// WinControl reads. Null entries are assigned like the others, so they clear what the receiver
// held.
void WireWindows(const GameWindows& windows, WindowControls& controls, GamePlay& gamePlay) {
    controls.windowMain = windows.mainWindow;
    controls.windowFinance = windows.financeWindow;
    controls.windowObshestvo = windows.obshWindow;
    controls.windowLichImush = windows.imushWindow;
    controls.windowPodchinennie = windows.podchWindow;
    controls.windowBuisnes = windows.buisnesWindow;
    controls.windowBirja = windows.birjaWindow;
    controls.windowBank = windows.bankWindow;
    controls.panelTop = windows.panelTop;
    controls.panelBottom = windows.panelBottom;

    gamePlay.SplashMenu = windows.splash;
    gamePlay.FirstMenu = windows.startMenuWindow;
    gamePlay.LanguageMenu = windows.languageMenu;
    gamePlay.containerPopup = windows.popups;
    gamePlay.part_StartGameMenu = windows.startMenu;
    // Each component has to match its window object above: OpenMenuFinance refreshes part_Finance
    // and then shows windowFinance.
    gamePlay.part_Finance = windows.finance;
    gamePlay.part_Obshestvo = windows.obsh;
    gamePlay.part_Imushestvo = windows.imush;
    gamePlay.part_Podchinennie = windows.podch;
    gamePlay.part_Buisnes = windows.buisnes;
    gamePlay.part_Birja = windows.birja;
    gamePlay.part_Bank = windows.bank;
}

}  // namespace kariera
