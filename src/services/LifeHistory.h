#pragma once
// The life's history: one record per finished year, kept in a table of its own in the settings
// store's file, apart from the saved game's keys. A record is written inside the year end's save
// transaction, so the file holds both or neither. A table that cannot be used (damaged, of another
// shape, or no file at all) costs the history only: the failure is logged once per run, reads give
// no records, and the saved game is written as before.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace services {

class Database;
class SettingsStore;

/// One finished year as the annual report showed it and as it was saved.
struct YearRecord {
    std::int32_t year = 0;  // the calendar year the report closed
    std::int32_t age = 0;   // the age in that year
    std::int32_t status = 0;
    std::int32_t cash = 0;  // after the settlement
    std::int32_t deposit = 0;
    std::int32_t credit = 0;
    std::int32_t worth = 0;
    std::int32_t income = 0;    // the report's income
    std::int32_t expenses = 0;  // the report's expenses (0 or negative)

    friend bool operator==(const YearRecord&, const YearRecord&) = default;
};

class LifeHistory {
public:
    /// Borrows `store`'s file (the store must outlive this object).
    explicit LifeHistory(SettingsStore& store);
    ~LifeHistory();
    LifeHistory(const LifeHistory&) = delete;
    LifeHistory& operator=(const LifeHistory&) = delete;

    /// Stores the record; a record of the same year is replaced. False when it was not stored.
    bool Append(const YearRecord& record);
    /// Every record, oldest year first.
    [[nodiscard]] std::vector<YearRecord> Records() const;
    /// Removes every record.
    void Clear();

    /// The records as one JSON array, a member per field.
    static void WriteJson(const std::vector<YearRecord>& records, std::ostream& out);
    /// The records as CSV: a header row, then one row per year, numbers unformatted.
    static void WriteCsv(const std::vector<YearRecord>& records, std::ostream& out);

private:
    void Report(const char* what, const char* why) const;
    std::unique_ptr<Database> db_;
};

}  // namespace services
