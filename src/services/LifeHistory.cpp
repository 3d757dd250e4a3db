/*
 * Keeps one row per finished game year, and that year's events in a second table, through the
 * settings store's Read and Write, and turns rows already read into JSON or CSV. The constructor
 * settles what the file can hold: a usable year table, its breakdown columns and a usable event
 * table. Append, Records and Clear then follow the flags it set. The SQL text, the binding, the
 * reading and both exports walk the same two field tables, so columns and values stay in step.
 * Records reads the years first and then has ReadEvents attach the events by year.
 */
#include "services/LifeHistory.h"

#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "services/Database.h"
#include "services/JsonText.h"
#include "services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace services {

namespace {

// The breakdown's columns came later: a table stored before them is given them, its rows reading
// `breakdown` 0 (none kept) and the figures 0.
constexpr std::string_view kCreate =
    "CREATE TABLE IF NOT EXISTS life_history(year INTEGER PRIMARY KEY NOT NULL, age INTEGER NOT NULL, "
    "status INTEGER NOT NULL, cash INTEGER NOT NULL, deposit INTEGER NOT NULL, credit INTEGER NOT NULL, "
    "worth INTEGER NOT NULL, income INTEGER NOT NULL, expenses INTEGER NOT NULL, "
    "breakdown INTEGER NOT NULL DEFAULT 0, business_income INTEGER NOT NULL DEFAULT 0, "
    "dividends INTEGER NOT NULL DEFAULT 0, interest INTEGER NOT NULL DEFAULT 0, upkeep INTEGER NOT NULL DEFAULT 0, "
    "wages INTEGER NOT NULL DEFAULT 0, credit_instalment INTEGER NOT NULL DEFAULT 0, "
    "misfortune_losses INTEGER NOT NULL DEFAULT 0)";
// SQLite answers with one row per column of the table, the column's name at index 1.
// GiveBreakdownColumns compares those names with the ones it needs.
constexpr std::string_view kColumns = "PRAGMA table_info(life_history)";

// A year's events, numbered from 0 in the order they happened.
constexpr std::string_view kCreateEvents =
    "CREATE TABLE IF NOT EXISTS life_events(year INTEGER NOT NULL, seq INTEGER NOT NULL, kind TEXT NOT NULL, "
    "detail TEXT NOT NULL, item INTEGER NOT NULL, count INTEGER NOT NULL, amount INTEGER NOT NULL, "
    "PRIMARY KEY(year, seq))";
// Run before a year's events are inserted, so that a year saved again with fewer events keeps none
// of the old ones.
constexpr std::string_view kDeleteEvents = "DELETE FROM life_events WHERE year = ?1";
// The constructor also compiles this text, without running it, to find out whether the event table
// has all these columns.
constexpr std::string_view kInsertEvent =
    "INSERT INTO life_events(year, seq, kind, detail, item, count, amount) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// ReadEvents appends in row order and does not read seq, so this ORDER BY is what restores the
// order in which the events happened.
constexpr std::string_view kSelectEvents =
    "SELECT year, kind, detail, item, count, amount FROM life_events ORDER BY year, seq";

// The fields in the order of the table, the JSON members and the CSV columns.
struct Field {
    const char* name;
    // A pointer to member lets one loop read or write any of the fields, as `record.*f.member`.
    std::int32_t YearRecord::*member;
};
// An entry added here reaches the INSERT, the SELECT, the JSON and the CSV together. It also needs
// a column in kCreate, and a table already stored is not given it: GiveBreakdownColumns adds only
// the breakdown's columns, so the constructor's probe would fail on such a file.
constexpr std::array<Field, 9> kFields{{{"year", &YearRecord::year},
                                        {"age", &YearRecord::age},
                                        {"status", &YearRecord::status},
                                        {"cash", &YearRecord::cash},
                                        {"deposit", &YearRecord::deposit},
                                        {"credit", &YearRecord::credit},
                                        {"worth", &YearRecord::worth},
                                        {"income", &YearRecord::income},
                                        {"expenses", &YearRecord::expenses}}};

// The breakdown's figures, after the flag that says it was kept.
struct BreakdownField {
    const char* name;
    std::int32_t YearBreakdown::*member;
};
// The names serve as SQL columns and as export names alike. Their order matters, since Append
// binds and Records reads the figures by position.
constexpr std::array<BreakdownField, 7> kBreakdownFields{{{"business_income", &YearBreakdown::business},
                                                          {"dividends", &YearBreakdown::dividends},
                                                          {"interest", &YearBreakdown::interest},
                                                          {"upkeep", &YearBreakdown::upkeep},
                                                          {"wages", &YearBreakdown::wages},
                                                          {"credit_instalment", &YearBreakdown::credit},
                                                          {"misfortune_losses", &YearBreakdown::misfortunes}}};
constexpr const char* kBreakdownFlag = "breakdown";

// "INSERT OR REPLACE ..." and "SELECT ..." over the record's columns, and the breakdown's with them.
std::string InsertSql(bool breakdown) {
    std::string names;
    std::string values;
    int n = 0;
    // The first call yields "year" and "?1", the second appends ", age" and ", ?2". The nine
    // fields end at ?9; with the breakdown, the flag is ?10 and the last figure ?17, the order in
    // which Append binds.
    const auto add = [&](const char* name) {
        names += (n ? ", " : "") + std::string(name);
        values += (n ? ", ?" : "?") + std::to_string(n + 1);
        ++n;
    };
    for (const Field& f : kFields) add(f.name);
    if (breakdown) {
        add(kBreakdownFlag);
        for (const BreakdownField& f : kBreakdownFields) add(f.name);
    }
    return "INSERT OR REPLACE INTO life_history(" + names + ") VALUES(" + values + ")";
}

// Result columns count from 0: the fields are 0 to 8, the flag 9 and the figures 10 to 16. Records
// depends on these positions and on the ascending years.
std::string SelectSql(bool breakdown) {
    std::string names;
    for (const Field& f : kFields) names += (names.empty() ? "" : ", ") + std::string(f.name);
    if (breakdown) {
        names += std::string(", ") + kBreakdownFlag;
        for (const BreakdownField& f : kBreakdownFields) names += std::string(", ") + f.name;
    }
    return "SELECT " + names + " FROM life_history ORDER BY year";
}

// The history's failures reach the log once per run and file: a damaged table would otherwise
// repeat the same line every year.
std::mutex reportedLock;
// Report holds reportedLock while it uses this set. Being a local static, the set is built at its
// first use.
std::set<std::string>& ReportedFiles() {
    static std::set<std::string> files;
    return files;
}

}  // namespace

