// The prize wheel window, drawn over the whole screen behind its own backdrop: the caption, the
// gem count and the close button; the wheel of nine closed boxes under a gold pointer; the row of
// collected prizes; then one of two panels: the stop and spin-again buttons while there are gems,
// or the advert offer when there are none. Over it, the prize popup presents each awarded prize
// as a gift that opens to the prize's icon and caption.
//
// Object names (script paths): Wheel/Panel/{Caption, Gems/Count, ButtonClose, Wheel/Cell0..8,
// Collected, StateFree/{ButtonStop, ButtonContinue}, StateAds/{Text, ButtonAdvert}} and
// Wheel/PrizePopup/Panel/{Gift, ImageGift, Text, ButtonOpen, ButtonTake, PanelClose/ButtonClose}.

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "navigation/UIMainMenu.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrize.h"
#include "prizes/UIPrizeMashine.h"
#include "prizes/UIPrizeMashineCell.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

#include <cmath>
#include <numbers>
#include <string>

namespace scene {

using namespace ui;

namespace {

constexpr float kWheelSize = 440.0f;
constexpr float kWheelTop = -150.0f;   // the wheel's top edge below the panel's
constexpr float kCellRadius = 158.0f;  // from the wheel's centre to a cell's
constexpr float kCellSize = 104.0f;
constexpr float kCollectedStep = 52.0f;
constexpr float kSpinMusicSeconds = 30.0f;

// One box: the closed picture, the revealed prize with its caption under it. Child k stands
// k * 40 degrees clockwise from the top, turned to face outwards, so turning the wheel by k * 40
// degrees brings it to the top upright.
void BuildCell(engine::GameObject& wheel, int k) {
    const float theta = (90.0f - 40.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
    engine::GameObject* cell =
        Node(wheel, "Cell" + std::to_string(k),
             {kCentre, {kCellSize, kCellSize}, {kCellRadius * std::cos(theta), kCellRadius * std::sin(theta)}});
    cell->transform().SetLocalRotation(engine::RotationZ(-40.0f * static_cast<float>(k)));
    engine::GameObject* box = &ImageBox(*cell, "ImageBox", {kCentre, {92, 92}, {0, 0}}, {})->gameObject();
    engine::GameObject* item = &ImageBox(*cell, "ImageItem", {kCentre, {68, 68}, {0, 10}}, {})->gameObject();
    Label(*item, "CaptionText", {kBottom, {132, 44}, {0, -44}}, {15, kText, true});
    item->SetActive(false);
    auto* anim = cell->AddComponent<engine::Animator>();
    anim->OnBool("Open", [box = engine::Ref<engine::GameObject>(box)](bool open) {
        if (box) box->SetActive(!open);
    });
    cell->AddComponent<kariera::UIPrizeMashineCell>();
}

// One entry of the collected row: the prize's icon, placed after the entries before it.
void BuildCollectedItem(engine::GameObject& root) {
    int index = 0;  // the entries before this one, less those on their way out
    if (const engine::GameObject* row = root.parent()) {
        for (const auto& entry : row->children()) index += entry.get() != &root && !entry->destroyPending() ? 1 : 0;
    }
    // Centred on its pivot, so that the pop grows from the middle.
    root.transform().Place(kLeft, {46, 46}, {31.0f + kCollectedStep * static_cast<float>(index), 0});
    root.transform().SetPivot({0.5f, 0.5f});
    auto* icon = root.AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
}

void BuildWheel(engine::GameObject& panel, kariera::UIPrizeMashine& wheel) {
    Panel(panel, "WheelRim", {kTop, {kWheelSize + 16, kWheelSize + 16}, {0, kWheelTop + 8}}, kGold,
          (kWheelSize + 16) / 2);
    Panel(panel, "WheelDisc", {kTop, {kWheelSize, kWheelSize}, {0, kWheelTop}}, kCardLight, kWheelSize / 2);
    Panel(panel, "WheelHub", {kTop, {150, 150}, {0, kWheelTop - (kWheelSize - 150) / 2}}, kCard, 75);
    // The wheel turns about its centre.
    engine::GameObject* disc = Node(panel, "Wheel", {kTop, {kWheelSize, kWheelSize}, {0, kWheelTop - kWheelSize / 2}});
    disc->transform().SetPivot({0.5f, 0.5f});
    for (int k = 0; k < static_cast<int>(kariera::UIPrizeMashine::kCells); ++k) BuildCell(*disc, k);
    ImageBox(panel, "HubGem", {kTop, {70, 70}, {0, kWheelTop - (kWheelSize - 70) / 2}}, "sprites/prizes/gem.svg");
    Panel(panel, "Pointer", {kTop, {18, 40}, {0, kWheelTop + 18}}, kGold, 9);
    wheel._wheel_tr = disc;
    wheel.box_sprites = {engine::Sprite{"sprites/prizes/box_closed_red.svg"},
                         engine::Sprite{"sprites/prizes/box_closed_blue.svg"},
                         engine::Sprite{"sprites/prizes/box_closed_green.svg"}};
}

void BuildStatePanels(engine::GameObject& panel, kariera::UIPrizeMashine& wheel) {
    kariera::UIPrizeMashine* w = &wheel;
    engine::GameObject* free = Node(panel, "StateFree", {kTop, {476, 180}, {0, -716}});
    Label(*free, "Hint", {kTop, {456, 40}, {0, 0}}, kSmall, "Wheel.Hint");
    LabelledButton stop = ButtonWithLabel(
        *free, "ButtonStop", {kTop, {222, 78}, {-120, -50}}, kBlue, [w] { w->OnButtonStopWheel(); }, "Wheel.Stop",
        engine::KeyRole::Confirm);
    LabelledButton again = ButtonWithLabel(*free, "ButtonContinue", {kTop, {222, 78}, {120, -50}}, kGreen,
                                           Sounded(kSoundTap, [w] { w->OnButtonContinue(); }), "Wheel.Continue");
    wheel.button_wheel = stop.button;
    wheel.button_continue = again.button;
    wheel.showed_go_state_Free = free;

    engine::GameObject* ads = Node(panel, "StateAds", {kTop, {476, 180}, {0, -716}});
    Label(*ads, "Text", {kTop, {456, 56}, {0, 0}}, {21, kText, true}, "Wheel.NoGems");
    LabelledButton advert = ButtonWithLabel(*ads, "ButtonAdvert", {kTop, {400, 78}, {0, -66}}, kGreen,
                                            Sounded(kSoundTap, [w] { w->OnButtonAddCoins(); }), "Wheel.Advert");
    advert.label->transform().SetSizeDelta({-84.0f, -8.0f});
    advert.label->transform().SetAnchoredPosition({30.0f, 0.0f});
    ImageBox(advert.button->gameObject(), "Icon", {kLeft, {48, 48}, {22, 0}}, "sprites/prizes/gem.svg");
    ads->SetActive(false);
    wheel.button_addcoint = advert.button;
    wheel.showed_go_state_ADS = ads;
}

// The gift popup over the wheel: "Show" brings it up closed, "Open" reveals the prize, "Hide" takes
// it away.
kariera::UIPrize* BuildPrizePopup(engine::GameObject& window, engine::Text*& caption) {
    engine::GameObject* popup = Fill(window, "PrizePopup");
    popup->SetActive(false);
    FillPanel(*popup, "ShadowBg", kBackdrop);
    engine::GameObject* card = &Panel(*popup, "Panel", {kCentre, {440, 520}, {0, 10}}, kCard, 24)->gameObject();
    Panel(*card, "Accent", {kTop, {376, 6}, {0, 0}}, kGold, 3);
    Label(*card, "Caption", {kTop, {380, 56}, {0, -26}}, kCaption, "Wheel.PopupCaption");
    Panel(*card, "Glow", {kTop, {236, 236}, {0, -96}}, kCardLight, 118);
    engine::GameObject* gift =
        &ImageBox(*card, "Gift", {kTop, {190, 190}, {0, -119}}, "sprites/prizes/box_closed_red.svg")->gameObject();
    engine::Image* image = ImageBox(*card, "ImageGift", {kTop, {170, 170}, {0, -129}}, {});
    caption = Label(*card, "Text", {kTop, {400, 72}, {0, -340}}, {26, kText, true});

    auto* prize = popup->AddComponent<kariera::UIPrize>();
    LabelledButton open =
        ButtonWithLabel(*card, "ButtonOpen", {kBottom, {280, 74}, {0, 26}}, kBlue,
                        Sounded(kSoundTap, [prize] { prize->OnButtonOpen(); }), "Wheel.Open", engine::KeyRole::Confirm);
    LabelledButton take = ButtonWithLabel(*card, "ButtonTake", {kBottom, {280, 74}, {0, 26}}, kGreen,
                                          Sounded(kSoundConfirm, [prize] { prize->OnButtonGetSkin(); }), "Wheel.Take",
                                          engine::KeyRole::Confirm);
    engine::GameObject* corner = Node(*card, "PanelClose", {{1.0f, 1.0f}, {56, 56}, {-12, -12}});
    LabelledButton close = ButtonWithLabel(*corner, "ButtonClose", {kCentre, {52, 52}, {0, 0}}, kRed,
                                           Sounded(kSoundBack, [prize] { prize->OnButtonClose(); }), "Wheel.CloseMark",
                                           engine::KeyRole::Cancel);
    prize->btn_open = open.button;
    prize->btn_close = close.button;
    prize->image_gift = image;
    prize->_panelCloseButton = corner;

    // Closed, the gift and its open button show; opened, the prize, its caption and the take button.
    const auto look = [gift = engine::Ref<engine::GameObject>(gift),
                       item = engine::Ref<engine::GameObject>(&image->gameObject()),
                       text = engine::Ref<engine::GameObject>(&caption->gameObject()),
                       open = engine::Ref<engine::GameObject>(&open.button->gameObject()),
                       take = engine::Ref<engine::GameObject>(&take.button->gameObject())](bool opened) {
        for (const auto& shown : {item, text, take}) {
            if (shown) shown->SetActive(opened);
        }
        for (const auto& shown : {gift, open}) {
            if (shown) shown->SetActive(!opened);
        }
    };
    look(false);
    // The popup is first shown before it was ever active, so its animator is handed over here.
    auto* anim = popup->AddComponent<engine::Animator>();
    prize->_anim = anim;
    const engine::Ref<engine::GameObject> self(popup);
    anim->OnTrigger("Show", [self, look] {
        look(false);
        if (self) self->SetActive(true);
    });
    anim->OnTrigger("Open", [look] { look(true); });
    anim->OnTrigger("Hide", [self] {
        if (self) self->SetActive(false);
    });
    return prize;
}

}  // namespace

void BuildWheelWindow(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "Wheel");
    FillPanel(*window, "ShadowBg", kBackdrop);
    engine::GameObject* panel = &FillPanel(*window, "Panel", kCard, {12, 24, 12, 24}, 26)->gameObject();
    Panel(*panel, "Accent", {kTop, {452, 6}, {0, 0}}, kGold, 3);
    // The title keeps clear of the close button in the corner, on both sides so that it stays centred.
    Label(*panel, "Caption", {kTop, {348, 56}, {0, -20}}, kCaption, "OficeBtn08");

