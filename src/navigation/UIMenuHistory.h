#pragma once
// The history window, opened from the office: the chart of the life's worth and cash, the
// chronicle of its years, and the button that writes the life as CSV into the data directory.
// Every opening reads the history again; a history that cannot be kept says so on the window.

#include "engine/Component.h"
#include "engine/Object.h"

#include <filesystem>

namespace engine {
class Text;
}

namespace kariera {

class HistoryBreakdown;
class HistoryChart;
class HistoryChronicle;

class UIMenuHistory : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<HistoryChart> chart;
    engine::Ref<HistoryChronicle> chronicle;
    /// Where each year's money came from, under the chart.
    engine::Ref<HistoryBreakdown> breakdown;
    /// Says where the export went, why it failed, or that there is no history to show.
    engine::Ref<engine::Text> noticeText;

    /// The file the export button writes: beside the settings store.
    [[nodiscard]] static std::filesystem::path ExportFile();

    void Refresh();
    void OnButtonExport();
    void OnButtonCloseMenu();

protected:
    void OnEnable() override;
};

}  // namespace kariera
