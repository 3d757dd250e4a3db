// The victory window: a trophy, the congratulations in three lines and the way back to the office.

#include "engine/GameObject.h"
#include "navigation/UIMenuWin.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

void BuildVictoryWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuWin>(parent, "Victory", {});
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuWin* victory = built.menu;
    ImageBox(window, "Trophy", {kTop, {180, 180}, {0, -110}}, "sprites/ui/trophy.svg");
    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 300}, {0, -310}}, kCard, 22)->gameObject();
    victory->LngPanel1 = Label(*card, "Panel1", {kTop, {456, 70}, {0, -16}}, {26, kGold, true});
    victory->LngPanel2 = Label(*card, "Panel2", {kTop, {456, 110}, {0, -96}}, kBody);
    victory->LngPanel3 = Label(*card, "Panel3", {kTop, {456, 70}, {0, -214}}, {22, kMuted});
    objects.victoryWindow = &window;
    objects.victory = victory;
}

}  // namespace scene
