#pragma once
// The victory window, shown when an election takes the player to the top status; it congratulates,
// shows the life so far in figures and in a small chart, and leads back to the office, and the
// game goes on.

#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

namespace engine {
class Text;
}

namespace kariera {

class HistoryChart;

class UIMenuWin : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> LngPanel2;
    engine::Ref<engine::Text> LngPanel3;
    engine::Ref<engine::Text> summaryText;  // the life in figures
    engine::Ref<HistoryChart> chart;

    void OnButtonCloseMenu();

    /// The window's fixed texts in the current language (when it starts and after every change of
    /// language).
    void ApplyLanguage();
    LanguageFollower language;

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace kariera
