#pragma once
// The life's history: one record per finished year, kept in a table of its own in the settings
// store's file, apart from the saved game's keys. A record is written inside the year end's save
// transaction, so the file holds both or neither. A table that cannot be used (damaged, of another
// shape, or no file at all) costs the history only: the failure is logged once per run, reads give
// no records, and the saved game is written as before.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

class Database;
class SettingsStore;

/// Something that happened in a year, in the words of the table: a kind and its figures.
struct YearEvent {
    std::string kind;         // e.g. "business_bought", "misfortune", "election_won"
    std::string detail;       // for a misfortune: its language key; else ""
    std::int32_t item = -1;   // which business, property, share company or subordinate; -1 for none
    std::int32_t count = 0;   // shares bought, sold, won or lost; else 0
    std::int32_t amount = 0;  // the money of the event

    friend bool operator==(const YearEvent&, const YearEvent&) = default;
};

/// One finished year as the annual report showed it and as it was saved.
struct YearRecord {
    std::int32_t year = 0;  // the calendar year the report closed
    std::int32_t age = 0;   // the age in that year
    std::int32_t status = 0;
    std::int32_t cash = 0;  // after the settlement
    std::int32_t deposit = 0;
    std::int32_t credit = 0;
    std::int32_t worth = 0;
    std::int32_t income = 0;        // the report's income
    std::int32_t expenses = 0;      // the report's expenses (0 or negative)
    std::vector<YearEvent> events;  // in the order they happened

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
    /// Whether the history can be kept in this file (false: no file, or a table it cannot use).
    [[nodiscard]] bool available() const noexcept { return db_ != nullptr; }

    /// The records as one JSON array, a member per field.
    static void WriteJson(const std::vector<YearRecord>& records, std::ostream& out);
    /// The records as CSV: a header row, then one row per year, numbers unformatted.
    static void WriteCsv(const std::vector<YearRecord>& records, std::ostream& out);
    /// Writes the CSV to `file` whole or not at all: to a temporary name beside it, then renamed
    /// over it. Returns why it failed, or nothing.
    [[nodiscard]] static std::optional<std::string> ExportCsv(const std::vector<YearRecord>& records,
                                                              const std::filesystem::path& file);

private:
    void Report(const char* what, const char* why) const;
    std::unique_ptr<Database> db_;
};

}  // namespace services
