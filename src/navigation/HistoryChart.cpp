#include "navigation/HistoryChart.h"

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Polyline.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kariera {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

// The round steps of one decade, in tenths.
constexpr std::int64_t kSteps[] = {10, 20, 25, 30, 40, 50};

// Integer division rounds toward zero, which is too high for negative amounts. For -7 and step 5,
// q is -1 with a remainder, so it drops to -2 and the result is -10.
std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
    const std::int64_t q = value / step;
    return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

// Rounding to whole steps can carry the ends of the axis past 32 bits, so the value is clamped
// before the cast.
std::string MoneyLabel(std::int64_t value) {
    return GamePlay::DrawMoney(static_cast<std::int32_t>(std::clamp(value, kIntMin, kIntMax)));
}

}  // namespace

HistoryChart::Axis HistoryChart::ScaleFor(std::int64_t lo, std::int64_t hi, int intervals) {
    intervals = std::max(1, intervals);
    // The range is widened to take in zero. If all amounts are zero, hi becomes the number of
    // intervals, which gives a step of 1.
    lo = std::min<std::int64_t>(lo, 0);
    hi = std::max<std::int64_t>(hi, 0);
    if (hi <= lo) hi = lo + intervals;
    // The smallest round step whose axis from a round low reaches hi. Amounts are 32-bit, so the
    // decades stay far below the 64-bit range.
    for (std::int64_t decade = 1;; decade *= 10) {
        for (const std::int64_t tenths : kSteps) {
            if (tenths * decade % 10 != 0) continue;  // 2.5 needs a decade of at least 10
            const std::int64_t step = tenths * decade / 10;
            // low depends on the step, so it is worked out anew for each candidate. For -300 to
            // 1000 in 4 intervals, step 300 reaches only 900 from -300; step 400 starts at -400
            // and reaches 1200, so it is taken.
            const std::int64_t low = FloorTo(lo, step);
            if (low + step * intervals >= hi) return {low, step};
        }
    }
}

void HistoryChart::Show(const std::vector<services::YearRecord>& records) {
    const std::size_t n = records.size();
    if (emptyText) {
        emptyText->gameObject().SetActive(n == 0);
        emptyText->SetText(n == 0 ? Localize("History.NoYears") : std::string());
    }

    std::int64_t lo = 0;
    std::int64_t hi = 0;
    for (const services::YearRecord& r : records) {
        lo = std::min<std::int64_t>({lo, r.worth, r.cash});
        hi = std::max<std::int64_t>({hi, r.worth, r.cash});
    }
    const int intervals = std::max(1, static_cast<int>(moneyLabels.size()) - 1);
    const Axis axis = ScaleFor(lo, hi, intervals);
    const double span = static_cast<double>(axis.step) * intervals;
    const auto y = [&](std::int32_t value) {
        return static_cast<float>((static_cast<double>(value) - static_cast<double>(axis.low)) / span);
    };
    // One year alone is drawn across the whole plot.
    const auto x = [n](std::size_t i) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; };

    for (std::size_t i = 0; i < moneyLabels.size(); ++i) {
        if (moneyLabels[i]) {
            moneyLabels[i]->SetText(n == 0 ? std::string()
                                           : MoneyLabel(axis.low + axis.step * static_cast<std::int64_t>(i)));
        }
    }
    // Each label names the year nearest its even place and moves onto that year. The first and the
    // last label name the first and the last year; one between them that would name a year already
    // named stays blank. One year alone is named once, in the middle, under its line.
    labelYears_.assign(yearLabels.size(), std::nullopt);
    const std::size_t last = yearLabels.size() > 1 ? yearLabels.size() - 1 : 1;
    std::size_t named = n;  // the record the previous label named; n: none yet
    for (std::size_t i = 0; i < yearLabels.size(); ++i) {
        const std::size_t index = n == 0 ? 0 : std::min((i * (n - 1) + last / 2) / last, n - 1);
        const bool middle = i > 0 && i < last;
        const bool repeats = index == named || (middle && index == n - 1);  // the last label names that
        const bool names = n > 0 && !repeats && (n > 1 || i == 0);
        if (names) {
            named = index;
            labelYears_[i] = records[index].year;
        }
        if (!yearLabels[i]) continue;
        yearLabels[i]->SetText(names ? std::to_string(records[index].year) : std::string());
        if (names) {
            auto& t = yearLabels[i]->transform();
            t.SetAnchors({n > 1 ? x(index) : 0.5f, t.anchorMin().y});
        }
    }
    for (std::size_t i = 0; i < yearButtons.size(); ++i) {
        if (yearButtons[i]) yearButtons[i]->SetInteractable(i < labelYears_.size() && labelYears_[i].has_value());
    }

    const auto line = [&](const engine::Ref<engine::Polyline>& target, std::int32_t services::YearRecord::*member) {
        if (!target) return;
        std::vector<engine::Vector2> points;
        points.reserve(std::max<std::size_t>(n, 2));
        for (std::size_t i = 0; i < n; ++i) points.push_back({x(i), y(records[i].*member)});
        if (n == 1) points.push_back({1.0f, points.front().y});
        target->SetPoints(std::move(points));
    };
    line(worthLine, &services::YearRecord::worth);
    line(cashLine, &services::YearRecord::cash);

    std::size_t mark = 0;
    GamePlay* gp = GamePlay::Instance();
    if (gp) (void)gp->GetStatusNameCurrent();  // the names in the current language
    for (std::size_t i = 1; i < n && mark < statusMarks.size(); ++i) {
        if (records[i].status == records[i - 1].status) continue;
        const engine::Ref<engine::GameObject>& object = statusMarks[mark++];
        if (!object) continue;
        auto& t = object->transform();
        t.SetAnchors({x(i), y(records[i].worth)});
        t.SetPivot({0.5f, 0.5f});
        t.SetAnchoredPosition({0.0f, 0.0f});
        object->SetActive(true);
        if (engine::GameObject* label = object->Find("Label")) {
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->SetText(gp ? gp->StatusName(records[i].status) : std::to_string(records[i].status));
            }
        }
    }
    for (; mark < statusMarks.size(); ++mark) {
        if (statusMarks[mark]) statusMarks[mark]->SetActive(false);
    }
}

void HistoryChart::ChooseYear(std::size_t index) {
    if (index < labelYears_.size() && labelYears_[index] && onYearChosen) onYearChosen(*labelYears_[index]);
}

}  // namespace kariera