// Works in the order the later steps need: create the table, complete its columns, build the SQL
// for the columns that exist, probe it, then do the same for the events.
LifeHistory::LifeHistory(SettingsStore& store) : store_(store), file_(store.path().string()) {
    if (!store.connected()) {
        Report("kept", "there is no settings file");
        return;
    }
    // The tables are looked at through the store, which logs a failure; the history reports its own once.
    std::string why;
    // Wraps a piece of work so that the text of its exception is kept in `why` for Report. The
    // exception is thrown on, because the store must still see the failure to return false. The
    // wrapper refers to the local `why`, so it must not be kept beyond the constructor.
    const auto tryTo = [&why](const std::function<void(Database&)>& work) {
        return [&why, work](Database& db) {
            try {
                work(db);
            } catch (const std::exception& e) {
                why = e.what();
                throw;
            }
        };
    };
    // IF NOT EXISTS succeeds for an existing table whatever its columns are, so this success says
    // nothing about the table's shape. The probe below tests that.
    available_ = store_.Read("the life's history", tryTo([](Database& db) { db.Execute(kCreate); }));
    if (available_) {
        // This has to come before the SQL is built: naming breakdown columns that could not be
        // added would make the probe fail and cost the whole history, not just the breakdown.
        breakdownColumns_ = GiveBreakdownColumns();
        insert_ = InsertSql(breakdownColumns_);
        select_ = SelectSql(breakdownColumns_);
        // A table (or a view) of that name but of another shape fails here, not at every use: compiled
        // afresh, since a cached statement would only notice at its next step.
        available_ = store_.Read("the life's history",
                                 tryTo([this](Database& db) { const Statement probe(db.handle(), select_); }));
    }
    if (!available_) {
        Report("kept", why.c_str());
        return;
    }
    // The events have a flag of their own, and a failure here leaves available_ true. Compiling
    // the INSERT now finds an event table of another shape early; in Append the same error would
    // fail the year's whole write.
    events_ = store_.Read("the life's events", tryTo([](Database& db) {
                              db.Execute(kCreateEvents);
                              const Statement probe(db.handle(), kInsertEvent);
                          }));
    if (!events_) Report("kept with its events", why.c_str());
}

