#pragma once
// The info sheet of a row of the property, staff, businesses and stock-exchange windows: what the
// item costs, what it earns or costs each year, what it counts for in the worth and which
// misfortunes it keeps away. Each window fills the figures from the functions its year-end totals
// add up, so the sheet shows the report's own numbers; this file only words them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kariera::InfoSheet {

/// The figures of one row, as its window computes them.
struct Facts {
    std::string name;
    std::int32_t price = 0;  // what buying (hiring: the yearly wage) costs now
    /// The yearly line: its text key and figures ({0} is the amount, in money).
    std::string yearlyKey;
    std::int32_t yearly = 0;
    std::vector<std::string> yearlyMore;  // further placeholders {1}, {2}, ..., already worded
    std::int32_t worth = 0;               // what it counts in the worth now
    bool owned = false;
    bool countsInWorth = true;  // false for staff and the job
};

/// A misfortune the row keeps away and from when: `status` is the status it strikes at (or the
/// lowest, when `andAbove`), `anyStatus` for every status; `fromYear` the calendar year from which
/// it can strike.
struct Prevention {
    std::string key;  // the misfortune's key
    std::int32_t status = 0;
    bool andAbove = false;
    bool anyStatus = false;
    std::int32_t fromYear = 0;
};

/// The misfortunes that property item `item` keeps away.
[[nodiscard]] std::vector<Prevention> PreventedByProperty(std::size_t item);
/// The misfortunes that subordinate `index` keeps away.
[[nodiscard]] std::vector<Prevention> PreventedByStaff(std::size_t index);

/// The short name of a misfortune, for lists.
[[nodiscard]] std::string MisfortuneName(const std::string& key);
/// "at status X", "at status X and above" or "at any status", with the year it can strike from.
[[nodiscard]] std::string When(const Prevention& prevention);

/// The sheet's text: the figures, then the misfortunes kept away.
[[nodiscard]] std::string Text(const Facts& facts, const std::vector<Prevention>& prevents);

}  // namespace kariera::InfoSheet
