// The bottom panel: the games-service player (avatar, name, the connected mark) and the game's name.

#include "engine/GameObject.h"
#include "engine/RawImage.h"
#include "platform/GooglePlayConnector.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

void BuildBottomPanel(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* panel = Node(parent, "PanelBottom", {kBottom, {540, 76}, {0, 0}});
    FillPanel(*panel, "Background", kBar);
    Panel(*panel, "Rule", {kTop, {540, 3}, {0, 0}}, kGold, 0);

    engine::GameObject* avatar = Node(*panel, "Avatar", {kLeft, {50, 50}, {18, -2}});
    auto* picture = avatar->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    engine::Text* name =
        Label(*panel, "PlayerName", {kLeft, {244, 40}, {86, -2}}, {22, kText, true, engine::TextAnchor::MiddleLeft});
    // The signed-in badge sits on the avatar's corner, left of the name.
    engine::GameObject* connected =
        &ImageBox(*panel, "Connected", {kLeft, {22, 22}, {60, 14}}, "sprites/ui/connected.svg")->gameObject();
    connected->SetActive(false);
    Label(*panel, "GameName", {kRight, {180, 40}, {-18, -2}}, {20, kGold, true, engine::TextAnchor::MiddleRight},
          "Game.Title");

    kariera::GooglePlayConnector& connector = *objects.connector;
    connector.userIdText = name;
    connector.userImage = picture;
    connector.ImageConnected = connected;

    panel->SetActive(false);
    objects.panelBottom = panel;
}

}  // namespace scene
