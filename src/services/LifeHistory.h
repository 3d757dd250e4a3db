#pragma once
// The life's history: one record per finished year, kept in a table of its own in the settings
// store's file, apart from the saved game's keys. A record is written inside the year end's save
// transaction, so the file holds both or neither. A table that cannot be used (damaged, of another
// shape, or no file at all) costs the history only: the failure is logged once per run and file, reads give
// no records, and the saved game is written as before. The events of each year live in a second
// table beside it; when only that one cannot be used, the years are still kept and read, without
// their events.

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

/// Something that happened in the year, as the game applied it. `kind` is stored as text so that
/// the table reads on its own; the fields a kind leaves unused keep their defaults.
///
///   year_good, year_soso, year_bad  the verdicts after a paid report (a good year that leaves no
///                                   cash gives year_good and year_bad)
///   year_refused                    amount: the sum the refusal's notice names
///   misfortune                      detail: its language key; amount: the cash lost, or for the
///                                   shares theft count: the shares lost and amount: their value
///   election_won                    item: the new status; amount: the campaign's cost
///   election_lost                   amount: the campaign's cost
///   business_bought, business_sold  item: the row (0 is the job, at its price of 0); amount: the price
///   property_bought, property_sold  item: the row; amount: the price
///   shares_bought, shares_sold      item: the company; count: the shares; amount: the total price
///   hired                           item: the subordinate; amount: the advance paid
///   fired                           item: the subordinate; amount: the severance paid
///   prize_money                     amount: the money won on the wheel
///   prize_shares                    item: the company; count: the shares won
///   prize_business, prize_property  item: the row won
///   advert                          detail: "gems" (the wheel's) or "money" (the finance window's);
///                                   amount: the reward
///   fine                            amount: the fine charged when a purchase, hire, campaign,
///                                   deposit or withdrawal asked for more than there was
struct YearEvent {
    std::string kind;
    std::string detail;       // a misfortune's language key, an advert's "gems" or "money"; else ""
    std::int32_t item = -1;   // which business, property, share company, subordinate or status; -1 for none
    std::int32_t count = 0;   // shares bought, sold, won or lost; else 0
    std::int32_t amount = 0;  // the money of the event: price paid or got, loss, cost, prize, reward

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
    std::vector<YearEvent> events;  // in the order they happened since the year before was saved

    friend bool operator==(const YearRecord&, const YearRecord&) = default;
};

class LifeHistory {
public:
    /// Borrows `store`'s file (the store must outlive this object).
    explicit LifeHistory(SettingsStore& store);
    ~LifeHistory();
    LifeHistory(const LifeHistory&) = delete;
    LifeHistory& operator=(const LifeHistory&) = delete;

    /// Stores the record and its events; a record of the same year is replaced, events and all.
    /// False when the year was not stored. Events that cannot be stored are lost alone (logged).
    bool Append(const YearRecord& record);
    /// Every record with its events, oldest year first.
    [[nodiscard]] std::vector<YearRecord> Records() const;
    /// Removes every record and every event.
    void Clear();
    /// Whether the history can be kept in this file (false: no file, or a table it cannot use).
    [[nodiscard]] bool available() const noexcept { return db_ != nullptr; }

    /// The records as one JSON array, a member per field and an `events` array of objects.
    static void WriteJson(const std::vector<YearRecord>& records, std::ostream& out);
    /// The records as CSV: a header row, then one row per year, numbers unformatted (no events).
    static void WriteCsv(const std::vector<YearRecord>& records, std::ostream& out);
    /// Writes the CSV to `file` whole or not at all: to a temporary name beside it, then renamed
    /// over it. Returns why it failed, or nothing.
    [[nodiscard]] static std::optional<std::string> ExportCsv(const std::vector<YearRecord>& records,
                                                              const std::filesystem::path& file);

private:
    void Report(const char* what, const char* why) const;
    void AppendEvents(const YearRecord& record);
    void ReadEvents(std::vector<YearRecord>& records) const;
    std::string file_;  // the store's file, by which failures are logged once
    std::unique_ptr<Database> db_;
};

}  // namespace services
