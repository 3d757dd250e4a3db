// The message popup that GamePlay copies for fines, election results, the year's verdict and
// misfortunes: a backdrop over the whole screen that takes every click, a card with the message
// and an OK button (Enter or Escape) that closes this popup only.

#include "core/GamePlay.h"
#include "core/popupShtrafUI.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

namespace {

void BuildPopup(engine::GameObject& root) {
    root.transform().Stretch();
    auto* ui = root.AddComponent<kariera::popupShtrafUI>();
    FillPanel(root, "Backdrop", kBackdrop);
    engine::GameObject* card = &Panel(root, "Panel", {kCentre, {468, 340}, {0, 20}}, kCard, 24)->gameObject();
    Panel(*card, "Accent", {kTop, {404, 6}, {0, 0}}, kGold, 3);
    ImageBox(*card, "Icon", {kTop, {56, 56}, {0, -24}}, "sprites/ui/star.svg");
    ui->messageText = Label(*card, "Message", {kCentre, {420, 150}, {0, 4}}, {23, kText});
    ButtonWithLabel(*card, "ButtonOk", {kBottom, {220, 64}, {0, 26}}, kGreen,
                    Sounded(kSoundConfirm, [ui] { ui->OnButtonOk(); }), "Popup.Ok", engine::KeyRole::Dismiss);
}

}  // namespace

void ConfigurePopupTemplate(kariera::GamePlay& gamePlay) {
    gamePlay.windowShtraf = engine::Prefab{"Popup", BuildPopup};
}

}  // namespace scene
