#pragma once
// A life in figures, read from its history: how many years were played, the highest worth and the
// year it was reached, the elections won and the misfortunes suffered. The history window and the
// victory window both show it.

#include "services/LifeHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kariera {

struct LifeSummary {
    std::int32_t years = 0;  // finished years
    std::int32_t peakWorth = 0;
    std::int32_t peakYear = 0;  // the first year the peak was reached (0 without years)
    std::int32_t electionsWon = 0;
    std::int32_t misfortunes = 0;
};

/// The figures of the finished `records`, with the elections and misfortunes of the year under way
/// (`pending`, not yet stored) counted too.
[[nodiscard]] LifeSummary Summarize(const std::vector<services::YearRecord>& records,
                                    const std::vector<services::YearEvent>& pending = {});
/// The summary in the player's words, one figure a line ("no finished year yet" without years).
[[nodiscard]] std::string SummaryText(const LifeSummary& summary);

}  // namespace kariera