LifeHistory::~LifeHistory() = default;

// True when all eight breakdown columns are there or could be added. False makes the caller build
// SQL over the nine basic columns alone.
bool LifeHistory::GiveBreakdownColumns() {
    std::set<std::string> present;
    const bool read = store_.Read("the life's history", [&present](Database& db) {
        Statement& columns = db.Prepare(kColumns);
        while (columns.Step()) present.insert(columns.ColumnText(1));
        columns.Reset();
    });
    if (!read) return false;
    std::vector<std::string> missing;
    // Each column is checked by itself, so a table that has only some of them is given just the
    // rest.
    if (!present.count(kBreakdownFlag)) missing.emplace_back(kBreakdownFlag);
    for (const BreakdownField& f : kBreakdownFields) {
        if (!present.count(f.name)) missing.emplace_back(f.name);
    }
    if (missing.empty()) return true;
    // One write of the store: every column is added, or none.
    const bool added = store_.Write("the history's new columns", [&missing](Database& db) {
        for (const std::string& name : missing) {
            // SQLite accepts a new NOT NULL column only with a default that is not null. Existing
            // rows then read 0 in the flag, which Records takes as no breakdown. A column name
            // cannot be a bound parameter, so it is joined into the text; the names come from the
            // constants above.
            db.Execute("ALTER TABLE life_history ADD COLUMN " + name + " INTEGER NOT NULL DEFAULT 0");
        }
    });
    if (added) return true;
    // Once per run and file, like the other failures, but apart from them: the years are kept.
    bool first = false;
    {
        // insert().second is true only for a file not yet in the set. The lock covers this
        // separate set too and is released before the log is written.
        const std::lock_guard<std::mutex> lock(reportedLock);
        static std::set<std::string> files;
        first = files.insert(file_).second;
    }
    if (first) engine::Log::Warning("History: the years are kept without where the money came from");
    return false;
}

std::vector<std::string> LifeHistory::BreakdownNames() {
    std::vector<std::string> names;
    for (const BreakdownField& f : kBreakdownFields) names.emplace_back(f.name);
    return names;
}

// `what` completes the words "is not", as in "is not kept". All the messages share one set, so
// after the first for a file, later ones are silent whatever their cause.
void LifeHistory::Report(const char* what, const char* why) const {
    {
        const std::lock_guard<std::mutex> lock(reportedLock);
        if (!ReportedFiles().insert(file_).second) return;
    }
    engine::Log::Error(std::string("History: the life's history is not ") + what + ": " + why +
                       "; the game goes on without it");
}

bool LifeHistory::Append(const YearRecord& record) {
    if (!available_) return false;
    // The year's row and its events are writes of the store's batch: one that fails fails the
    // year end's save whole.
    return store_.Write("the year's record", [this, &record](Database& db) {
        Statement& s = db.Prepare(insert_);
        // SQLite numbers parameters from 1 but result columns from 0, which is why Records starts
        // its counter at 0.
        int column = 1;
        for (const Field& f : kFields) s.Bind(column++, record.*f.member);
        if (breakdownColumns_) {
            // The columns are NOT NULL, so a record without a breakdown binds the figures of a
            // default one. The flag is what tells such a year from one whose figures were really
            // 0.
            s.Bind(column++, record.breakdown ? 1 : 0);
            const YearBreakdown none;
            const YearBreakdown& b = record.breakdown ? *record.breakdown : none;
            for (const BreakdownField& f : kBreakdownFields) s.Bind(column++, b.*f.member);
        }
        s.Run();
        // Leaves only the lambda, and normally, so the year's row is still written when the event
        // table is unusable.
        if (!events_) return;
        // The old events must go first: (year, seq) is the primary key, and saving a year again
        // would collide at seq 0.
        db.Prepare(kDeleteEvents).Bind(1, record.year).Run();
        std::int32_t seq = 0;
        for (const YearEvent& e : record.events) {
            Statement& event = db.Prepare(kInsertEvent);
            event.Bind(1, record.year).Bind(2, seq++).Bind(3, e.kind).Bind(4, e.detail);
            event.Bind(5, e.item).Bind(6, e.count).Bind(7, e.amount).Run();
        }
    });
}

