// The top panel: cash, gems and the game year over the year bar, whose star marker glides along
// with every step and spins once.

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "platform/rotateOnce.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

namespace {

// A rounded chip with an icon on the left and a counter label; returns the label.
engine::Text* Counter(engine::GameObject& panel, std::string name, float x, float width, const char* icon,
                      engine::Color color) {
    engine::GameObject* chip = &Panel(panel, std::move(name), {{0, 1}, {width, 52}, {x, -14}}, kCard, 26)->gameObject();
    ImageBox(*chip, "Icon", {kLeft, {40, 40}, {6, 0}}, icon);
    // One line: the widest amount, -2147483648, still fits the cash chip.
    engine::Text* value =
        Label(*chip, "Value", {kLeft, {width - 54, 44}, {48, 0}}, {25, color, true, engine::TextAnchor::MiddleLeft});
    value->SetWrap(false);
    return value;
}

}  // namespace

void BuildTopPanel(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* panel = Node(parent, "PanelTop", {kTop, {540, 124}, {0, 0}});
    FillPanel(*panel, "Background", kBar);
    Panel(*panel, "Rule", {kBottom, {540, 3}, {0, 0}}, kGold, 0);

    kariera::GamePlay& gp = *objects.gamePlay;
    gp.textMoney = Counter(*panel, "Money", 16, 240, "sprites/ui/coin.svg", kText);
    gp.textGems = Counter(*panel, "Gems", 266, 104, "sprites/ui/gem.svg", kText);
    gp.textYear = Counter(*panel, "Year", 380, 144, "sprites/ui/calendar.svg", kText);

    // The bar: its pivot on the left edge, where the marker's glide starts.
    Panel(*panel, "YearTrack", {{0, 1}, {468, 18}, {36, -88}}, kCardLight, 9);
    engine::Image* bar = Panel(*panel, "YearBar", {{0, 1}, {468, 18}, {36, -88}}, kGold, 9);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillAmount(0.0f);
    bar->transform().SetPivot({0.0f, 0.5f});
    bar->transform().SetAnchoredPosition({36, -97});
    gp.imgYearProgress = bar;

    engine::Image* star = ImageBox(bar->gameObject(), "Star", {kCentre, {40, 40}, {0, 0}}, "sprites/ui/star.svg");
    star->transform().SetAnchors({0.0f, 0.5f});
    star->gameObject().AddComponent<kariera::rotateOnce>();
    star->gameObject().SetActive(false);
    gp.imgYearProgressStar = &star->gameObject();

    panel->SetActive(false);
    objects.panelTop = panel;
}

}  // namespace scene
