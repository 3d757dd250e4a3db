#pragma once
// The chart of a life: worth and cash over the finished years as two lines, the money axis in
// round steps labelled in the game's money format, the years along the foot and a mark where the
// status changed. The scene builds the widgets (a full chart in the history window, a small one in
// the victory window, with fewer labels); Show places everything for the records it is given.

#include "engine/Component.h"
#include "engine/Object.h"
#include "services/LifeHistory.h"

#include <cstdint>
#include <vector>

namespace engine {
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
    /// The years along the foot, left to right, evenly spaced from the first year to the last.
    std::vector<engine::Ref<engine::Text>> yearLabels;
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
};

}  // namespace kariera