    auto* anim = window->AddComponent<engine::Animator>();
    // The spin music fades out after the wheel is left, so it plays from an object of its own beside
    // the window: hiding the window (which silences every source on it) must not cut the fade.
    auto* music = parent.scene().CreateObject("WheelMusic", &parent)->AddComponent<engine::AudioSource>();
    music->loop = true;
    music->music = true;
    auto* wheel = window->AddComponent<kariera::UIPrizeMashine>();
    wheel->clipRollProcess = {"clipRollProcess", kSpinMusicSeconds};
    wheel->audioSrc = music;
    wheel->_anim = anim;

    ButtonWithLabel(*panel, "ButtonClose", {{1.0f, 1.0f}, {56, 56}, {-14, -18}}, kRed,
                    Sounded(kSoundBack, [wheel] { wheel->Hide(); }), "Wheel.CloseMark", engine::KeyRole::Cancel);
    engine::GameObject* gems = &Panel(*panel, "Gems", {kTop, {176, 52}, {0, -82}}, kCardLight, 26)->gameObject();
    ImageBox(*gems, "Icon", {kLeft, {40, 40}, {12, 0}}, "sprites/prizes/gem.svg");
    wheel->labelGemsCnt =
        Label(*gems, "Count", {kLeft, {100, 48}, {62, 0}}, {28, kGold, true, engine::TextAnchor::MiddleLeft});

