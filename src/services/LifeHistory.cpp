#include "services/LifeHistory.h"

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "services/Database.h"
#include "services/JsonText.h"
#include "services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace services {

namespace {

constexpr std::string_view kCreate =
    "CREATE TABLE IF NOT EXISTS life_history(year INTEGER PRIMARY KEY NOT NULL, age INTEGER NOT NULL, "
    "status INTEGER NOT NULL, cash INTEGER NOT NULL, deposit INTEGER NOT NULL, credit INTEGER NOT NULL, "
    "worth INTEGER NOT NULL, income INTEGER NOT NULL, expenses INTEGER NOT NULL)";
constexpr std::string_view kInsert =
    "INSERT OR REPLACE INTO life_history(year, age, status, cash, deposit, credit, worth, income, expenses) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr std::string_view kSelect =
    "SELECT year, age, status, cash, deposit, credit, worth, income, expenses FROM life_history ORDER BY year";

// A year's events, numbered from 0 in the order they happened.
constexpr std::string_view kCreateEvents =
    "CREATE TABLE IF NOT EXISTS life_events(year INTEGER NOT NULL, seq INTEGER NOT NULL, kind TEXT NOT NULL, "
    "detail TEXT NOT NULL, item INTEGER NOT NULL, count INTEGER NOT NULL, amount INTEGER NOT NULL, "
    "PRIMARY KEY(year, seq))";
constexpr std::string_view kDeleteEvents = "DELETE FROM life_events WHERE year = ?1";
constexpr std::string_view kInsertEvent =
    "INSERT INTO life_events(year, seq, kind, detail, item, count, amount) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr std::string_view kSelectEvents =
    "SELECT year, kind, detail, item, count, amount FROM life_events ORDER BY year, seq";

// The fields in the order of the table, the JSON members and the CSV columns.
struct Field {
    const char* name;
    std::int32_t YearRecord::*member;
};
constexpr std::array<Field, 9> kFields{{{"year", &YearRecord::year},
                                        {"age", &YearRecord::age},
                                        {"status", &YearRecord::status},
                                        {"cash", &YearRecord::cash},
                                        {"deposit", &YearRecord::deposit},
                                        {"credit", &YearRecord::credit},
                                        {"worth", &YearRecord::worth},
                                        {"income", &YearRecord::income},
                                        {"expenses", &YearRecord::expenses}}};

// The history's failures reach the log once per run and file: a damaged table would otherwise
// repeat the same line every year.
std::mutex reportedLock;
std::set<std::string>& ReportedFiles() {
    static std::set<std::string> files;
    return files;
}

}  // namespace

LifeHistory::LifeHistory(SettingsStore& store) : file_(store.path().string()) {
    sqlite3* handle = store.database();
    if (!handle) {
        Report("kept", "there is no settings file");
        return;
    }
    db_ = std::make_unique<Database>(handle);
    try {
        db_->Execute(kCreate);
        // A table (or a view) of that name but of another shape fails here, not at every use.
        db_->Prepare(kSelect).Reset();
    } catch (const std::exception& e) {
        Report("kept", e.what());
        db_.reset();
        return;
    }
    try {
        db_->Execute(kCreateEvents);
    } catch (const std::exception& e) {
        Report("kept with its events", e.what());
    }
}

LifeHistory::~LifeHistory() = default;

void LifeHistory::Report(const char* what, const char* why) const {
    {
        const std::lock_guard<std::mutex> lock(reportedLock);
        if (!ReportedFiles().insert(file_).second) return;
    }
    engine::Log::Error(std::string("History: the life's history is not ") + what + ": " + why +
                       "; the game goes on without it");
}

bool LifeHistory::Append(const YearRecord& record) {
    if (!db_) return false;
    try {
        Statement& s = db_->Prepare(kInsert);
        for (std::size_t i = 0; i < kFields.size(); ++i) s.Bind(static_cast<int>(i) + 1, record.*kFields[i].member);
        s.Run();
    } catch (const std::exception& e) {
        Report("stored", e.what());
        return false;
    }
    AppendEvents(record);
    return true;
}

