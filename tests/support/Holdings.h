#pragma once
// A row of the wallet's holdings (the share counts) as plain numbers, for setting up a case and for
// comparing a whole row at once.

#include "core/Wallet.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace testsupport {

template <std::size_t N>
[[nodiscard]] std::array<std::int32_t, N> Amounts(const std::array<kariera::Holding, N>& holdings) {
    std::array<std::int32_t, N> amounts{};
    for (std::size_t i = 0; i < N; ++i) amounts[i] = holdings[i];
    return amounts;
}

template <std::size_t N>
void SetAmounts(std::array<kariera::Holding, N>& holdings, const std::array<std::int32_t, N>& amounts) {
    for (std::size_t i = 0; i < N; ++i) kariera::Wallet::Set(holdings[i], amounts[i]);
}

}  // namespace testsupport
