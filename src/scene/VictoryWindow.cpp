// The victory window: a trophy, the congratulations in three lines, the life in figures beside a
// small chart of it, and the way back to the office.

#include "engine/GameObject.h"
#include "navigation/HistoryChart.h"
#include "navigation/UIMenuWin.h"
#include "scene/ChartWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

// Fills a menu frame from top to bottom with a trophy, a text card and a second card holding a
// summary beside a chart, then publishes the window and its menu through SceneObjects. Labels
// built without a text key are handed to UIMenuWin through its fields, as is the chart; the frame
// itself comes from BuildWindow with the exit button already wired.
void BuildVictoryWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuWin>(parent, "Victory", {});
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuWin* victory = built.menu;
    ImageBox(window, "Trophy", {kTop, {104, 104}, {0, -90}}, "sprites/ui/trophy.svg");
    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 232}, {0, -200}}, kCard, 22)->gameObject();
    victory->LngPanel1 = Label(*card, "Panel1", {kTop, {456, 56}, {0, -10}}, {26, kGold, true});
    victory->LngPanel2 = Label(*card, "Panel2", {kTop, {456, 100}, {0, -68}}, kBody);
    victory->LngPanel3 = Label(*card, "Panel3", {kTop, {456, 56}, {0, -170}}, {21, kMuted});

    // The text card ends 200 + 232 = 432 below the window's top, so placing this one at 440 leaves
    // a gap of 8.
    engine::GameObject* life = &Panel(window, "Life", {kTop, {492, 216}, {0, -440}}, kCard, 22)->gameObject();
    Label(*life, "Caption", {kTop, {456, 34}, {0, -8}}, {20, kGold, true}, "History.SummaryCaption");
    victory->summaryText =
        Label(*life, "Summary", {{0, 1}, {220, 160}, {14, -46}}, {17, kText, false, engine::TextAnchor::UpperLeft});
    // The summary spans 14 to 234 across the card and the chart starts at 492 - 10 - 244 = 238, so
    // widening either makes them overlap.
    victory->chart = BuildHistoryChart(*life, "Chart", {{1, 1}, {244, 164}, {-10, -44}}, ChartSize::Small);
    objects.victoryWindow = &window;
    objects.victory = victory;
}

}  // namespace scene
