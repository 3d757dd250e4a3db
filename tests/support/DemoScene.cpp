/*
 * Lays out a small interface under a scene's canvas and keeps its texts in step with a press
 * count, a number input and the current language. The constructor creates the widgets without
 * wording, keeps references to those that change, subscribes to the language signal and then fills
 * in the texts. Button callbacks change the count, the popups or the language, and the refresh
 * methods rewrite the affected texts from the current state. Scripts use the same path: setting
 * the count redraws the counter just as a click does.
 */
#include "support/DemoScene.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/WidgetKit.h"
#include "services/Localization.h"

#include <limits>
#include <string>

namespace testsupport {
namespace {

using engine::Color;
using engine::GameObject;
using namespace engine::kit;

constexpr Color kBackground = Color::FromRgba8(0x1B, 0x24, 0x33);
constexpr Color kGold = Color::FromRgba8(0xFF, 0xCD, 0x00);
constexpr Color kButton = Color::FromRgba8(0x2F, 0x6F, 0xD6);
constexpr Color kField = Color::FromRgba8(0xF2, 0xF4, 0xF7);
constexpr Color kDarkText = Color::FromRgba8(0x1B, 0x24, 0x33);
constexpr Color kPlaceholder = Color::FromRgba8(0x8A, 0x93, 0xA1);
// Alpha 0x99 is 153 of 255, or 60%, so the scene still shows through, dimmed.
constexpr Color kBackdrop = Color::FromRgba8(0x00, 0x00, 0x00, 0x99);

std::string Localize(std::string_view key) { return services::Localization::Instance().Get(key); }

// A rounded button with its text on a child "Label"; returns the label.
engine::Text* MakeButton(GameObject& parent, std::string name, const Place& place, std::function<void()> onClick,
                         engine::KeyRole role = engine::KeyRole::None) {
    engine::Button* button = ButtonBlock(parent, std::move(name), place, kButton, 16.0f, std::move(onClick), role);
    return Label(*Fill(button->gameObject(), "Label"), {28, Color::White(), true});
}

// The texts of one open popup, also after a language switch.
void FillPopupTexts(GameObject& popup) {
    // The names looked up must match those BuildPopup and MakeButton give; a missing object or
    // Text is skipped without an error.
    if (GameObject* label = popup.Find("Label")) {
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(Localize("Demo.Popup"));
    }
    if (GameObject* ok = popup.Find("ButtonOk/Label")) {
        if (auto* text = ok->GetComponent<engine::Text>()) text->SetText(Localize("Demo.Ok"));
    }
}

void BuildPopup(GameObject& root) {
    root.transform().Stretch();
    Block(*Fill(root, "Backdrop"), kBackdrop);
    Block(*Node(root, "Panel", {kCentre, {440, 300}, {0, 0}}), kField, 24.0f);
    Label(*Node(root, "Label", {kCentre, {380, 160}, {0, 50}}), {28, kDarkText});
    // The OK button sits inside the popup it closes, so its handler holds the popup's root and
    // destroys the whole tree.
    GameObject* popup = &root;
    MakeButton(
        root, "ButtonOk", {kCentre, {200, 70}, {0, -90}}, [popup] { engine::Destroy(popup); },
        engine::KeyRole::Dismiss);
    // Filling the texts at build time gives a popup opened after a language switch the current
    // language.
    FillPopupTexts(root);
}

}  // namespace

DemoScene::DemoScene(engine::Scene& scene) : popupPrefab_{"Popup", BuildPopup} {
    const engine::Scene::BuildScope building(scene);
    GameObject* demo = Fill(scene.canvas(), "Demo");
    Block(*Fill(*demo, "Background"), kBackground);
    title_ = Label(*Node(*demo, "Title", {kTop, {480, 100}, {0, -70}}), {56, kGold, true});
    counter_ = Label(*Node(*demo, "Counter", {kTop, {480, 60}, {0, -200}}), {32, Color::White()});
    pressLabel_ = MakeButton(*demo, "ButtonPress", {kTop, {320, 80}, {0, -290}}, [this] { OnButtonPress(); });

    GameObject* inputObject = Node(*demo, "Input", {kTop, {320, 70}, {0, -420}});
    Block(*inputObject, kField, 12.0f);
    auto* input = inputObject->AddComponent<engine::InputField>();
    input->contentType = engine::InputField::ContentType::IntegerNumber;
    // Nine characters keep the largest entry at 999999999, within a 32-bit integer.
    input->SetCharacterLimit(9);
    input->SetTextComponent(Label(*Fill(*inputObject, "Text"), {30, kDarkText}));
    input->SetPlaceholder(Label(*Fill(*inputObject, "Placeholder"), {26, kPlaceholder}));
    // The handler ignores the passed text because RefreshAmount reads it through input_, and
    // returns early while input_ or amount_ is unset.
    input->onValueChanged.AddListener([this](const std::string&) { RefreshAmount(); });
    input_ = input;
    amount_ = Label(*Node(*demo, "Amount", {kTop, {320, 50}, {0, -500}}), {30, kGold});

    popupLabel_ = MakeButton(*demo, "ButtonPopup", {kTop, {320, 80}, {0, -600}}, [this] { OnButtonPopup(); });
    languageLabel_ = MakeButton(*demo, "ButtonLanguage", {kBottom, {260, 64}, {0, 60}}, [this] { OnButtonLanguage(); });
    // This container holds only popups, so OpenPopups and RefreshTexts can treat each child as
    // one.
    popups_ = Fill(scene.canvas(), "Popups");

    languageChanged_ = services::Localization::Instance().languageChanged.Connect([this] { RefreshTexts(); });
    RefreshTexts();
}

// The slot captures this and the signal belongs to the shared Localization, so a later language
// switch must not reach this object.
DemoScene::~DemoScene() { languageChanged_.Disconnect(); }

void DemoScene::OnButtonPress() {
    ++presses_;
    RefreshCounter();
}

void DemoScene::OnButtonPopup() {
    if (GameObject* popups = popups_.get()) engine::Instantiate(popupPrefab_, popups);
}

void DemoScene::OnButtonLanguage() {
    auto& localization = services::Localization::Instance();
    // Any language other than "en" switches to "en". The texts follow through the languageChanged
    // slot.
    localization.SetLanguage(localization.currentLanguage() == "en" ? "ru" : "en");
}

void DemoScene::RefreshTexts() {
    SetText(title_, Localize("Demo.Title"));
    SetText(pressLabel_, Localize("Demo.Button"));
    SetText(popupLabel_, Localize("Demo.OpenPopup"));
    SetText(languageLabel_, Localize("Demo.Language"));
    if (auto* input = input_.get(); input && input->placeholder()) {
        input->placeholder()->SetText(Localize("Demo.InputPlaceholder"));
    }
    if (GameObject* popups = popups_.get()) {
        for (const auto& popup : popups->children()) FillPopupTexts(*popup);
    }
    // The counter and the amount mix localized text with state, so a language switch must rebuild
    // them too.
    RefreshCounter();
    RefreshAmount();
}

void DemoScene::RefreshCounter() {
    SetText(counter_, services::FormatPattern(Localize("Demo.Counter"), {std::to_string(presses_)}));
}

void DemoScene::RefreshAmount() {
    auto* amount = amount_.get();
    auto* input = input_.get();
    if (!amount || !input) return;
    const std::string& typed = input->text();
    // Typing "250" shows 250 followed by the Money.M text; an empty field or a lone minus sign is
    // no number yet and shows nothing.
    amount->SetText(typed.empty() || typed == "-" ? std::string() : typed + Localize("Money.M"));
}

int DemoScene::OpenPopups() const noexcept {
    int open = 0;
    if (GameObject* popups = popups_.get()) {
        // A closed popup can still be a child while its destruction is pending: with two open and
        // OK pressed on one, the count is 1.
        for (const auto& popup : popups->children()) open += popup->destroyPending() ? 0 : 1;
    }
    return open;
}

nlohmann::json DemoScene::DumpState() const {
    nlohmann::json state = nlohmann::json::object();
    state["presses"] = presses_;
    // The input is dumped as typed, as a string, so an empty field stays distinct from 0.
    state["input"] = input_ ? input_->text() : std::string();
    state["language"] = services::Localization::Instance().currentLanguage();
    state["popups"] = OpenPopups();
    return state;
}

// The notice lasts until the next RefreshTexts, which puts Demo.Title back.
void DemoScene::ShowNotice(const std::string& text) { SetText(title_, text); }

bool DemoScene::SetValue(std::string_view name, std::int64_t value, std::string& error) {
    if (name == "presses") {
        // The range is checked before the narrowing cast: 2147483648 is refused with an error and
        // presses_ keeps its value.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            error = "value " + std::to_string(value) + " does not fit 'presses' (a 32-bit number)";
            return false;
        }
        presses_ = static_cast<std::int32_t>(value);
        RefreshCounter();
        return true;
    }
    if (name == "popups") {
        error = "'popups' counts the open popups and cannot be set";
        return false;
    }
    // The dumped names "input" and "language" end up here as well, since only "presses" can be
    // set.
    error = "unknown state name '" + std::string(name) + "'";
    return false;
}

std::unique_ptr<scene::SceneHooks> BuildDemoScene(engine::Scene& scene) { return std::make_unique<DemoScene>(scene); }

}  // namespace testsupport