void LifeHistory::AppendEvents(const YearRecord& record) {
    // A savepoint of their own: a failure leaves none of the year's new events behind and keeps
    // the year's row and the saved game of the enclosing transaction.
    try {
        db_->Execute("SAVEPOINT life_events");
    } catch (const std::exception& e) {
        Report("stored with its events", e.what());
        return;
    }
    try {
        db_->Prepare(kDeleteEvents).Bind(1, record.year).Run();
        std::int32_t seq = 0;
        for (const YearEvent& e : record.events) {
            Statement& s = db_->Prepare(kInsertEvent);
            s.Bind(1, record.year).Bind(2, seq++).Bind(3, e.kind).Bind(4, e.detail);
            s.Bind(5, e.item).Bind(6, e.count).Bind(7, e.amount).Run();
        }
        db_->Execute("RELEASE life_events");
        return;
    } catch (const std::exception& e) {
        Report("stored with its events", e.what());
    }
    try {
        db_->Execute("ROLLBACK TO life_events");
        db_->Execute("RELEASE life_events");
        // The replaced year keeps no events of the year it replaced.
        db_->Prepare(kDeleteEvents).Bind(1, record.year).Run();
    } catch (const std::exception&) {
        // Already reported: the events table is of no use in this file.
    }
}

std::vector<YearRecord> LifeHistory::Records() const {
    std::vector<YearRecord> records;
    if (!db_) return records;
    try {
        Statement& s = db_->Prepare(kSelect);
        while (s.Step()) {
            YearRecord r;
            for (std::size_t i = 0; i < kFields.size(); ++i) r.*kFields[i].member = s.ColumnInt(static_cast<int>(i));
            records.push_back(r);
        }
        s.Reset();
    } catch (const std::exception& e) {
        Report("read", e.what());
        records.clear();
    }
    ReadEvents(records);
    return records;
}

void LifeHistory::ReadEvents(std::vector<YearRecord>& records) const {
    if (records.empty()) return;
    std::map<std::int32_t, YearRecord*> byYear;
    for (YearRecord& r : records) byYear[r.year] = &r;
    try {
        Statement& s = db_->Prepare(kSelectEvents);
        while (s.Step()) {
            const auto found = byYear.find(s.ColumnInt(0));
            if (found == byYear.end()) continue;  // the events of a year that is not kept
            found->second->events.push_back(
                {s.ColumnText(1), s.ColumnText(2), s.ColumnInt(3), s.ColumnInt(4), s.ColumnInt(5)});
        }
        s.Reset();
    } catch (const std::exception& e) {
        Report("read with its events", e.what());
        for (YearRecord& r : records) r.events.clear();
    }
}

void LifeHistory::Clear() {
    if (!db_) return;
    // Each table on its own: a damaged one does not keep the other's rows.
    constexpr std::array<std::string_view, 2> kDeletes{"DELETE FROM life_history", "DELETE FROM life_events"};
    for (const std::string_view sql : kDeletes) {
        try {
            db_->Prepare(sql).Run();
        } catch (const std::exception& e) {
            Report("cleared", e.what());
        }
    }
}

void LifeHistory::WriteJson(const std::vector<YearRecord>& records, std::ostream& out) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const YearRecord& r : records) {
        nlohmann::ordered_json row;
        for (const Field& f : kFields) row[f.name] = r.*f.member;
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        for (const YearEvent& e : r.events) {
            events.push_back(
                {{"kind", e.kind}, {"detail", e.detail}, {"item", e.item}, {"count", e.count}, {"amount", e.amount}});
        }
        row["events"] = std::move(events);
        array.push_back(std::move(row));
    }
    out << JsonText(array, 2) << '\n';
}

void LifeHistory::WriteCsv(const std::vector<YearRecord>& records, std::ostream& out) {
    for (std::size_t i = 0; i < kFields.size(); ++i) out << (i ? "," : "") << kFields[i].name;
    out << '\n';
    for (const YearRecord& r : records) {
        for (std::size_t i = 0; i < kFields.size(); ++i) out << (i ? "," : "") << r.*kFields[i].member;
        out << '\n';
    }
}

std::optional<std::string> LifeHistory::ExportCsv(const std::vector<YearRecord>& records,
                                                  const std::filesystem::path& file) {
    std::ostringstream csv;
    WriteCsv(records, csv);
    return engine::WriteWholeFile(file, csv.str());
}

}  // namespace services
