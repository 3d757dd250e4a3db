// The misfortune roll of GamePlay: once the game is three years old, each consulted step draws
// five rolls in a fixed order, a property roll and four rolls that subordinates prevent. A roll
// that hits strikes when the player's status and the game's age call for its misfortune and
// nothing that prevents it is owned or hired.

#include "core/GamePlay.h"

#include "core/Misfortunes.h"

#include "economy/UIMenuBirja.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Random.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace kariera {

namespace {

using Misfortunes::Item;
using Misfortunes::Loss;
using Misfortunes::PropertyMisfortune;
using Misfortunes::StaffMisfortune;

// The property misfortune that fits the status and the owned items, or null.
const PropertyMisfortune* PropertyMisfortuneFor(std::int32_t status, const UIMenuLichImush* property) {
    std::uint32_t owned = 0;
    for (std::size_t i = 0; property && i < property->checks.size(); ++i) {
        if (property->checks[i]) owned |= Item(i);
    }
    const PropertyMisfortune* found = nullptr;
    for (const PropertyMisfortune& m : Misfortunes::Property()) {
        if (m.status == status && (owned & m.preventers) == 0) found = &m;
    }
    return found;
}

// Every holding above 30 shares loses a drawn 0 to 29 of them, in index order. Returns the shares
// lost and their value.
std::pair<std::int32_t, std::int32_t> StealShares(UIMenuBirja* birja) {
    std::int32_t lost = 0;
    std::int64_t value = 0;
    if (!birja) return {lost, 0};
    for (std::size_t i = 0; i < birja->rowCount(); ++i) {
        if (birja->kolvo[i] > 30) {
            const std::int32_t q = engine::Random::Range(0, 30);
            Wallet::Take(birja->kolvo[i], q);
            lost += q;
            value += UIMenuBirja::TradeValue(q, birja->prices[i]);
        }
    }
    return {lost, Wallet::Saturate(value)};
}

}  // namespace

std::int32_t GamePlay::EffectiveDifficulty() const noexcept { return std::clamp(difficulty, 1, 3); }

std::int32_t GamePlay::MisfortuneLoss(std::int32_t cash, std::int32_t worth, std::int32_t cashDivisor,
                                      std::int32_t divisor) noexcept {
    // Taken in 64 bits; a divisor below 1 counts as 1.
    const std::int64_t loss = (std::int64_t{cash} / std::max(cashDivisor, 1) + worth / 5) / std::max(divisor, 1);
    return Wallet::Saturate(loss);
}

void GamePlay::Pipec() {
    const std::int32_t years = currentYear - startYear;
    if (years < Misfortunes::kFirstYears) return;
    const std::int32_t d = EffectiveDifficulty();
    const std::int32_t a = 4 - d;  // 3, 2 or 1: the easier the game, the rarer and lighter the losses
    const std::int32_t moneyDivisor = 5 - d;
    const auto strike = [this, a, moneyDivisor](const char* key, std::int32_t wait, Loss kind) {
        waitPipec = wait;
        if (kind == Loss::Shares) {
            const auto [lost, value] = StealShares(part_Birja.get());
            RecordEvent({.kind = "misfortune", .detail = key, .count = lost, .amount = value});
            OpenWindowPipec(services::FormatPattern(Localize(key), {std::to_string(lost), std::to_string(value)}));
            return;
        }
        const std::int32_t loss = MisfortuneLoss(money, CalcAllPrice(), moneyDivisor, kind == Loss::DividedByA ? a : 1);
        Wallet::Take(money, loss);
        RecordEvent({.kind = "misfortune", .detail = key, .amount = loss});
        OpenWindowPipec(services::FormatPattern(Localize(key), {std::to_string(loss)}));
    };

    // Every roll is drawn, whether or not its misfortune could strike.
    if (engine::Random::Range(0, Misfortunes::kPropertyChance * a) == 0) {
        if (const PropertyMisfortune* m = PropertyMisfortuneFor(statusId, part_Imushestvo.get())) {
            strike(m->key, m->wait, Loss::DividedByA);
        }
    }
    for (const StaffMisfortune& m : Misfortunes::Staff()) {
        if (engine::Random::Range(0, m.chance * a) != 0) continue;
        const bool hired = part_Podchinennie && part_Podchinennie->checks[m.preventer];
        if (statusId >= m.minStatus && years >= m.minYears && !hired) strike(m.key, m.wait, m.loss);
    }
}

}  // namespace kariera
