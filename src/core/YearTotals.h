#pragma once
// The parts of the year end's totals, which the finance window, the year's record and the info
// sheets share.

#include "core/Wallet.h"

#include <cstdint>

namespace kariera {

/// The year's income by source and expenses by kind, as the annual report adds them up: the totals
/// of the year end are their sums, so a window that shows one part shows the report's own figure.
struct YearTotals {
    std::int32_t business = 0;   // the owned businesses' incomes, the job's salary included
    std::int32_t dividends = 0;  // on the shares held
    std::int32_t interest = 0;   // the deposit's
    std::int32_t upkeep = 0;     // of the owned property
    std::int32_t wages = 0;      // of the hired staff
    std::int32_t credit = 0;     // the running credit's instalment

    /// The yearly income (may be negative), summed in 64 bits and held to the 32-bit range.
    [[nodiscard]] std::int32_t income() const noexcept {
        return Wallet::Saturate(std::int64_t{business} + dividends + interest);
    }
    /// The yearly expenses as a number that is zero or negative, summed and negated in 64 bits and
    /// held to the 32-bit range (expenses of INT32_MIN or beyond cannot wrap into a gain).
    [[nodiscard]] std::int32_t expenses() const noexcept {
        return Wallet::Saturate(-(std::int64_t{upkeep} + wages + credit));
    }
};

}  // namespace kariera
