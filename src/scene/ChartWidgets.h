#pragma once
// The chart of a life's worth and cash, built for the history window (full: five money labels,
// three years, a legend and named status marks) and for the victory window (small: three money
// labels, the first and last year, marks without names). The chart's HistoryChart component
// places the lines and labels for the records it is shown.

#include "scene/UiKit.h"

namespace engine {
class GameObject;
}

namespace kariera {
class HistoryChart;
}

namespace scene {

enum class ChartSize { Full, Small };

/// A chart card named `name` at `place` in `parent`; its plot is "Plot" with the lines "Worth"
/// and "Cash" and the marks "Mark0".."Mark5".
kariera::HistoryChart* BuildHistoryChart(engine::GameObject& parent, std::string name, const ui::Place& place,
                                         ChartSize size);

}  // namespace scene
