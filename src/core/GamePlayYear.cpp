// The year step of GamePlay and the three totals that the windows and the annual report read: the
// player's worth, the yearly income and the yearly expenses.

#include "core/GamePlay.h"

#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "platform/rotateOnce.h"

#include <algorithm>
#include <cstdint>

namespace kariera {

std::int32_t GamePlay::CalcAllPrice() const {
    // The totals are summed in 64 bits and held to the 32-bit range: a fortune never reads as a debt.
    std::int64_t total = money;
    if (part_Imushestvo) total += part_Imushestvo->kapitall();
    if (part_Buisnes) total += part_Buisnes->kapitall();
    if (part_Birja) total += part_Birja->kapitall();
    if (part_Bank) total += std::int64_t{part_Bank->vklad} - part_Bank->kredit_money;
    return Wallet::Saturate(total);
}

YearTotals GamePlay::CalcYearTotals() const {
    YearTotals t;
    if (part_Buisnes) t.business = part_Buisnes->allDohod();
    if (part_Birja) t.dividends = part_Birja->allDohod();
    if (part_Bank) t.interest = part_Bank->allDohod();
    if (part_Imushestvo) t.upkeep = part_Imushestvo->AllRashod();
    if (part_Podchinennie) t.wages = part_Podchinennie->AllRashod();
    if (part_Bank) t.credit = part_Bank->AllRashod();
    return t;
}

std::int32_t GamePlay::CalcAllDohod() const { return CalcYearTotals().income(); }

std::int32_t GamePlay::CalcAllRashod() const { return CalcYearTotals().expenses(); }

std::int32_t GamePlay::StepOfYear() const noexcept {
    // A counter set out of its range still reads as a step of the year.
    return std::clamp(yearValueProgress - yearStartProgress + 1, 1, StepsInYear());
}

std::int32_t GamePlay::StepsInYear() const noexcept { return std::max(yearStep - yearStartProgress + 1, 1); }

bool GamePlay::GodovoyOtchet() {
    if (!part_Finance) {
        engine::Log::Error("GamePlay: окно финансов не задано, годовой отчёт не открыт");
        return false;
    }
    return part_Finance->OpenGodovoyOtchet();
}

void GamePlay::NextProgress() {
    yearValueProgress += 1;
    if (yearValueProgress > yearStep) {
        yearValueProgress = 0;
        yearStartProgress = 0;
        const bool good = GodovoyOtchet();
        currentYear += 1;
        currentVozrast += 1;
        const std::int32_t n = gems + (good ? 3 : 1);
        if (n <= 7) gems = n;
    }

    old_progress_pos = curr_progress_pos;
    const float width = imgYearProgress ? imgYearProgress->transform().rect().width : 0.0f;
    const float step = yearStep > 0 ? static_cast<float>(yearStep) : 1.0f;
    curr_progress_pos =
        engine::Vector3(width / step + width / step * static_cast<float>(yearValueProgress - 1), 4.0f, 0.0f);
    curr_progress_fill = engine::Vector3(static_cast<float>(yearValueProgress) / step, 0.0f, 0.0f);
    if (imgYearProgressStar) {
        if (auto* spin = imgYearProgressStar->GetComponent<rotateOnce>()) spin->rot = true;
        imgYearProgressStar->SetActive(true);
    }

    if (waitPipec <= 0) {
        Pipec();
    } else {
        waitPipec -= 1;
    }
}

}  // namespace kariera
