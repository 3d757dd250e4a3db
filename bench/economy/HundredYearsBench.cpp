// A hundred game years played through the headless script driver with the real game scene: the
// start flow to a new, saved game, then each year stepped with the office's step button, the
// annual report paid, its verdict closed and the finance window left (LifeScript). Goal: under
// 1 s for the hundred years.
//
// BM_HundredYears measures the program's play as its headless runner does it (data directory,
// settings file, texts, services, the scene built, every script line) without the quit.
// BM_HundredYearsProgram runs the whole program (app::Program, as `kariera --headless --script`),
// whose quit holds the main thread for a second so that the analytics can send the close event;
// it shows what a scenario run costs end to end.
//
// Both check, from `dump state` at the end, that a hundred years passed and a hundred reports
// opened.

#include "GameSession.h"
#include "LifeScript.h"
#include "ScratchDirectory.h"
#include "app/Program.h"
#include "scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kYears = 100;

const std::string& HundredYears() {
    static const std::string script = bench::LifeScript::NewGame() + bench::LifeScript::Years(kYears);
    return script;
}

// What the final `dump state` says was played.
struct Played {
    std::int64_t years = 0;
    std::int64_t reports = 0;
};

// The years and reports of `dump`, or why they are not a hundred of each.
std::optional<std::string> ReadPlayed(const nlohmann::json& dump, Played& played) {
    if (!dump.is_object() || !dump.contains("currentYear") || !dump.contains("startYear") ||
        !dump.contains("finance") || !dump["finance"].contains("reportsOpened")) {
        return "the script's dump is not the game's state";
    }
    played.years = dump.at("currentYear").get<std::int64_t>() - dump.at("startYear").get<std::int64_t>();
    played.reports = dump.at("finance").at("reportsOpened").get<std::int64_t>();
    if (played.years != kYears || played.reports != kYears) {
        return "after the script: " + std::to_string(played.years) + " years, " + std::to_string(played.reports) +
               " reports";
    }
    return std::nullopt;
}

void CountPlayed(benchmark::State& state, const Played& played) {
    state.counters["years"] = static_cast<double>(played.years);
    state.counters["reports"] = static_cast<double>(played.reports);
}

double MeanMillis(const benchmark::State& state, double totalSeconds) {
    return state.iterations() > 0 ? totalSeconds / static_cast<double>(state.iterations()) * 1e3 : 0.0;
}

void BM_HundredYears(benchmark::State& state) {
    double totalSeconds = 0.0;
    Played played;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        const auto start = std::chrono::steady_clock::now();
        bench::GameSession session;
        std::optional<std::string> failure = session.setupError();
        if (!failure) failure = session.Run(HundredYears());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        totalSeconds += elapsed.count();
        if (!failure) failure = ReadPlayed(session.State(), played);
        if (failure) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
    const double meanMillis = MeanMillis(state, totalSeconds);
    CountPlayed(state, played);
    state.counters["ms_per_100_years"] = meanMillis;
    state.counters["goal_under_1s"] = meanMillis < 1000.0 ? 1.0 : 0.0;
}
BENCHMARK(BM_HundredYears)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HundredYearsProgram(benchmark::State& state) {
    const bench::ScratchDirectory dir;
    const std::filesystem::path scriptFile = dir.path() / "hundred_years.script";
    {
        std::ofstream file(scriptFile);
        file << HundredYears() << "dump state\n";
    }
    double totalSeconds = 0.0;
    Played played;
    std::int64_t run = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        const std::string dataDir = (dir.path() / ("data" + std::to_string(run++))).string();
        const std::vector<std::string> args = {"--headless", "--script", scriptFile.string(), "--data-dir", dataDir,
                                               "--seed",     "1"};
        std::ostringstream out;
        std::ostringstream err;
        app::Program program(scene::BuildGameScene);
        const auto start = std::chrono::steady_clock::now();
        const int status = program.Run(args, out, err);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        totalSeconds += elapsed.count();
        std::optional<std::string> failure;
        if (status != 0) {
            failure = "exit status " + std::to_string(status) + ": " + err.str();
        } else {
            failure = ReadPlayed(nlohmann::json::parse(out.str(), nullptr, false), played);
            if (failure) *failure += " (output: " + out.str().substr(0, 200) + ")";
        }
        if (failure) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
    // No goal here: the run ends with the quit's one-second hold, which is not play.
    CountPlayed(state, played);
    state.counters["ms_per_run"] = MeanMillis(state, totalSeconds);
}
BENCHMARK(BM_HundredYearsProgram)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
