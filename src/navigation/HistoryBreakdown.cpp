/*
 * Draws yearly income and expense figures as stacked bars placed by anchors, that is, by fractions
 * of the plot. Show runs over the records twice: the first pass finds the tallest stacks above and
 * below zero, the second places the parts on that shared scale. Signed gives a part the sign that
 * decides its side of the line. Column makes the bar objects on demand and keeps them for later
 * calls.
 */
#include "navigation/HistoryBreakdown.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/WidgetKit.h"
#include "navigation/StringExtensions.h"
#include "navigation/WindowRefs.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kariera {

namespace {

// A stack's label, held to the 32-bit range as the wallet holds amounts.
std::string Money(std::int64_t value) { return "$" + GamePlay::DrawMoney(Wallet::Saturate(value)); }

std::string Swatch(engine::Color c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02XFF", static_cast<unsigned>(c.r * 255.0f + 0.5f),
                  static_cast<unsigned>(c.g * 255.0f + 0.5f), static_cast<unsigned>(c.b * 255.0f + 0.5f));
    return std::string("<color=") + hex + ">■</color> ";
}

}  // namespace

// Index k must mean the same part here, in kNameKeys and in Signed: the legend pairs colour k with
// name k, and Show sizes the bar of colour k by amount k.
const std::array<engine::Color, HistoryBreakdown::kParts> HistoryBreakdown::kColours{
    engine::Color::FromRgba8(0x27, 0xA0, 0x5A), engine::Color::FromRgba8(0x4F, 0xC3, 0xF7),
    engine::Color::FromRgba8(0xFF, 0xCD, 0x00), engine::Color::FromRgba8(0xC8, 0x45, 0x45),
    engine::Color::FromRgba8(0xE0, 0x85, 0x3A), engine::Color::FromRgba8(0xB0, 0x6A, 0xD9),
    engine::Color::FromRgba8(0x8A, 0x93, 0xA1)};

const std::array<const char*, HistoryBreakdown::kParts> HistoryBreakdown::kNameKeys{
    "History.Part.business", "History.Part.dividends", "History.Part.interest",   "History.Part.upkeep",
    "History.Part.wages",    "History.Part.credit",    "History.Part.misfortunes"};

// The widening comes before the minus, so -2147483648 becomes 2147483648 without overflow. An
// expense stored as -300 turns into +300 and stacks above the line.
std::array<std::int64_t, HistoryBreakdown::kParts> HistoryBreakdown::Signed(const services::YearBreakdown& b) noexcept {
    return {b.business,
            b.dividends,
            b.interest,
            -std::int64_t{b.upkeep},
            -std::int64_t{b.wages},
            -std::int64_t{b.credit},
            -std::int64_t{b.misfortunes}};
}

// Needs plot to be set, which Show's loop checks. An emptied reference is filled again, and the
// "Part" names must stay as Show looks them up.
engine::GameObject* HistoryBreakdown::Column(std::size_t index) {
    if (index < columns_.size() && columns_[index]) return columns_[index].get();
    engine::GameObject* column = engine::kit::Fill(*plot, "Year" + std::to_string(index));
    for (std::size_t k = 0; k < kParts; ++k) {
        engine::GameObject* part = engine::kit::Fill(*column, "Part" + std::to_string(k));
        engine::kit::Block(*part, kColours[k])->SetRaycastTarget(false);
    }
    if (columns_.size() <= index) columns_.resize(index + 1);
    columns_[index] = column;
    return column;
}

void HistoryBreakdown::Show(const std::vector<services::YearRecord>& records) {
    if (legend) {
        std::string text;
        for (std::size_t k = 0; k < kParts; ++k) {
            text += (k == 3 ? "\n" : (k == 0 ? "" : "  ")) + Swatch(kColours[k]) + Localize(kNameKeys[k]);
        }
        legend->SetText(text);
    }
    // The tallest stacks on either side set the scale; the line stands where they meet.
    std::int64_t up = 0;
    std::int64_t down = 0;
    bool any = false;
    for (const services::YearRecord& r : records) {
        if (!r.breakdown) continue;
        any = true;
        std::int64_t above = 0;
        std::int64_t below = 0;
        // A business at -200, dividends of 50 and an upkeep of 300 give above 50 and below -500.
        for (const std::int64_t v : Signed(*r.breakdown)) (v > 0 ? above : below) += v;
        up = std::max(up, above);
        down = std::max(down, -below);
    }
    const double span = static_cast<double>(up + down);
    // Maps an amount measured from the zero line to a height in the plot. With up 300 and down
    // 100, share(0) is 0.25, share(300) is 1 and share(-100) is 0.
    const auto share = [&](std::int64_t fromLine) {
        return span > 0.0 ? static_cast<float>((static_cast<double>(down) + static_cast<double>(fromLine)) / span)
                          : 0.5f;
    };
    if (zeroLine) {
        auto& t = zeroLine->transform();
        t.SetAnchorMin({0.0f, share(0)});
        t.SetAnchorMax({1.0f, share(0)});
    }
    SetText(topLabel, any ? Money(up) : std::string());
    SetText(bottomLabel, any ? Money(-down) : std::string());
    if (emptyText) {
        emptyText->gameObject().SetActive(!records.empty() && !any);
        emptyText->SetText(!records.empty() && !any ? Localize("History.NoBreakdown") : std::string());
    }

    const std::size_t n = records.size();
    for (std::size_t i = 0; plot && i < n; ++i) {
        engine::GameObject* column = Column(i);
        // A year without a breakdown is hidden but keeps its slot, so column i stands for record
        // i.
        column->SetActive(records[i].breakdown.has_value());
        if (!records[i].breakdown) continue;
        auto& c = column->transform();
        c.SetAnchorMin({static_cast<float>(i) / static_cast<float>(n), 0.0f});
        c.SetAnchorMax({static_cast<float>(i + 1) / static_cast<float>(n), 1.0f});
        c.SetSizeDelta({n > 1 ? -1.0f : 0.0f, 0.0f});  // a thin gap between neighbours
        const auto parts = Signed(*records[i].breakdown);
        std::int64_t above = 0;
        std::int64_t below = 0;
        for (std::size_t k = 0; k < kParts; ++k) {
            engine::GameObject* part = column->Find("Part" + std::to_string(k));
            if (!part) continue;
            const std::int64_t v = parts[k];
            part->SetActive(v != 0);
            if (v == 0) continue;
            // The edge is where the last part on that side ended. On the scale above, 200 then 100
            // fill 0.25 to 0.75 and 0.75 to 1; a negative part runs downwards, hence the min and
            // max.
            std::int64_t& edge = v > 0 ? above : below;
            const float from = share(edge);
            edge += v;
            const float to = share(edge);
            part->transform().SetAnchorMin({0.0f, std::min(from, to)});
            part->transform().SetAnchorMax({1.0f, std::max(from, to)});
        }
    }
    // Columns left from a longer history are hidden and kept for reuse.
    for (std::size_t i = n; i < columns_.size(); ++i) {
        if (columns_[i]) columns_[i]->SetActive(false);
    }
}

}  // namespace kariera
