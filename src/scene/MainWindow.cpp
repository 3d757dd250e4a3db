// The office: twelve tiles (the seven windows, the prize wheel, achievements, the two leaderboards
// and the language choice), the life's history and the gear of the settings on either side of the
// caption, the step button, and once, over all of it, the continue-or-new panel with its question before a stored game
// is deleted.

#include "economy/ProtectionPanel.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "navigation/StepCounter.h"
#include "navigation/UIMainMenu.h"
#include "platform/GooglePlayConnector.h"
#include "scene/EconomyWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

#include <cstdio>
#include <functional>

namespace scene {

using namespace ui;

namespace {

// One office tile: an icon over its label; returns the label.
engine::Text* Tile(engine::GameObject& grid, int index, const char* icon, std::function<void()> onClick) {
    const int column = index % 3;
    const int row = index / 3;
    char name[16];
    std::snprintf(name, sizeof name, "Btn%02d", index + 1);
    engine::GameObject* tile =
        &Panel(grid, name, {kTop, {158, 128}, {-170.0f + 170.0f * column, -140.0f * row}}, kCard, 20)->gameObject();
    tile->AddComponent<engine::Button>()->onClick.AddListener(Sounded(kSoundTap, std::move(onClick)));
    Panel(*tile, "Shine", {kTop, {158, 4}, {0, 0}}, kCardLight, 2);
    ImageBox(*tile, "Icon", {kTop, {62, 62}, {0, -14}}, icon);
    char key[16];
    std::snprintf(key, sizeof key, "OficeBtn%02d", index + 1);
    return Label(*tile, "Label", {kBottom, {154, 46}, {0, 5}}, {17, kText, true}, key);
}

}  // namespace

void BuildMainWindow(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "Main");
    FillPanel(*window, "Background", {kNight.r, kNight.g, kNight.b, 0.92f});
    auto* office = window->AddComponent<kariera::UIMainMenu>();
    office->CaptionText = Label(*window, "Caption", {kTop, {480, 56}, {0, -18}}, kCaption, "OficeCaption");

    // The history left of the caption and the settings right of it, in reading order for Tab.
    engine::GameObject* chart =
        &Panel(*window, "ButtonHistory", {{0, 1}, {56, 56}, {14, -18}}, kCard, 28)->gameObject();
    chart->AddComponent<engine::Button>()->onClick.AddListener(Sounded(kSoundTap, [&objects] {
        if (objects.openHistory) objects.openHistory();
    }));
    ImageBox(*chart, "Icon", {kCentre, {44, 44}, {0, 0}}, "sprites/ui/history.svg");

    engine::GameObject* gear =
        &Panel(*window, "ButtonSettings", {{1, 1}, {56, 56}, {-14, -18}}, kCard, 28)->gameObject();
    gear->AddComponent<engine::Button>()->onClick.AddListener(Sounded(kSoundTap, [&objects] {
        if (objects.openSettings) objects.openSettings();
    }));
    ImageBox(*gear, "Icon", {kCentre, {48, 48}, {0, 0}}, "sprites/ui/settings.svg");

    // The protections right of the history button.
    engine::GameObject* shield =
        &Panel(*window, "ButtonProtection", {{0, 1}, {56, 56}, {78, -18}}, kCard, 28)->gameObject();
    ImageBox(*shield, "Icon", {kCentre, {42, 42}, {0, 0}}, "sprites/ui/shield.svg");

    engine::GameObject* grid = Node(*window, "Grid", {kTop, {520, 550}, {0, -86}});
    kariera::GooglePlayConnector* games = objects.connector;
    engine::GameObject* languages = objects.languageWindow;
    const struct {
        const char* icon;
        std::function<void()> onClick;
    } tiles[12] = {
        {"sprites/ui/finance.svg", [office] { office->OnButtonFinance(); }},
        {"sprites/ui/bank.svg", [office] { office->OnButtonBank(); }},
        {"sprites/ui/birja.svg", [office] { office->OnButtonBirja(); }},
        {"sprites/ui/business.svg", [office] { office->OnButtonBuisnes(); }},
        {"sprites/ui/property.svg", [office] { office->OnButtonLichImush(); }},
        {"sprites/ui/staff.svg", [office] { office->OnButtonPodchinennie(); }},
        {"sprites/ui/society.svg", [office] { office->OnButtonObshestvo(); }},
        {"sprites/ui/wheel.svg", [&objects] { OpenWheel(objects); }},
        {"sprites/ui/trophy.svg", [games] { games->ShowAchiventUI(); }},
        {"sprites/ui/rich.svg", [games] { games->ShowLeadersRichUI(); }},
        {"sprites/ui/speed.svg", [games] { games->ShowLeadersUI(); }},
        {"sprites/ui/language.svg", [languages] { languages->SetActive(true); }},
    };
    for (int i = 0; i < 12; ++i) office->Btn[i] = Tile(*grid, i, tiles[i].icon, tiles[i].onClick);

