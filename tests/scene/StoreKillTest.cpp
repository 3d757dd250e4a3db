// The real program killed over and over in one data directory, across year ends and the backups
// they copy, now and then starting a new life: after every kill the next start leaves no part file,
// the store passes its integrity check, the saved year and the last history record agree, and no
// more backups remain than are kept.

#include "support/ProgramArgs.h"
#include "support/TempDir.h"

#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere else

namespace {

// Kills of runs that were playing, not counting the starts that check. The sanitizers' build starts
// the program several times slower: it kills fewer, the normal build the full thousand.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kKills = 300;
#else
constexpr int kKills = 1000;
#endif
constexpr int kRunners = 4;  // data directories played at the same time
constexpr int kYears = 300;

// Every year of a life after its first: steps to the report, pay it, close the verdict.
std::string Years(bool firstSteppedOnce, int years) {
    std::string s = "set waitPipec 1000000\n";
    for (int year = 0; year < years; ++year) {
        // The year ends on the 4th step of a run and then on every 5th.
        const int steps = year == 0 ? (firstSteppedOnce ? 3 : 4) : 5;
        for (int step = 0; step < steps; ++step) s += "press Windows/Main/ButtonNext\nframes 1\n";
        s += "press Windows/Finance/PopupNewYear/Panel/ButtonPay\nframes 1\n"
             "press Popups/Popup/Panel/ButtonOk\nframes 1\npress Windows/Finance/ButtonExit\nframes 1\n";
    }
    return s;
}

// A new life at 25 that takes the job (which takes a step) and then steps through the years.
std::string NewLife(bool overAStoredOne) {
    std::string s = "set calendarYear 2030\nwait 6\n";
    if (overAStoredOne) s += "press StartMenu/PanelLoadGame/ButtonNewGame\nframes 1\n";
    s += "press StartMenu/PanelNewGame/ButtonGo\nframes 1\ntype AgeMenu/Card/Input 25\npress AgeMenu/Card/ButtonGo\n"
         "frames 1\npress Windows/Main/NewGamePanel/Panel/ButtonNew\nframes 1\n";
    if (overAStoredOne) s += "press Windows/Main/NewGamePanel/ConfirmNew/ButtonOk\nframes 1\n";
    s += "press Windows/Main/Grid/Btn04\nframes 1\npress Windows/Buisnes/Rows/Row0/Button\nframes 1\n"
         "press Windows/Buisnes/PopupBuy/ButtonOk\nframes 1\npress Windows/Buisnes/ButtonExit\nframes 1\n";
    return s + Years(true, kYears);
}

std::string Continue() {
    return "set calendarYear 2030\nwait 6\npress StartMenu/PanelLoadGame/ButtonContinue\nframes 1\n"
           "press Windows/Main/NewGamePanel/Panel/ButtonContinue\nframes 1\n" +
           Years(false, kYears);
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // its standard output, when read
};

// Starts the program on `script` over `data`; its output goes to a pipe when `readOut`.
Child Start(const std::filesystem::path& script, const std::filesystem::path& data, bool readOut) {
    const testsupport::ProgramArgs args(KARIERA_PROGRAM, script, data);
    Child child;
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (readOut && ::pipe(fds) == 0) {
        posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&files, fds[0]);
        posix_spawn_file_actions_addclose(&files, fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&child.pid, args.program(), &files, nullptr, args.argv(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (fds[1] >= 0) ::close(fds[1]);
    child.out = fds[0];
    if (rc != 0) child.pid = -1;
    return child;
}

// Kills the child; true when the kill ended it (it had not ended by itself).
bool Kill(Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (child.out >= 0) ::close(child.out);
    child = {};
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A start that only looks: it runs its script (a dump of the state) and is killed once that is out,
// while it waits to quit. By then the services have started and cleaned up.
void StartAndStop(const std::filesystem::path& script, const std::filesystem::path& data) {
    Child child = Start(script, data, true);
    ASSERT_GE(child.pid, 0);
    pollfd wait{child.out, POLLIN, 0};
    char byte = 0;
    const bool spoke = ::poll(&wait, 1, 30000) == 1 && ::read(child.out, &byte, 1) == 1;
    EXPECT_TRUE(spoke) << "the start that looks said nothing";
    (void)Kill(child);
}

std::vector<std::string> PartFiles(const std::filesystem::path& folder) {
    std::vector<std::string> parts;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".part") != std::string::npos) parts.push_back(name);
    }
    return parts;
}

// What a data directory holds after a kill and a start: checked as the list says; the
// saved year, or nothing when no game is stored.
std::optional<std::int32_t> CheckDataDirectory(const std::filesystem::path& data) {
    const services::StoreBackups backups(data / "backups");
    EXPECT_EQ(PartFiles(backups.folder()), std::vector<std::string>{}) << "the start left part files";
    if (!std::filesystem::exists(data / "settings.sqlite")) return std::nullopt;
    services::SettingsStore store(data / "settings.sqlite");
    EXPECT_TRUE(store.persistent() && !store.readOnly() && !store.movedAside()) << "the store did not open whole";
    std::string verdict;
    EXPECT_TRUE(store.Read("the check", [&verdict](services::Database& db) { verdict = db.IntegrityVerdict(); }));
    EXPECT_EQ(verdict, "ok");

    // The current life keeps three years at most, and each earlier one of the last five one copy.
    const std::optional<std::int64_t> life = services::StoreBackups::LifeOf(store);
    std::map<std::int64_t, int> copies;
    for (const auto& file : backups.Files()) copies[services::StoreBackups::LifeOfFile(file)] += 1;
    int earlier = 0;
    for (const auto& [number, count] : copies) {
        if (life && number == *life) {
            EXPECT_LE(count, services::StoreBackups::kKept) << "copies of the current life";
        } else {
            ++earlier;
            EXPECT_LE(count, 1) << "copies of the earlier life " << number;
        }
    }
    EXPECT_LE(earlier, services::StoreBackups::kPastLives) << "earlier lives with copies";

    const std::vector<services::YearRecord> records = services::LifeHistory(store).Records();
    if (!store.HasKey("gp_currentYear")) {
        EXPECT_TRUE(records.empty()) << records.size() << " records without a saved game";
        return std::nullopt;
    }
    const std::int32_t saved = store.GetInt("gp_currentYear");
    EXPECT_FALSE(records.empty()) << "a saved game of " << saved << " without its history";
    if (!records.empty()) {
        EXPECT_EQ(records.back().year, saved - 1);
    }
    EXPECT_EQ(static_cast<std::int32_t>(records.size()), saved - store.GetInt("gp_startYear"))
        << "a year end lost on the way";
    return saved;
}

TEST(StoreKill, KillsAcrossYearEndsAndBackupsLeaveAWholeStore) {
    const testsupport::TempDir dir("kariera-kill");
    engine::Log::SetStderrEnabled(false);
    const std::filesystem::path fresh = dir / "fresh.script";
    const std::filesystem::path over = dir / "over.script";
    const std::filesystem::path resume = dir / "continue.script";
    const std::filesystem::path look = dir / "look.script";
    std::ofstream(fresh) << NewLife(false);
    std::ofstream(over) << NewLife(true);
    std::ofstream(resume) << Continue();
    std::ofstream(look) << "dump state\n";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A run starts in some tens of milliseconds and then plays about a year a millisecond.
    std::uniform_int_distribution<int> delayMs(5, 90);

    struct Runner {
        std::filesystem::path data;
        Child child;
        std::chrono::steady_clock::time_point killAt;
        std::int32_t lastSaved = 0;
    };
    std::array<Runner, kRunners> runners;
    const auto launch = [&](Runner& r) {
        const std::optional<std::int32_t> saved = CheckDataDirectory(r.data);
        if (saved) {
            // A life goes on from where it was saved, never from before.
            EXPECT_GE(*saved, r.lastSaved) << r.data;
            r.lastSaved = *saved;
        }
        // Now and then a new life over the stored one, so that lives and their copies pile up.
        const bool newLife = saved && random() % 25 == 0;
        if (newLife) r.lastSaved = 0;
        r.child = Start(!saved ? fresh : newLife ? over : resume, r.data, false);
        r.killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
        return r.child.pid >= 0;
    };
    for (int i = 0; i < kRunners; ++i) {
        runners[i].data = dir / ("data" + std::to_string(i));
        ASSERT_TRUE(launch(runners[i])) << "cannot start " << KARIERA_PROGRAM;
    }

    int kills = 0;
    int midLife = 0;  // kills of a run that had saved some years of its own
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (kills < kKills && std::chrono::steady_clock::now() < deadline && !::testing::Test::HasFailure()) {
        for (Runner& r : runners) {
            if (std::chrono::steady_clock::now() < r.killAt) continue;
            if (Kill(r.child)) ++kills;
            StartAndStop(look, r.data);
            const std::optional<std::int32_t> before = r.lastSaved;
            ASSERT_TRUE(launch(r));
            if (r.lastSaved > *before) ++midLife;
        }
        ::usleep(500);
    }
    for (Runner& r : runners) (void)Kill(r.child);
    EXPECT_GE(kills, kKills) << "too few kills in the time given";
    EXPECT_GE(midLife, kKills / 4) << "too few kills landed after a year end of their run";
}

}  // namespace
