#pragma once
// The card under the history window's chart that shows where each year's money came from: the
// legend of the parts over the plot of stacked bars, with the largest stack above and below the
// zero line named on the left. Its HistoryBreakdown component places the bars.

#include "scene/UiKit.h"

namespace kariera {
class HistoryBreakdown;
}

namespace scene {

/// The card "Breakdown" at `place` in `parent`: "Legend", "Plot" (with "Zero" and the columns),
/// "Top", "Bottom" and "Empty".
kariera::HistoryBreakdown* BuildBreakdownCard(engine::GameObject& parent, const ui::Place& place);

}  // namespace scene
