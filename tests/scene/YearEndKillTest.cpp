// The real program killed at any moment of a long life: the file it leaves holds the saved game and
// the life's history of the same year end, or neither.

#include "support/ProgramArgs.h"
#include "support/TempDir.h"

#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere else

namespace {

constexpr int kYears = 400;

// A new game at 25 that takes the job and then only steps through the years, paying every report.
// The misfortunes are kept away, so that no message stands in the way of a press.
std::string LongLife() {
    std::string s =
        "set calendarYear 2030\nwait 6\npress StartMenu/PanelNewGame/ButtonGo\nframes 1\n"
        "type AgeMenu/Card/Input 25\npress AgeMenu/Card/ButtonGo\nframes 1\n"
        "press Windows/Main/NewGamePanel/Panel/ButtonNew\nframes 1\nset waitPipec 1000000\n"
        "press Windows/Main/Grid/Btn04\nframes 1\npress Windows/Buisnes/Rows/Row0/Button\nframes 1\n"
        "press Windows/Buisnes/PopupBuy/ButtonOk\nframes 1\npress Windows/Buisnes/ButtonExit\nframes 1\n";
    for (int year = 0; year < kYears; ++year) {
        // Leaving the businesses took the first year's first step.
        for (int step = year == 0 ? 1 : 0; step < 4 + (year == 0 ? 0 : 1); ++step) {
            s += "press Windows/Main/ButtonNext\nframes 1\n";
        }
        s += "press Windows/Finance/PopupNewYear/Panel/ButtonPay\nframes 1\n"
             "press Popups/Popup/Panel/ButtonOk\nframes 1\npress Windows/Finance/ButtonExit\nframes 1\n";
    }
    return s;
}

// Starts the program on `script` over `dataDir` and kills it after `delay`; false when it could not start.
bool RunAndKill(const std::filesystem::path& script, const std::filesystem::path& dataDir,
                std::chrono::milliseconds delay) {
    const testsupport::ProgramArgs args(KARIERA_PROGRAM, script, dataDir, {"--seed", "5"});
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args.program(), &files, nullptr, args.argv(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return false;
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return true;
}

TEST(YearEndKill, TheSavedYearAndTheLastRecordAlwaysAgree) {
    const testsupport::TempDir dir("kariera-kill");
    const std::filesystem::path script = dir.path() / "life.script";
    std::ofstream(script) << LongLife();

    // Kills from a few milliseconds (before the first save) to a few hundred (late in the life); a
    // slower build (the sanitizers') gets later kills until some have landed in the middle.
    int midLife = 0;  // runs killed with some years saved and more to come
    double delay = 3.0;
    for (int run = 0; run < 20 || (midLife < 3 && run < 30); ++run, delay *= run < 20 ? 1.27 : 1.5) {
        SCOPED_TRACE("killed after " + std::to_string(static_cast<int>(delay)) + " ms");
        const std::filesystem::path data = dir.path() / ("run" + std::to_string(run));
        ASSERT_TRUE(RunAndKill(script, data, std::chrono::milliseconds(static_cast<int>(delay))))
            << "cannot start " << KARIERA_PROGRAM;

        services::SettingsStore store(data / "settings.sqlite");
        const std::vector<services::YearRecord> records = services::LifeHistory(store).Records();
        if (!store.HasKey("gp_currentYear")) {
            EXPECT_TRUE(records.empty()) << records.size() << " records without a saved game";
            continue;
        }
        const std::int32_t startYear = store.GetInt("gp_startYear");
        const std::int32_t savedYear = store.GetInt("gp_currentYear");
        ASSERT_FALSE(records.empty()) << "a saved game of " << savedYear << " without its history";
        EXPECT_EQ(records.back().year, savedYear - 1);
        // No year end lost on the way: one record a year from the start.
        ASSERT_EQ(static_cast<std::int32_t>(records.size()), savedYear - startYear);
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].year, startYear + static_cast<std::int32_t>(i));
        }
        if (savedYear - startYear < kYears) ++midLife;
    }
    EXPECT_GE(midLife, 3) << "too few runs were killed in the middle of the life to show anything";
}

}  // namespace
