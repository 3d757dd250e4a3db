// The cost of storing a saved game: 41 keys written in one transaction to a real file (WAL journal,
// synchronous=FULL), every value changed so that no write is skipped; and of reading them back.

#include "services/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Gives save_key0 to save_key40, built before the timed loops so that making the strings is not
// measured.
std::vector<std::string> SaveKeys() {
    std::vector<std::string> keys;
    keys.reserve(41);
    for (int i = 0; i < 41; ++i) keys.push_back("save_key" + std::to_string(i));
    return keys;
}

// A fresh directory for each benchmark, removed with all it holds. Declare it before the store:
// locals are destroyed in reverse order, so the store goes first and the directory after it.
struct TempFile {
    std::filesystem::path dir;
    TempFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kariera-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, hence the mutable string; on
        // failure dir stays empty.
        if (::mkdtemp(pattern.data()) != nullptr) dir = pattern;
    }
    ~TempFile() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_Save41Keys(benchmark::State& state) {
    TempFile temp;
    services::SettingsStore store(temp.dir / "settings.db");
    // No return is needed, since a skipped state makes the loop below run zero times.
    if (!store.persistent()) state.SkipWithError("no file store");
    const auto keys = SaveKeys();
    std::int32_t value = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        ++value;
        // Lives for one iteration, so ending the transaction is timed along with the 41 writes.
        services::SettingsStore::Transaction batch(store);
        for (const auto& key : keys) store.SetInt(key, value);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_Save41Keys)->Unit(benchmark::kMicrosecond);

void BM_Load41Keys(benchmark::State& state) {
    TempFile temp;
    services::SettingsStore store(temp.dir / "settings.db");
    const auto keys = SaveKeys();
    {
        // The inner scope ends this transaction before the timed reads start, so each of them runs
        // outside it.
        services::SettingsStore::Transaction batch(store);
        for (const auto& key : keys) store.SetInt(key, 7);
    }
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        std::int32_t sum = 0;
        for (const auto& key : keys) sum += store.GetInt(key);
        // Keeps the compiler from dropping the reads, whose sum (41 times 7, 287) is otherwise
        // unused.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_Load41Keys)->Unit(benchmark::kMicrosecond);

// The same reads inside one transaction: the file is locked once instead of once per key.
void BM_Load41KeysInOneTransaction(benchmark::State& state) {
    TempFile temp;
    services::SettingsStore store(temp.dir / "settings.db");
    const auto keys = SaveKeys();
    {
        services::SettingsStore::Transaction batch(store);
        for (const auto& key : keys) store.SetInt(key, 7);
    }
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        // Opened anew in each iteration, so its start and end are part of the measured time,
        // spread over 41 reads.
        services::SettingsStore::Transaction batch(store);
        std::int32_t sum = 0;
        for (const auto& key : keys) sum += store.GetInt(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_Load41KeysInOneTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace
