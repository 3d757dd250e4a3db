// The prize operations of GamePlay: the nine prizes of a wheel cycle, opening the wheel, keeping
// the gems in step with it and applying a landed prize to the game state. They change only the
// state in memory; the next save of the game stores it.

#include "core/GamePlay.h"

#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuLichImush.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrizeMashine.h"
#include "prizes/UIPrizeMashineCell.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace kariera {

// Always nine entries: four empty prizes, three of money, an eighth that is shares or more money,
// and the big prize last.
std::vector<const PrizeElementSO*> GamePlay::GetPrizeList() const {
    std::vector<const PrizeElementSO*> list{prizeEmpty, prizeEmpty, prizeEmpty, prizeEmpty,
                                            prizeMoney, prizeMoney, prizeMoney, prizeMoney};
    // Replaces the last money prize instead of adding one, so the big prize keeps its place as the
    // ninth.
    if (prizeAction) list[7] = prizeAction;

    // The cheapest business or property not owned yet, alternating between the two lists.
    const auto ownsBusiness = [this](std::size_t i) { return part_Buisnes && part_Buisnes->checks[i]; };
    // A window that is not set counts as owning nothing, and row 0 of either list is never a
    // prize.
    const auto ownsProperty = [this](std::size_t i) { return part_Imushestvo && part_Imushestvo->checks[i]; };
    const std::array<std::pair<bool, const PrizeElementSO*>, 10> ladder{{
        {ownsBusiness(1), prizeBar},
        {ownsProperty(1), prizeApartment},
        {ownsBusiness(2), prizeRestaurant},
        {ownsProperty(2), prizeCar},
        {ownsBusiness(3), prizeStore},
        {ownsProperty(3), prizeVilla},
        {ownsBusiness(4), prizeHotel},
        {ownsProperty(4), prizeYacht},
        {ownsBusiness(5), prizeFactory},
        {ownsProperty(5), prizePlane},
    }};
    // Everything owned: shares, or one more money prize when the scene has no shares prize.
    const PrizeElementSO* big = prizeAction ? prizeAction : prizeMoney;
    // The first gap in the ladder wins, even when later rungs are owned: with business 1 and
    // property 1 but not business 2, the prize is prizeRestaurant, whether or not property 2 is
    // owned.
    for (const auto& [owned, prize] : ladder) {
        if (!owned) {
            big = prize;
            break;
        }
    }
    list.push_back(big);
    return list;
}

void GamePlay::OpenPrizeMashine() {
    if (!prizeMashine) {
        engine::Log::Error("GamePlay: колесо призов не задано");
        return;
    }
    // Both callbacks run on the wheel's events, after this call has set them up, so each tests the
    // Ref before using the game.
    const engine::Ref<GamePlay> self(this);
    prizeMashine->Show(
        GetPrizeList(), gems,
        [self](const PrizeCellInfo& prize) {
            if (self) self->OnPrizeTake(prize);
        },
        [self](std::int32_t newGems) {
            if (self) self->OnCoinsChange(newGems);
        },
        true);
}

// Takes the new total, not a difference.
void GamePlay::OnCoinsChange(std::int32_t newGems) { gems = newGems; }

// Takes a difference, unlike OnCoinsChange, and records no event for zero. The year step's limit
// of 7 does not apply here; a count already above it is left as it is at year end.
void GamePlay::AddGemsFromRewarded(std::int32_t cnt) {
    if (cnt == 0) return;
    gems += cnt;
    RecordEvent({.kind = "advert", .detail = "gems", .amount = cnt});
}

void GamePlay::OnPrizeTake(const PrizeCellInfo& prize) {
    const PrizeElementSO* won = prize.prizeElementSO;
    // Prizes are told apart by identity; an unset field matches nothing.
    const auto is = [won](const PrizeElementSO* field) { return won != nullptr && won == field; };
    std::string suffix;

    // The order is the mapping: position i stands for index i + 1 of the window's checks, so
    // moving an entry would grant another item.
    const std::array<const PrizeElementSO*, 5> property{prizeApartment, prizeCar, prizeVilla, prizeYacht, prizePlane};
    const std::array<const PrizeElementSO*, 5> business{prizeBar, prizeRestaurant, prizeStore, prizeHotel,
                                                        prizeFactory};
    const auto find = [&](const auto& row) -> std::size_t {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (is(row[i])) return i + 1;  // rows 1 to 5 of the window
        }
        // No row is numbered 0, so it can mean that nothing matched.
        return 0;
    };

    if (is(prizeMoney)) {
        const std::int32_t worth = CalcAllPrice();
        const std::int32_t position = prizeMashine ? prizeMashine->GetOpenedCells() : 0;
        const std::int32_t base = worth > 0 ? worth / 20 : 500;
        // Half of position times base, plus 50, multiplied in 64 bits. A worth of 20000 gives a
        // base of 1000, and position 3 then pays (3000 + 100) / 2 = 1550. With no worth or a debt
        // the base is 500, so position 1 pays 300.
        const std::int32_t amount = Wallet::Saturate((std::max(position, 1) * std::int64_t{base} + 100) / 2);
        Wallet::Add(money, amount);
        RecordEvent({.kind = "prize_money", .amount = amount});
        suffix = "$" + std::to_string(amount);
    } else if (is(prizeAction)) {
        const std::int32_t company = engine::Random::Range(0, 5);
        // A worth of 60000 gives 100 to 119 shares. At 6000 the first draw gives 10 to 29, and a
        // result of 24 or less is drawn again as 25 to 44, so a prize is never under 25 shares,
        // even in debt.
        std::int32_t count = engine::Random::Range(0, 20) + CalcAllPrice() / 600;
        if (count <= 24) count = 25 + engine::Random::Range(0, 20);
        if (part_Birja) {
            Wallet::Add(part_Birja->kolvo[static_cast<std::size_t>(company)], count);
            RecordEvent({.kind = "prize_shares", .item = company, .count = count});
        } else {
            engine::Log::Error("GamePlay: биржа не задана, акции приза не начислены");
        }
        suffix = std::to_string(count);
    } else if (const std::size_t item = find(property); item != 0) {
        if (part_Imushestvo) {
            part_Imushestvo->checks[item] = true;
            part_Imushestvo->Refresh();
            RecordEvent({.kind = "prize_property", .item = static_cast<std::int32_t>(item)});
        }
    } else if (const std::size_t firm = find(business); firm != 0) {
        if (part_Buisnes) {
            part_Buisnes->checks[firm] = true;
            part_Buisnes->RefreshUI();
            RecordEvent({.kind = "prize_business", .item = static_cast<std::int32_t>(firm)});
        }
    }

    // The prize is already applied here; a missing cell costs only the caption. Money and shares
    // add their amount on a second line.
    if (UIPrizeMashineCell* cell = prize.prizeMashineCell.get()) {
        std::string caption = won ? won->GetLocalizedName() : std::string();
        if (!suffix.empty()) caption += "\n" + suffix;
        cell->SetCaption(caption);
    }
}

}  // namespace kariera
