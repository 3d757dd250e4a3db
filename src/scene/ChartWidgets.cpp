#include "scene/ChartWidgets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Polyline.h"
#include "navigation/HistoryChart.h"

#include <string>

namespace scene {

using namespace ui;

namespace {

// Used for both the legend swatch and the line, so the two cannot drift apart.
constexpr engine::Color kWorthColour = kGold;
constexpr engine::Color kCashColour = engine::Color::FromRgba8(0x4F, 0xC3, 0xF7);
constexpr engine::Color kGridColour = kCardLight;
constexpr int kMarks = 6;

struct Layout {
    Insets plot;           // the plot inside the card
    int moneyLabels;       // along the left side, bottom to top
    int yearLabels;        // along the foot
    bool legend;           // the two line names above the plot
    bool markNames;        // status marks carry the new status's name
    bool yearsChosen;      // a tap on a year label (Home: the last, End: the first) chooses its year
    int labelSize;         // font size of the axis labels
    float worthThickness;  // canvas units
    float cashThickness;
};

constexpr Layout kFullChart{{96, 34, 34, 40}, 5, 3, true, true, true, 15, 3.5f, 2.5f};
constexpr Layout kSmallChart{{76, 26, 26, 14}, 3, 2, false, false, false, 13, 2.5f, 2.0f};

// Anchored at `anchor` of the parent, its own `pivot` there, offset by `position`.
engine::GameObject* At(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 pivot,
                       engine::Vector2 size, engine::Vector2 position) {
    // Node places by the anchor, so the pivot follows as a separate step. A money label needs
    // this: it is anchored on the plot's left edge but hangs outside it by its own right edge.
    engine::GameObject* object = Node(parent, std::move(name), {anchor, size, position});
    object->transform().SetPivot(pivot);
    return object;
}

engine::Text* AxisLabel(engine::GameObject& object, const Layout& layout, engine::TextAnchor align) {
    engine::Text* text = engine::kit::Label(object, TextStyle{layout.labelSize, kMuted, false, align});
    // The boxes are one line high, so a wrapped amount would spill over its neighbours.
    text->SetWrap(false);
    return text;
}

engine::Polyline* Line(engine::GameObject& plot, std::string name, engine::Color colour, float thickness) {
    // The line's object covers the whole plot, so without the raycast setting below it would take
    // clicks over all of it.
    engine::GameObject* object = Fill(plot, std::move(name));
    auto* line = object->AddComponent<engine::Polyline>();
    line->SetColor(colour);
    line->SetThickness(thickness);
    line->SetRaycastTarget(false);
    return line;
}

void LegendEntry(engine::GameObject& card, std::string name, float x, engine::Color colour, std::string_view key) {
    // The swatch must come first, because the next statement moves `name` away. The label starts
    // 32 units right of `x`: for the worth entry that is 96 + 32 = 128, and its 170 units end at
    // 298, just before the cash entry at 300.
    Panel(card, name + "Swatch", {{0, 1}, {24, 5}, {x, -19}}, colour, 2);
    engine::GameObject* label = At(card, std::move(name), {0, 1}, {0, 1}, {170, 30}, {x + 32, -5});
    engine::Text* text =
        Label(*label, "Text", {kCentre, {170, 30}, {0, 0}}, {15, kText, false, engine::TextAnchor::MiddleLeft}, key);
    text->SetWrap(false);
}

}  // namespace

kariera::HistoryChart* BuildHistoryChart(engine::GameObject& parent, std::string name, const Place& place,
                                         ChartSize size) {
    const Layout& layout = size == ChartSize::Full ? kFullChart : kSmallChart;
    engine::GameObject* card = &Panel(parent, std::move(name), place, kCard, 18)->gameObject();
    auto* chart = card->AddComponent<kariera::HistoryChart>();
    if (layout.legend) {
        LegendEntry(*card, "LegendWorth", 96, kWorthColour, "History.LegendWorth");
        LegendEntry(*card, "LegendCash", 300, kCashColour, "History.LegendCash");
    }

    engine::GameObject* plot = Fill(*card, "Plot", layout.plot);
    for (int i = 0; i < layout.moneyLabels; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(layout.moneyLabels - 1);
        const std::string index = std::to_string(i);
        engine::GameObject* grid = At(*plot, "Grid" + index, {0, share}, {0, 0.5f}, {0, 1.5f}, {0, 0});
        grid->transform().SetAnchorMax({1, share});  // across the plot's width
        engine::kit::Block(*grid, kGridColour)->SetRaycastTarget(false);
        engine::GameObject* label =
            At(*plot, "Money" + index, {0, share}, {1, 0.5f}, {layout.plot.left - 8, 22}, {-6, 0});
        chart->moneyLabels.emplace_back(AxisLabel(*label, layout, engine::TextAnchor::MiddleRight));
    }
    for (int i = 0; i < layout.yearLabels; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(layout.yearLabels - 1);
        engine::GameObject* label =
            At(*plot, "Year" + std::to_string(i), {share, 0}, {0.5f, 1}, {64, layout.plot.bottom - 6}, {0, -4});
        engine::Text* year = AxisLabel(*label, layout, engine::TextAnchor::MiddleCenter);
        chart->yearLabels.emplace_back(year);
        if (layout.yearsChosen) {
            year->SetRaycastTarget(true);  // the label is what a tap reaches
            // The newest year is the top of the chronicle (Home), the first year its end (End).
            const engine::KeyRole role = i == 0                       ? engine::KeyRole::End
                                         : i == layout.yearLabels - 1 ? engine::KeyRole::Home
                                                                      : engine::KeyRole::None;
            auto* button = label->AddComponent<engine::Button>();
            button->SetKeyRole(role);
            const auto index = static_cast<std::size_t>(i);
            button->onClick.AddListener(Sounded(kSoundTap, [chart, index] { chart->ChooseYear(index); }));
            chart->yearButtons.emplace_back(button);
        }
    }

    chart->cashLine = Line(*plot, "Cash", kCashColour, layout.cashThickness);
    chart->worthLine = Line(*plot, "Worth", kWorthColour, layout.worthThickness);
    for (int i = 0; i < kMarks; ++i) {
        engine::GameObject* mark = Node(*plot, "Mark" + std::to_string(i), {kCentre, {11, 11}, {0, 0}});
        auto* dot = engine::kit::Block(*mark, kText, 5.5f);
        dot->SetRaycastTarget(false);
        if (layout.markNames) {
            // Names above and below the line by turns, so that marks close together stay readable.
            const bool above = i % 2 == 0;
            engine::GameObject* label = At(*mark, "Label", {0.5f, above ? 1.0f : 0.0f}, {0.5f, above ? 0.0f : 1.0f},
                                           {120, 20}, {0, above ? 4.0f : -4.0f});
            AxisLabel(*label, layout, above ? engine::TextAnchor::LowerCenter : engine::TextAnchor::UpperCenter)
                ->SetColor(kText);
        }
        mark->SetActive(false);
        chart->statusMarks.emplace_back(mark);
    }

    // The note of a life without finished years keeps inside the plot, also in the small chart.
    const float plotWidth = place.size.x - layout.plot.left - layout.plot.right;
    const float plotHeight = place.size.y - layout.plot.bottom - layout.plot.top;
    engine::Text* empty = Label(*plot, "Empty", {kCentre, {std::min(360.0f, plotWidth), plotHeight}, {0, 0}}, kSmall);
    chart->emptyText = empty;
    return chart;
}

}  // namespace scene
