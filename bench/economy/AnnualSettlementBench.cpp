// One annual settlement of the real game scene, saved to a real settings file: the step that takes
// the year past yearStep (the annual report opens over the finance window, the wealth and speed
// scores go to the games service, the misfortune roll runs) and the player paying it (cash,
// deposit and credit settled, the verdict popup, new share, business and staff prices, the 41 keys
// written in one transaction). Goal: under 1 ms per settlement.
//
// Before each settlement every saved field the game does not re-roll is given a value other than
// the one stored last, so that the store really writes (it skips a value a key already holds);
// the keys that changed in the file are counted after each save. The verdict popups are closed
// and their frame stepped outside the measured time.

#include "GameSession.h"
#include "LifeScript.h"
#include "core/GamePlay.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/GameObject.h"
#include "scene/ShowCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> StoredGame(const services::SettingsStore& store) {
    std::vector<std::int32_t> values;
    for (const std::string& key : kariera::GamePlay::SaveKeys()) values.push_back(store.GetInt(key));
    return values;
}

template <typename Flags>
void SetFlags(Flags& flags, std::int64_t round) {
    for (std::size_t k = 0; k < flags.size(); ++k) flags[k] = (static_cast<std::int64_t>(k) + round) % 2 == 0;
}

// Gives every saved field that the settlement does not draw anew a value that alternates from one
// round to the next, also after the settlement has moved it (interest, the credit's countdown).
void ChangeGame(const scene::SceneObjects& objects, std::int64_t round) {
    const std::int32_t odd = round % 2 == 0 ? 0 : 1;
    kariera::GamePlay& gp = *objects.gamePlay;
    kariera::Wallet::Set(gp.money, 100000000 + odd * 1000);
    gp.gems = odd;  // the year adds 1 or 3: an even round stores 1 or 3, an odd one 2 or 4
    gp.statusId = odd;
    gp.startVozrast = 30 + odd;
    gp.startYear = 2030 + odd;
    gp.difficulty = 2 + odd;
    SetFlags(objects.imush->checks, round);
    SetFlags(objects.podch->checks, round);
    SetFlags(objects.buisnes->checks, round);
    for (auto& count : objects.birja->kolvo) kariera::Wallet::Set(count, 10 + odd);
    kariera::UIMenuBank& bank = *objects.bank;
    kariera::Wallet::Set(bank.vklad, 10000 + odd * 100);
    kariera::Wallet::Set(bank.kredit_money, 50000 + odd);
    bank.kredit_year = 5 + odd;
    bank.kredit_proc = 10 + odd;
    bank.kredit_money_in_year = 5000 + odd;
}

void BM_AnnualSettlement(benchmark::State& state) {
    bench::GameSession session;
    if (session.setupError()) {
        state.SkipWithError(session.setupError()->c_str());
        return;
    }
    if (auto failure = session.Run(bench::LifeScript::NewGame())) {
        state.SkipWithError(("the new game did not start: " + *failure).c_str());
        return;
    }
    const scene::SceneObjects& objects = session.objects();
    kariera::GamePlay& gp = *objects.gamePlay;
    kariera::UIMenuFinance& finance = *objects.finance;
    if (!gp.save_enabled) {
        state.SkipWithError("saving is not on after the new game");
        return;
    }
    session.ClosePopups();

    std::vector<std::int32_t> stored = StoredGame(session.store());
    std::int64_t round = 0;
    std::int64_t settled = 0;
    std::int64_t keysWritten = 0;
    std::int64_t verdicts = 0;
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;
    double stepSeconds = 0.0;  // the year step that opens the report; the rest is paying
    for (auto _ : state) {     // NOLINT(clang-analyzer-deadcode.DeadStores)
        ChangeGame(objects, round++);
        gp.yearValueProgress = gp.yearStep;
        const std::int32_t year = gp.currentYear;
        const int reports = objects.reportShows->shows();

        const auto start = std::chrono::steady_clock::now();
        gp.NextProgress();
        const auto reportOpen = std::chrono::steady_clock::now();
        finance.OnButtonPopupOk();
        const auto paid = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = paid - start;
        state.SetIterationTime(elapsed.count());
        totalSeconds += elapsed.count();
        stepSeconds += std::chrono::duration<double>(reportOpen - start).count();
        worstSeconds = std::max(worstSeconds, elapsed.count());

        if (gp.currentYear != year + 1 || objects.reportShows->shows() != reports + 1 ||
            finance.PopupNewYear->activeSelf()) {
            state.SkipWithError("the year did not end with a report that was paid");
            break;
        }
        ++settled;
        std::vector<std::int32_t> now = StoredGame(session.store());
        for (std::size_t k = 0; k < now.size(); ++k) keysWritten += now[k] != stored[k] ? 1 : 0;
        stored = std::move(now);
        verdicts += session.ClosePopups();
    }

    const double n = static_cast<double>(std::max<std::int64_t>(settled, 1));
    const double meanMicros = totalSeconds / n * 1e6;
    state.counters["settlements"] = static_cast<double>(settled);
    state.counters["us_per_settlement"] = meanMicros;
    state.counters["step_us"] = stepSeconds / n * 1e6;
    state.counters["pay_us"] = (totalSeconds - stepSeconds) / n * 1e6;
    state.counters["worst_us"] = worstSeconds * 1e6;
    state.counters["keys_rewritten"] = static_cast<double>(keysWritten) / n;
    state.counters["popups_per_settlement"] = static_cast<double>(verdicts) / n;
    state.counters["goal_under_1ms"] = settled > 0 && meanMicros < 1000.0 ? 1.0 : 0.0;
}
BENCHMARK(BM_AnnualSettlement)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
