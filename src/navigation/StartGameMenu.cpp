#include "navigation/StartGameMenu.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowRefs.h"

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
    const GamePlay* gp = GamePlay::Instance();
    const bool stored = gp && gp->GameLoadExist();
    Show(panelNewGame, !stored);
    Show(panelLoadGame, stored);
}

void StartGameMenu::OnEnable() { RefreshUI(); }

void StartGameMenu::OnButtonIntroNewGame() {
    Show(panelNewGame, true);
    Show(panelLoadGame, false);
}

void StartGameMenu::OnButtonStartGame() {
    if (GamePlay* gp = GamePlay::Instance()) (void)gp->GetStatusNameCurrent();  // fills the six names
    gameObject().SetActive(false);
    Show(VozrastMenu, true);
}

void StartGameMenu::OnButtonContinueGame() {
    if (GamePlay* gp = GamePlay::Instance()) gp->GameLoad();
    WinControl::ShowPanelTop(true);
    WinControl::ShowPanelBottom(true);
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
