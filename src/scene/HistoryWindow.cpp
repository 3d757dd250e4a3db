// The history window, opened by the chart button in the office: the chart of the life, the
// chronicle of its years under it with the arrows that scroll it and, between them, the track whose
// thumb shows where the view is and names the year at its top; a tap on a year of the chart (or
// Home and End, for the newest and the first year) brings that year to the top. Then the export
// notice, and at the foot the way back to the office beside the export button.
//
// Object names (script paths): History/{Chart/{Plot/{Worth, Cash, Mark0..5, Money0..4, Year0..2,
// Empty}, LegendWorth, LegendCash}, Breakdown/{Legend, Plot/{Zero, Year0.., Empty}, Top, Bottom},
// Chronicle/{Row0..6, ButtonNewer, ButtonOlder, Track/Thumb/Year}, Notice, ButtonExport, ButtonExit}.

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "navigation/HistoryBreakdown.h"
#include "navigation/HistoryChart.h"
#include "navigation/HistoryChronicle.h"
#include "navigation/UIMenuHistory.h"
#include "scene/BreakdownCard.h"
#include "scene/ChartWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

#include <string>

namespace scene {

using namespace ui;

namespace {

constexpr int kRows = 7;
constexpr float kRowHeight = 30.0f;

kariera::HistoryChronicle* BuildChronicle(engine::GameObject& window) {
    engine::GameObject* card =
        &Panel(window, "Chronicle", {kTop, {508, 8 + kRows * kRowHeight + 4}, {0, -404}}, kCard, 18)->gameObject();
    auto* chronicle = card->AddComponent<kariera::HistoryChronicle>();
    for (int i = 0; i < kRows; ++i) {
        engine::Text* row = Label(*card, "Row" + std::to_string(i),
                                  {{0, 1}, {428, kRowHeight}, {230, -8 - kRowHeight * static_cast<float>(i)}},
                                  {17, kText, false, engine::TextAnchor::MiddleLeft});
        row->transform().SetPivot({0.5f, 1});
        row->SetWrap(false);
        chronicle->rows.emplace_back(row);
    }
    const auto arrow = [card, chronicle](const char* name, engine::Vector2 anchor, float y, const char* glyph,
                                         std::int32_t lines) {
        LabelledButton button = ButtonWithLabel(*card, name, {anchor, {48, 48}, {-10, y}}, kCardLight,
                                                Sounded(kSoundTap, [chronicle, lines] { chronicle->Scroll(lines); }));
        button.button->transform().SetPivot({1, anchor.y});
        button.label->SetText(glyph);
        return button.button;
    };
    // A press moves by most of a screen of rows, so that a line stays in view for the reader.
    chronicle->buttonNewer = arrow("ButtonNewer", {1, 1}, -10, "▲", -(kRows - 2));
    chronicle->buttonOlder = arrow("ButtonOlder", {1, 0}, 10, "▼", kRows - 2);

    // The track between the arrows, as wide as they are.
    engine::GameObject* track = Fill(*card, "Track", {450, 64, 10, 64});
    engine::kit::Block(*track, kNight, 10.0f)->SetRaycastTarget(false);
    engine::GameObject* thumb = Fill(*track, "Thumb");
    engine::kit::Block(*thumb, kCardLight, 10.0f)->SetRaycastTarget(false);
    engine::Text* year = Label(*thumb, "Year", {kCentre, {48, 24}, {0, 0}}, {13, kGold, true});
    year->SetWrap(false);
    year->SetRaycastTarget(false);
    chronicle->thumb = thumb;
    chronicle->thumbYear = year;
    return chronicle;
}

}  // namespace

void BuildHistoryWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuHistory>(parent, "History", "History.Caption");
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuHistory* history = built.menu;
    history->chart = BuildHistoryChart(window, "Chart", {kTop, {508, 196}, {0, -88}}, ChartSize::Full);
    history->breakdown = BuildBreakdownCard(window, {kTop, {508, 112}, {0, -288}});
    history->chronicle = BuildChronicle(window);
    history->chart->onYearChosen = [chronicle = history->chronicle.get()](std::int32_t year) {
        chronicle->ShowYear(year);
    };
    history->noticeText = Label(window, "Notice", {kBottom, {500, 44}, {0, 100}}, {16, kMuted});

    // The exit button keeps the left of the foot; the export button takes the right.
    engine::RectTransform& exit = built.frame.exit->transform();
    exit.SetSizeDelta({250, exit.sizeDelta().y});
    exit.SetAnchoredPosition({-125, exit.anchoredPosition().y});
    ButtonWithLabel(window, "ButtonExport", {kBottom, {220, 72}, {135, 24}}, kGreen,
                    Sounded(kSoundConfirm, [history] { history->OnButtonExport(); }), "History.Export");

    engine::GameObject* office = objects.mainWindow;
    objects.openHistory = [office, &window] {
        if (office) office->SetActive(false);
        window.SetActive(true);
    };
    objects.historyWindow = &window;
}

}  // namespace scene
