/*
 * Builds the card's fixed parts once and hands their pointers to the HistoryBreakdown component on
 * the same card, which the caller gets back to feed with records.
 */
#include "scene/BreakdownCard.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "navigation/HistoryBreakdown.h"

namespace scene {

using namespace ui;

kariera::HistoryBreakdown* BuildBreakdownCard(engine::GameObject& parent, const Place& place) {
    engine::GameObject* card = &Panel(parent, "Breakdown", place, kCard, 18)->gameObject();
    auto* breakdown = card->AddComponent<kariera::HistoryBreakdown>();
    breakdown->legend =
        Label(*card, "Legend", {kTop, {480, 40}, {0, -4}}, {14, kText, false, engine::TextAnchor::MiddleLeft});
    // The plot keeps the chart's side margins, so its years stand under the chart's.
    engine::GameObject* plot = Fill(*card, "Plot", {96, 8, 34, 48});
    breakdown->plot = plot;
    engine::GameObject* zero = Fill(*plot, "Zero");
    // The line is stretched over the plot, so a width delta of 0 keeps it as wide as the plot.
    zero->transform().SetSizeDelta({0, 1.5f});
    engine::kit::Block(*zero, kMuted)->SetRaycastTarget(false);
    breakdown->zeroLine = zero;
    // The label ends at 90 (6 + 84), 6 short of the plot's left edge at 96, and its offset of 48
    // equals the plot's top inset; change them together.
    breakdown->topLabel =
        Label(*card, "Top", {{0, 1}, {84, 20}, {6, -48}}, {13, kMuted, false, engine::TextAnchor::MiddleRight});
    breakdown->bottomLabel =
        Label(*card, "Bottom", {{0, 0}, {84, 20}, {6, 8}}, {13, kMuted, false, engine::TextAnchor::MiddleRight});
    breakdown->emptyText = Label(*plot, "Empty", {kCentre, {360, 40}, {0, 0}}, {14, kMuted});
    return breakdown;
}

}  // namespace scene
