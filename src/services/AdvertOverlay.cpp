/*
 * Builds the video screen out of engine widgets and links it to the service that drives it. Frames
 * flow from Update to the service's Tick and clicks on the close button to its Close, while Show,
 * Hide and SetTexts change what is on screen. The service pointer is borrowed, so Detach has to be
 * called before the service goes away.
 */
#include "services/AdvertOverlay.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/WidgetKit.h"
#include "services/LocalAdvertService.h"
#include "services/Localization.h"
#include "services/ServiceLook.h"

#include <string>
#include <utility>

namespace services {
namespace {

using engine::Color;
using engine::GameObject;
using namespace engine::kit;

using look::kBackdrop;
using look::kGold;
constexpr Color kPanel = Color::FromRgba8(0x1F, 0x2A, 0x3D);
constexpr Color kScreen = Color::FromRgba8(0x0E, 0x14, 0x20);
constexpr Color kButton = look::kBlue;

}  // namespace

AdvertOverlay* AdvertOverlay::Create(engine::GameObject& canvas, LocalAdvertService& service) {
    const engine::Scene::BuildScope building(canvas.scene());
    GameObject* root = Fill(canvas, "Advert");
    auto* self = root->AddComponent<AdvertOverlay>();
    self->service_ = &service;

    GameObject* overlay = Fill(*root, "Overlay");
    Block(*Fill(*overlay, "Backdrop"), kBackdrop);  // takes every click meant for the game
    // Created after the backdrop, so the panel and its close button come later in sibling order
    // and are not covered by it.
    GameObject* panel = Node(*overlay, "Panel", {kCentre, {460, 600}, {0, 0}});
    Block(*panel, kPanel, 24.0f);
    self->caption_ = Label(*Node(*panel, "Caption", {kTop, {400, 70}, {0, -30}}), {40, kGold, true});
    GameObject* screen = Node(*panel, "Screen", {kCentre, {400, 240}, {0, 60}});
    Block(*screen, kScreen, 12.0f);
    self->body_ = Label(*Node(*screen, "Body", {kCentre, {360, 200}, {0, 0}}), {26, Color::White()});
    self->countdown_ = Label(*Node(*panel, "Countdown", {kCentre, {400, 50}, {0, -120}}), {30, Color::White()});

    // The click only tells the service and does not hide the overlay itself. The null check covers
    // a click that comes after Detach.
    engine::Button* close = ButtonBlock(
        *panel, "ButtonClose", {kBottom, {240, 72}, {0, 40}}, kButton, 16.0f,
        [self] {
            if (self->service_ != nullptr) self->service_->Close();
        },
        engine::KeyRole::Cancel);
    self->closeLabel_ = Label(*Fill(close->gameObject(), "Label"), {28, Color::White(), true});

    // Only this child is switched off. The root stays active, so Update goes on ticking the
    // service while no video is shown.
    overlay->SetActive(false);
    self->overlay_ = overlay;
    return self;
}

void AdvertOverlay::Show() {
    if (auto* overlay = overlay_.get()) overlay->SetActive(true);
    transform().SetAsLastSibling();
}

void AdvertOverlay::Hide() {
    if (auto* overlay = overlay_.get()) overlay->SetActive(false);
}

void AdvertOverlay::SetTexts(int secondsLeft) {
    const Localization& texts = Localization::Instance();
    // Called every frame of a video, for a countdown that moves once a second: the labels are only
    // filled again when the second shown or the language changes.
    const int shown = secondsLeft > 0 ? secondsLeft : 0;
    // The starting value of -1 never equals a clamped count, so the first call fills the labels.
    // After that, 5 followed by 5 returns here, and so does 0 followed by -2, since both count as
    // 0.
    if (shown == shownSeconds_ && &texts == shownBy_ && texts.currentLanguage() == shownLanguage_) return;
    shownSeconds_ = shown;
    shownBy_ = &texts;
    shownLanguage_ = texts.currentLanguage();
    SetText(caption_, texts.Get("Advert.Title"));
    SetText(body_, texts.Get("Advert.Body"));
    SetText(countdown_, secondsLeft > 0 ? FormatPattern(texts.Get("Advert.Countdown"), {std::to_string(secondsLeft)})
                                        : texts.Get("Advert.Rewarded"));
    SetText(closeLabel_, texts.Get("Advert.Close"));
}

void AdvertOverlay::Detach() {
    // Cleared before the destroy request, so an Update or click that still arrives finds no
    // service to call.
    service_ = nullptr;
    engine::Destroy(&gameObject());
}

void AdvertOverlay::Update() {
    if (service_ != nullptr) service_->Tick(scene().clock().unscaledDeltaTime);
}

}  // namespace services
