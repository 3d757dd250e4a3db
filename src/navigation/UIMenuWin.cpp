#include "navigation/UIMenuWin.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/HistoryChart.h"
#include "navigation/LifeSummary.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowControls.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

namespace kariera {

void UIMenuWin::Start() {
    ApplyLanguage();
    language.Follow([this] { ApplyLanguage(); });
}

void UIMenuWin::ApplyLanguage() {
    const auto set = [](const engine::Ref<engine::Text>& label, std::string_view key) {
        if (label) label->SetText(Localize(key));
    };
    set(CaptionText, "WinCaption");
    set(LngPanel1, "WinPanel1");
    set(LngPanel2, "WinPanel2");
    set(LngPanel3, "WinPanel3");
    set(LngbuttonExit, "BtnToOffice");
}

void UIMenuWin::OnEnable() {
    // The election that opened the window comes before its year's end: the years and the worth
    // are those of the finished years, the elections and misfortunes count this year's too.
    const auto records = services::LifeHistory(services::SettingsStore::Instance()).Records();
    const GamePlay* gp = GamePlay::Instance();
    if (summaryText)
        summaryText->SetText(SummaryText(Summarize(records, gp ? gp->yearEvents : std::vector<services::YearEvent>{})));
    if (chart) chart->Show(records);
}

void UIMenuWin::OnButtonCloseMenu() {
    // The window lies over the society window whose election opened it: both give way to the office
    // (without the step that leaving the society window by its own button takes).
    if (const auto& society = WindowControls::_windowObshestvo) society->SetActive(false);
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
