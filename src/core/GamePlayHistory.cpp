// The year end's save of GamePlay: the saved game and the life's history record of the year, in one
// transaction of the settings store, so the file never holds one without the other. A year that
// cannot be stored is told to the player; a stored one is copied to the backups.

#include "core/GamePlay.h"

#include "economy/UIMenuBank.h"
#include "economy/UIMenuFinance.h"
#include "navigation/StringExtensions.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

#include <cstdint>
#include <utility>

namespace kariera {

services::YearRecord GamePlay::YearEndRecord(std::int32_t income, std::int32_t expenses) const {
    // The year step has already moved the calendar on: the report closed the year before.
    services::YearRecord r;
    r.year = currentYear - 1;
    r.age = currentVozrast - 1;
    r.status = statusId;
    r.cash = money;
    r.deposit = part_Bank ? part_Bank->vklad : 0;
    r.credit = part_Bank ? part_Bank->kredit_money : 0;
    r.worth = CalcAllPrice();
    r.income = income;
    r.expenses = expenses;
    r.events = yearEvents;
    if (part_Finance) {
        // The report's parts, as it added them up when it opened.
        const YearTotals& t = part_Finance->yearTotals;
        // The misfortunes' losses are summed in 64 bits and held to the 32-bit range, as the totals are.
        std::int64_t misfortunes = 0;
        for (const services::YearEvent& e : yearEvents) {
            if (e.kind == "misfortune") misfortunes += e.amount;
        }
        r.breakdown = services::YearBreakdown{
            t.business, t.dividends, t.interest, t.upkeep, t.wages, t.credit, Wallet::Saturate(misfortunes)};
    }
    return r;
}

void GamePlay::TellIfUnsaved() {
    const auto& store = services::SettingsStore::Instance();
    if (savingNoticeShown_ || !store.keepsNothing()) return;
    savingNoticeShown_ = true;
    OpenPopup(Localize(store.readOnly() ? "Save.ReadOnlyNotice" : "Save.MemoryNotice"));
}

void GamePlay::OpenNotice(const std::string& message) { OpenPopup(message); }

void GamePlay::RecordEvent(services::YearEvent event) { yearEvents.push_back(std::move(event)); }

void GamePlay::GameSaveYearEnd(std::int32_t income, std::int32_t expenses) {
    auto& store = services::SettingsStore::Instance();
    // A store that cannot be written was told of when the life was opened, once.
    if (save_enabled && !store.readOnly()) {
        services::SettingsStore::Transaction transaction(store);
        GameSave();
        unsavedRecords_.push_back(YearEndRecord(income, expenses));
        // A record that fails to be written fails the whole save, as a key of the game would.
        services::LifeHistory history(store);
        for (const services::YearRecord& record : unsavedRecords_) (void)history.Append(record);
        if (!transaction.Commit()) {
            // The file keeps the last good year whole; the next year end writes the game again,
            // with this year's record before its own.
            OpenPopup(Localize("Save.YearNotSaved"));
        } else {
            unsavedRecords_.clear();
            if (!history.available() && !historyNoticeShown_) {
                // The game is saved all the same; the player hears of the lost history once a run.
                historyNoticeShown_ = true;
                OpenPopup(Localize("History.UnavailableNotice"));
            }
            const bool copied = services::StoreBackups::Of(store).Write(store, currentYear);
            if (!copied && store.persistent() && !backupNoticeShown_) {
                // The year is saved; only its copy is missing. Told once a run.
                backupNoticeShown_ = true;
                OpenPopup(Localize("Backup.NotWritten"));
            }
        }
    }
    // The next year's events start here, whether this year was saved or not.
    yearEvents.clear();
}

}  // namespace kariera
