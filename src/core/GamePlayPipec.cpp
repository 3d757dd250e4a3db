// The misfortune roll of GamePlay: once the game is three years old, each consulted step draws
// five rolls in a fixed order, and each roll that hits strikes unless the property or the
// subordinate that prevents it is there.

#include "core/GamePlay.h"

#include "economy/UIMenuBirja.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Random.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kariera {

std::int32_t GamePlay::EffectiveDifficulty() const noexcept { return std::clamp(difficulty, 1, 3); }

void GamePlay::Pipec() {
    if (currentYear - startYear < 3) return;
    const std::int32_t d = EffectiveDifficulty();
    const std::int32_t a = 4 - d;
    const std::int32_t moneyDivisor = 5 - d;
    const auto owns = [this](int item) { return part_Imushestvo && part_Imushestvo->checks[static_cast<std::size_t>(item)]; };
    const auto hired = [this](int who) { return part_Podchinennie && part_Podchinennie->checks[static_cast<std::size_t>(who)]; };
    const auto lossMessage = [](const char* key, std::int32_t loss) {
        return services::FormatPattern(Localize(key), {std::to_string(loss)});
    };

    // Property: the message depends on the status and the property that would have prevented it.
    if (engine::Random::Range(0, 10 * a) == 0) {
        const char* key = nullptr;
        std::int32_t wait = 0;
        if (statusId == 0 && !owns(0) && !owns(1)) {
            key = "PipecBrod", wait = 8;
        } else if (statusId == 1 && !owns(1)) {
            key = "PipecBomj", wait = 6;
        } else if (statusId == 2 && !owns(2)) {
            key = "PipecAuto", wait = 5;
        } else if (statusId == 3) {
            if (!owns(3)) key = "PipecVilla", wait = 5;
            if (!owns(4)) key = "PipecYaht", wait = 4;
        }
        if (key) {
            waitPipec = wait;
            const std::int32_t loss = (CalcAllPrice() / 5 + money / moneyDivisor) / a;
            money -= loss;
            OpenWindowPipec(lossMessage(key, loss));
        }
    }
    // Papers: the secretary (subordinate 0) prevents it.
    if (engine::Random::Range(0, 10 * a) == 0 && statusId >= 1 && !hired(0)) {
        waitPipec = 5;
        const std::int32_t loss = money / moneyDivisor + CalcAllPrice() / 5;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecBumagi", loss));
    }
    // Doctor: only after sixteen game years; subordinate 1 prevents it.
    if (engine::Random::Range(0, 8 * a) == 0 && currentYear - startYear >= 16 && !hired(1)) {
        waitPipec = 5;
        const std::int32_t loss = (money / moneyDivisor + CalcAllPrice() / 5) / a;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecDoctor", loss));
    }
    // Court: subordinate 2 prevents it.
    if (engine::Random::Range(0, 10 * a) == 0 && statusId >= 1 && !hired(2)) {
        waitPipec = 5;
        const std::int32_t loss = money / moneyDivisor + CalcAllPrice() / 5;
        money -= loss;
        OpenWindowPipec(lossMessage("PipecSud", loss));
    }
    // Shares: every holding above 30 loses up to 29; subordinate 3 prevents it.
    if (engine::Random::Range(0, 6 * a) == 0 && statusId >= 2 && !hired(3)) {
        std::int32_t lost = 0;
        std::int32_t value = 0;
        if (part_Birja) {
            UIMenuBirja& birja = *part_Birja;
            for (std::size_t i = 0; i < birja.rowCount(); ++i) {
                if (birja.kolvo[i] > 30) {
                    const std::int32_t q = engine::Random::Range(0, 30);
                    birja.kolvo[i] -= q;
                    lost += q;
                    value += q * birja.prices[i];
                }
            }
        }
        waitPipec = 5;
        OpenWindowPipec(services::FormatPattern(Localize("PipecPohBum"), {std::to_string(lost), std::to_string(value)}));
    }
}

}  // namespace kariera
