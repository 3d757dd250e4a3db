/*
 * Shows the recorded years of a life and exports them. A refresh reads the records once and hands
 * the same list to the chart, the chronicle and the breakdown, so the three agree; the export
 * reads them again when pressed.
 */
#include "navigation/UIMenuHistory.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/HistoryBreakdown.h"
#include "navigation/HistoryChart.h"
#include "navigation/HistoryChronicle.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

namespace kariera {

std::filesystem::path UIMenuHistory::ExportFile() {
    const std::filesystem::path& store = services::SettingsStore::Instance().path();
    // A store without a path gives an empty result, which OnButtonExport reports as a missing data
    // directory.
    return store.empty() ? std::filesystem::path() : store.parent_path() / "kariera-history.csv";
}

void UIMenuHistory::OnEnable() { Refresh(); }

void UIMenuHistory::Refresh() {
    const services::LifeHistory history(services::SettingsStore::Instance());
    const auto records = history.Records();
    if (chart) chart->Show(records);
    if (chronicle) chronicle->Show(records);
    if (breakdown) breakdown->Show(records);
    // An available history clears the label, which also removes the message of an earlier export.
    if (noticeText) noticeText->SetText(history.available() ? std::string() : Localize("History.Unavailable"));
}

void UIMenuHistory::OnButtonExport() {
    const std::filesystem::path file = ExportFile();
    const auto records = services::LifeHistory(services::SettingsStore::Instance()).Records();
    // Holds the reason for a failure and is empty on success. With no file to write to, the export
    // is not attempted.
    const auto failure = file.empty() ? std::optional<std::string>(Localize("History.NoDataDirectory"))
                                      : services::LifeHistory::ExportCsv(records, file);
    if (noticeText) {
        noticeText->SetText(failure ? LocalizeFormat("History.ExportFailed", {*failure})
                                    : LocalizeFormat("History.Exported", {file.string()}));
    }
}

void UIMenuHistory::OnButtonCloseMenu() { WinControl::OpenMenuMain(&gameObject()); }

}  // namespace kariera
