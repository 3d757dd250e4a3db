#include "services/AdvertOverlay.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/LocalAdvertService.h"
#include "services/Localization.h"

#include <string>
#include <utility>

namespace services {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBackdrop = Color::FromRgba8(0x05, 0x08, 0x10, 0xE6);
constexpr Color kPanel = Color::FromRgba8(0x1F, 0x2A, 0x3D);
constexpr Color kScreen = Color::FromRgba8(0x0E, 0x14, 0x20);
constexpr Color kGold = Color::FromRgba8(0xFF, 0xCD, 0x00);
constexpr Color kButton = Color::FromRgba8(0x2F, 0x6F, 0xD6);

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};

GameObject* Placed(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    object->transform().Place(anchor, size, position);
    return object;
}

GameObject* Stretched(GameObject& parent, std::string name) {
    GameObject* object = parent.scene().CreateObject(std::move(name), &parent);
    object->transform().Stretch();
    return object;
}

void AddBlock(GameObject& object, Color color, float cornerRadius = 0.0f) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    image->cornerRadius = cornerRadius;
}

engine::Text* AddLabel(GameObject& object, int size, Color color, bool bold = false) {
    auto* text = object.AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetBold(bold);
    return text;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->SetText(text);
}

}  // namespace

AdvertOverlay* AdvertOverlay::Create(engine::GameObject& canvas, LocalAdvertService& service) {
    const engine::Scene::BuildScope building(canvas.scene());
    GameObject* root = Stretched(canvas, "Advert");
    auto* self = root->AddComponent<AdvertOverlay>();
    self->service_ = &service;

    GameObject* overlay = Stretched(*root, "Overlay");
    AddBlock(*Stretched(*overlay, "Backdrop"), kBackdrop);  // takes every click meant for the game
    GameObject* panel = Placed(*overlay, "Panel", kMiddle, {460, 600}, {0, 0});
    AddBlock(*panel, kPanel, 24.0f);
    self->caption_ = AddLabel(*Placed(*panel, "Caption", kTop, {400, 70}, {0, -30}), 40, kGold, true);
    GameObject* screen = Placed(*panel, "Screen", kMiddle, {400, 240}, {0, 60});
    AddBlock(*screen, kScreen, 12.0f);
    GameObject* body = Placed(*screen, "Body", kMiddle, {360, 200}, {0, 0});
    self->body_ = AddLabel(*body, 26, Color::White());
    self->countdown_ = AddLabel(*Placed(*panel, "Countdown", kMiddle, {400, 50}, {0, -120}), 30, Color::White());

    GameObject* close = Placed(*panel, "ButtonClose", kBottom, {240, 72}, {0, 40});
    AddBlock(*close, kButton, 16.0f);
    auto* button = close->AddComponent<engine::Button>();
    button->keyRole = engine::KeyRole::Cancel;
    button->onClick.AddListener([self] {
        if (self->service_ != nullptr) self->service_->Close();
    });
    self->closeLabel_ = AddLabel(*Stretched(*close, "Label"), 28, Color::White(), true);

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

bool AdvertOverlay::visible() const noexcept {
    const auto* overlay = overlay_.get();
    return overlay != nullptr && overlay->activeInHierarchy();
}

void AdvertOverlay::SetTexts(int secondsLeft) {
    const Localization& texts = Localization::Instance();
    SetText(caption_, texts.Get("Advert.Title"));
    SetText(body_, texts.Get("Advert.Body"));
    SetText(countdown_, secondsLeft > 0 ? FormatPattern(texts.Get("Advert.Countdown"), {std::to_string(secondsLeft)})
                                        : texts.Get("Advert.Rewarded"));
    SetText(closeLabel_, texts.Get("Advert.Close"));
}

void AdvertOverlay::Detach() {
    service_ = nullptr;
    engine::Destroy(&gameObject());
}

void AdvertOverlay::Update() {
    if (service_ != nullptr) service_->Tick(scene().clock().unscaledDeltaTime);
}

}  // namespace services