    LabelledButton next = ButtonWithLabel(*window, "ButtonNext", {kBottom, {420, 84}, {0, 24}}, kGreen,
                                          Sounded(kSoundStep, [office] { office->OnButtonWait(); }), "OficeBtnNext",
                                          engine::KeyRole::Advance, {30, engine::Color::White(), true});
    ImageBox(next.button->gameObject(), "Icon", {kLeft, {52, 52}, {18, 0}}, "sprites/ui/next.svg");
    // The text keeps clear to the right of the icon (which ends 70 units in), also when the
    // player's text size is larger.
    engine::RectTransform& label = next.label->transform();
    label.SetSizeDelta({label.sizeDelta().x - 90.0f, label.sizeDelta().y});
    label.SetAnchoredPosition({label.anchoredPosition().x + 31.0f, label.anchoredPosition().y});
    office->BtnNext = next.label;
    // Under the caption, inside the button: which step of the year it takes.
    label.SetSizeDelta({label.sizeDelta().x, label.sizeDelta().y - 26.0f});
    label.SetAnchoredPosition({label.anchoredPosition().x, label.anchoredPosition().y + 11.0f});
    engine::Text* step = Label(*window, "StepCounter", {kBottom, {300, 26}, {24, 30}},
                               {17, engine::Color::FromRgba8(0xDD, 0xF5, 0xE6), false});
    auto* counter = step->gameObject().AddComponent<kariera::StepCounter>();
    counter->patternKey = "Office.StepCounter";
    counter->label = step;

    // The list of protections, over the office until its OK.
    auto* protection = window->AddComponent<kariera::ProtectionPanel>();
    engine::GameObject* list = BuildNoticeCard(*window, "Protection", {496, 580}, 10, "Popup.Ok");
    Label(*list, "Caption", {kTop, {440, 50}, {0, -20}}, kCaption, "Protection.Caption");
    protection->ListText =
        Label(*list, "Text", {kTop, {452, 400}, {0, -76}}, {19, kText, false, engine::TextAnchor::UpperLeft});
    protection->Panel = list;
    shield->AddComponent<engine::Button>()->onClick.AddListener(
        Sounded(kSoundTap, [protection] { protection->Open(); }));

    // The continue-or-new panel, over the whole office until it is answered.
    engine::GameObject* panel = Fill(*window, "NewGamePanel");
    FillPanel(*panel, "Backdrop", kBackdrop);
    engine::GameObject* card = &Panel(*panel, "Panel", {kCentre, {460, 330}, {0, 0}}, kCard, 24)->gameObject();
    Panel(*card, "Accent", {kTop, {396, 6}, {0, 0}}, kGold, 3);
    Label(*card, "Caption", {kTop, {420, 60}, {0, -26}}, kHeading, "Office.Welcome");
    LabelledButton resume =
        ButtonWithLabel(*card, "ButtonContinue", {kTop, {380, 70}, {0, -110}}, kGreen,
                        Sounded(kSoundConfirm, [office] { office->GameContinue(); }), "GameContinue");
    LabelledButton fresh = ButtonWithLabel(*card, "ButtonNew", {kTop, {380, 70}, {0, -200}}, kBlue,
                                           Sounded(kSoundTap, [office] { office->GameNew(); }), "GameNew");
    office->BtnContinueGame = resume.label;
    office->BtnContinueGameObj = resume.button;
    office->BtnNewGame = fresh.label;
    office->NewGamePanel = panel;

    // Starting over from a stored game asks first, over the panel.
    PopupCard confirm = BuildPopupCard(
        *panel, "ConfirmNew", {468, 340}, 0, [office] { office->GameNewConfirmed(); },
        [office] { office->GameNewCancelled(); }, "GameNewConfirmYes", "GameNewConfirmNo", YesKind::Destructive);
    office->ConfirmNewText = Label(*confirm.popup, "Text", {kTop, {420, 170}, {0, -40}}, {23, kText, true});
    office->ConfirmNewPopup = confirm.popup;

    objects.mainWindow = window;
    objects.mainMenu = office;
}

}  // namespace scene
