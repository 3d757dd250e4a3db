// A real writer process killed at random moments while it saves batches of keys: after every kill
// the file must open cleanly and hold one whole batch, never a mix of two.

#include "services/SettingsStore.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>

namespace services {
namespace {

using testsupport::TempDir;

constexpr int kKeys = 41;

std::string Key(int i) { return "batch_key" + std::to_string(i); }

/// Runs in the child: saves ever newer batches until killed. Tells the parent through `ready` once
/// its first batch is stored, so every kill lands after some progress.
[[noreturn]] void WriteBatchesForever(const std::filesystem::path& file, int ready) {
    engine::Log::SetStderrEnabled(false);
    SettingsStore store(file);
    std::int32_t value = store.GetInt(Key(0));
    bool told = false;
    for (;;) {
        ++value;
        {
            SettingsStore::Transaction batch(store);
            for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), value);
        }
        if (!told) {
            const char byte = 1;
            told = ::write(ready, &byte, 1) == 1;
        }
    }
}

TEST(SettingsStoreCrash, KilledWriterLeavesWholeBatches) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    std::int32_t previous = 0;
    int iterations = 0;
    for (; iterations < 80 && std::chrono::steady_clock::now() < deadline; ++iterations) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteBatchesForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char byte = 0;
        const bool started = ::read(pipeFds[0], &byte, 1) == 1;
        ::close(pipeFds[0]);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer ended before storing a batch";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        engine::LogCapture log;
        SettingsStore store(file);
        ASSERT_TRUE(store.persistent()) << "iteration " << iterations;
        ASSERT_EQ(log.lines().size(), 0u) << "iteration " << iterations << ": " << log.lines().front().text;
        const std::int32_t value = store.GetInt(Key(0));
        ASSERT_GT(value, previous) << "iteration " << iterations << ": a stored batch was lost";
        for (int i = 1; i < kKeys; ++i) {
            ASSERT_EQ(store.GetInt(Key(i)), value)
                << "iteration " << iterations << ": key " << i << " of another batch";
        }
        previous = value;
    }
    EXPECT_GE(iterations, 20) << "too few kills in the time allowed";
}

}  // namespace
}  // namespace services
