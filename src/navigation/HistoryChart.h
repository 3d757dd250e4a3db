#pragma once
// The chart of a life: worth and cash over the finished years as two lines, the money axis in
// round steps labelled in the game's money format, the years along the foot and a mark where the
// status changed. The scene builds the widgets (a full chart in the history window, a small one in
// the victory window, with fewer labels); Show places everything for the records it is given. Each
// year label sits on its own year and names a year once; in the full chart a tap on one chooses it.

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/LifeHistory.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Polyline;
class Text;
}  // namespace engine

namespace kariera {

class HistoryChart : public engine::Component {
public:
    engine::Ref<engine::Polyline> worthLine;  // both lines fill the plot's rectangle
    engine::Ref<engine::Polyline> cashLine;
    /// The money axis, bottom to top, evenly spaced from the plot's foot to its top (two or more).
    std::vector<engine::Ref<engine::Text>> moneyLabels;
    /// The years along the foot, left to right: the first year, the last and evenly between them,
    /// each moved onto the year it names. A year is named once: with fewer years than labels the
    /// spare labels are blank, and a single year sits in the middle, under its line.
    std::vector<engine::Ref<engine::Text>> yearLabels;
    /// The year labels' buttons (none in a chart that is not tapped), usable while they name a year.
    std::vector<engine::Ref<engine::Button>> yearButtons;
    /// Called with the year of the label tapped.
    std::function<void(std::int32_t year)> onYearChosen;
    /// Marks placed in the plot at the years the status changed; a mark's child "Label", when it
    /// has one, names the new status. Changes beyond the marks there are go unmarked.
    std::vector<engine::Ref<engine::GameObject>> statusMarks;
    /// Shown instead of the lines while there is no finished year.
    engine::Ref<engine::Text> emptyText;

    /// The money axis: `intervals` equal steps from `low`, round numbers (1, 2, 2.5, 3, 4 or 5 times a
    /// power of ten) that cover [lo, hi] and include 0.
    struct Axis {
        std::int64_t low = 0;
        std::int64_t step = 1;
    };
    [[nodiscard]] static Axis ScaleFor(std::int64_t lo, std::int64_t hi, int intervals);

    void Show(const std::vector<services::YearRecord>& records);
    /// The press of year label `index`: hands its year, if it names one, to onYearChosen.
    void ChooseYear(std::size_t index);

private:
    std::vector<std::optional<std::int32_t>> labelYears_;  // the year each label names
};

}  // namespace kariera