    BuildWheel(*panel, *wheel);
    Label(*panel, "CollectedCaption", {kTop, {456, 30}, {0, -612}}, kSmall, "Wheel.Collected");
    engine::GameObject* row = &Panel(*panel, "Collected", {kTop, {476, 62}, {0, -644}}, kNight, 16)->gameObject();
    wheel->collectedPanel = row;
    wheel->collectedItem = engine::Prefab{"CollectedItem", BuildCollectedItem};
    BuildStatePanels(*panel, *wheel);

    objects.wheelWindow = window;
    objects.wheel = wheel;
    objects.prizePopup = BuildPrizePopup(*window, objects.prizePopupText);

    // Leaving the wheel also puts away a gift that was not taken.
    const engine::Ref<engine::GameObject> self(window);
    anim->OnTrigger("Show", [self] {
        if (self) self->SetActive(true);
    });
    anim->OnTrigger("Hide", [self, popup = engine::Ref<kariera::UIPrize>(objects.prizePopup)] {
        if (popup && popup->showed) popup->Hide();
        if (self) self->SetActive(false);
    });
}

void OpenWheel(const SceneObjects& objects) {
    objects.mainMenu->OnButtonPrizmashine();
    kariera::UIPrizeMashine* wheel = objects.wheel;
    if (!wheel->OnPrizeTake) return;  // the game did not open the wheel
    // Every prize the game awards is then presented on the gift popup with its cell's caption.
    wheel->OnPrizeTake =
        [award = std::move(wheel->OnPrizeTake), popup = engine::Ref<kariera::UIPrize>(objects.prizePopup),
         text = engine::Ref<engine::Text>(objects.prizePopupText)](const kariera::PrizeCellInfo& info) {
            award(info);
            // A prize that lands as the player leaves is awarded but not presented.
            if (!popup || !popup->gameObject().parent()->activeSelf()) return;
            const kariera::UIPrizeMashineCell* cell = info.prizeMashineCell.get();
            if (text) {
                text->SetText(cell && cell->_textCaption
                                  ? cell->_textCaption->text()
                                  : (info.prizeElementSO ? info.prizeElementSO->GetLocalizedName() : ""));
            }
            popup->skin = info.prizeElementSO;
            popup->Show();
        };
}

}  // namespace scene