std::vector<YearRecord> LifeHistory::Records() const {
    std::vector<YearRecord> records;
    if (!available_) return records;
    const bool read = store_.Read("the life's history", [this, &records](Database& db) {
        Statement& s = db.Prepare(select_);
        while (s.Step()) {
            YearRecord r;
            int column = 0;
            for (const Field& f : kFields) r.*f.member = s.ColumnInt(column++);
            // The flag's column is read only if the SELECT named it. When the flag is 0 the
            // figures are skipped and `breakdown` stays empty.
            if (breakdownColumns_ && s.ColumnInt(column++) != 0) {
                YearBreakdown b;
                for (const BreakdownField& f : kBreakdownFields) b.*f.member = s.ColumnInt(column++);
                r.breakdown = b;
            }
            records.push_back(r);
        }
        s.Reset();
    });
    if (!read) {
        Report("read", "its table cannot be read");
        // Rows read before the failure are dropped, so the caller gets the whole history or none
        // of it.
        records.clear();
    }
    ReadEvents(records);
    return records;
}

void LifeHistory::ReadEvents(std::vector<YearRecord>& records) const {
    if (records.empty() || !events_) return;
    std::map<std::int32_t, YearRecord*> byYear;
    // The map points into the vector, so no record may be added or removed while it is in use.
    // Appending to a record's own events does not move the record.
    for (YearRecord& r : records) byYear[r.year] = &r;
    const bool read = store_.Read("the life's events", [&byYear](Database& db) {
        Statement& s = db.Prepare(kSelectEvents);
        while (s.Step()) {
            const auto found = byYear.find(s.ColumnInt(0));
            if (found == byYear.end()) continue;  // the events of a year that is not kept
            found->second->events.push_back(
                {s.ColumnText(1), s.ColumnText(2), s.ColumnInt(3), s.ColumnInt(4), s.ColumnInt(5)});
        }
        s.Reset();
    });
    if (!read) {
        Report("read with its events", "its table cannot be read");
        // A read that broke off may have filled some years and not others, so all years lose their
        // events and keep their figures.
        for (YearRecord& r : records) r.events.clear();
    }
}

// With no usable table there is nothing to remove, which counts as success. Otherwise both tables
// are emptied in one write of the store.
bool LifeHistory::Clear() {
    if (!available_) return true;
    return store_.Write("the life's history", [this](Database& db) {
        db.Prepare("DELETE FROM life_history").Run();
        if (events_) db.Prepare("DELETE FROM life_events").Run();
    });
}

void LifeHistory::WriteJson(const std::vector<YearRecord>& records, std::ostream& out) {
    // ordered_json keeps the members in the order they are added; the library's plain json type
    // would sort them by name.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const YearRecord& r : records) {
        nlohmann::ordered_json row;
        for (const Field& f : kFields) row[f.name] = r.*f.member;
        for (const BreakdownField& f : kBreakdownFields) {
            // A default-constructed JSON value is null, so a year without a breakdown shows null
            // where a real figure of nothing shows 0.
            row[f.name] = r.breakdown ? nlohmann::ordered_json((*r.breakdown).*f.member) : nlohmann::ordered_json();
        }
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
    // The breakdown's columns follow the record's own, so a reader of the first nine keeps working;
    // a year that kept no breakdown leaves them empty.
    for (std::size_t i = 0; i < kFields.size(); ++i) out << (i ? "," : "") << kFields[i].name;
    // The flag is not exported: a row has 9 + 7 = 16 cells, and empty cells say that no breakdown
    // was kept. Names and integers contain no commas, so nothing needs quoting.
    for (const BreakdownField& f : kBreakdownFields) out << ',' << f.name;
    out << '\n';
    for (const YearRecord& r : records) {
        for (std::size_t i = 0; i < kFields.size(); ++i) out << (i ? "," : "") << r.*kFields[i].member;
        for (const BreakdownField& f : kBreakdownFields) {
            out << ',';
            if (r.breakdown) out << (*r.breakdown).*f.member;
        }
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
