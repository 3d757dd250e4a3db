#include "services/LifeHistory.h"

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "services/Database.h"
#include "services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <exception>
#include <ostream>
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

// The history's failures reach the log once per run: a damaged table would otherwise repeat the
// same line every year.
std::atomic<bool> reported{false};

}  // namespace

LifeHistory::LifeHistory(SettingsStore& store) {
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
    }
}

LifeHistory::~LifeHistory() = default;

void LifeHistory::Report(const char* what, const char* why) const {
    if (reported.exchange(true)) return;
    engine::Log::Error(std::string("History: the life's history is not ") + what + ": " + why +
                       "; the game goes on without it");
}

bool LifeHistory::Append(const YearRecord& record) {
    if (!db_) return false;
    try {
        Statement& s = db_->Prepare(kInsert);
        for (std::size_t i = 0; i < kFields.size(); ++i) s.Bind(static_cast<int>(i) + 1, record.*kFields[i].member);
        s.Run();
        return true;
    } catch (const std::exception& e) {
        Report("stored", e.what());
        return false;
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
    return records;
}

void LifeHistory::Clear() {
    if (!db_) return;
    try {
        db_->Prepare("DELETE FROM life_history").Run();
    } catch (const std::exception& e) {
        Report("cleared", e.what());
    }
}

void LifeHistory::WriteJson(const std::vector<YearRecord>& records, std::ostream& out) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const YearRecord& r : records) {
        nlohmann::ordered_json row;
        for (const Field& f : kFields) row[f.name] = r.*f.member;
        array.push_back(std::move(row));
    }
    out << array.dump(2) << '\n';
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
