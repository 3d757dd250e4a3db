// The real program on data directories that fail the way players' do: for each, what the player is
// told (the labels on screen) and what is on disk afterwards.

#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using testsupport::FaultyDisk;
using testsupport::TempDir;

// Six seconds outlast the five-second intro, so the start menu is open when the next command runs.
// The fixed year makes the saved years and backup names predictable: the first year end is 2031.
const std::string kStart = "set calendarYear 2030\nwait 6\nframes 1\n";
// A frame follows each press that opens something, so that the next command finds it on screen.
// With no stored game the last press starts the life without a question.
const std::string kNewGame =
    "press StartMenu/PanelNewGame/ButtonGo\nframes 1\ntype AgeMenu/Card/Input 25\npress AgeMenu/Card/ButtonGo\n"
    "frames 1\npress Windows/Main/NewGamePanel/Panel/ButtonNew\nframes 1\n";
const std::string kContinue =
    "press StartMenu/PanelLoadGame/ButtonContinue\nframes 1\npress Windows/Main/NewGamePanel/Panel/ButtonContinue\n"
    "frames 1\n";
// Unlike a first new game, this path ends with the confirming popup, because a stored life is
// about to be deleted.
const std::string kStartOver =
    "press StartMenu/PanelLoadGame/ButtonNewGame\nframes 1\npress StartMenu/PanelNewGame/ButtonGo\nframes 1\n"
    "type AgeMenu/Card/Input 25\npress AgeMenu/Card/ButtonGo\nframes 1\n"
    "press Windows/Main/NewGamePanel/Panel/ButtonNew\nframes 1\npress Windows/Main/NewGamePanel/ConfirmNew/ButtonOk\n"
    "frames 1\n";
// What the player sees now, and the notice on top closed.
const std::string kLook = "dump screen\n";
const std::string kClose = "press Popups/Popup/Panel/ButtonOk\nframes 1\n";
// Built from kLook and kClose, so it must stay below them: strings in one source file are
// initialised from top to bottom. The screen is dumped between the toggle and the closing press,
// while the notice about the setting is still up.
const std::string kTextSize150 =
    "press Windows/Main/ButtonSettings\nframes 1\ntoggle Windows/Settings/Panel/TextSize/Size150 on\nframes 1\n" +
    kLook + kClose + "press Windows/Settings/Panel/ButtonBack\nframes 1\n";

// Steps through `years` year ends from a run's start, paying each report; `notices` more popups
// than the verdict are looked at and closed after the first.
std::string Years(int years, int notices = 0) {
    // Years(3) presses "next" 4 + 5 + 5 = 14 times, since the first year of a run takes one press
    // fewer. Years(2, 1) closes two popups in its first year and one in its second, and dumps the
    // screen in the first alone.
    std::string s = "set waitPipec 1000000\n";
    for (int year = 0; year < years; ++year) {
        for (int step = 0; step < (year == 0 ? 4 : 5); ++step) s += "press Windows/Main/ButtonNext\nframes 1\n";
        s += "press Windows/Finance/PopupNewYear/Panel/ButtonPay\nframes 1\n";
        if (year == 0 && notices > 0) s += kLook;
        for (int n = 0; n < 1 + (year == 0 ? notices : 0); ++n) s += kClose;
        s += "press Windows/Finance/ButtonExit\nframes 1\n";
    }
    return s;
}

// A file that cannot be opened reads as an empty string, so comparing it with a real store's bytes
// fails and does not throw.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The status stays at -1 if the program could not be started or was ended by a signal, so it can't
// be mistaken for a clean exit with 0.
struct Played {
    int status = -1;
    std::string screen;  // what the script's dumps printed
};

// Runs the program over `data` on `script`, which ends with a dump of the screen.
Played Play(const fs::path& scratch, const fs::path& data, const std::string& script) {
    const fs::path file = scratch / "run.script";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program opens it.
    std::ofstream(file) << script;
    // Errors go to a file of their own, so the pipe carries just what the program prints to
    // standard output and a log line can't be taken for a text on screen.
    const std::string command = std::string("'") + KARIERA_PROGRAM + "' --headless --script '" + file.string() +
                                "' --data-dir '" + data.string() + "' 2>'" + (scratch / "run.err").string() + "'";
    Played run;
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return run;
    char buffer[4096];
    // The pipe is read to its end before pclose: a program with much to print could otherwise be
    // cut off while writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) run.screen.append(buffer, n);
    const int status = ::pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Added after a failed run alone, so that the failure message, which prints the screen, also
    // says what went wrong.
    if (run.status != 0) run.screen += "\n" + ReadFile(scratch / "run.err");
    return run;
}

// Looks up the wording in the source tree's language files, set to English, so the table can name
// keys and survives a change of wording. The texts are loaded on the first call and kept.
std::string Text(std::string_view key) {
    static services::Localization texts;
    static const bool loaded = [] {
        texts.LoadDirectory(fs::path(KARIERA_SOURCE_DIR) / "assets/lang");
        texts.SetLanguage("en");
        return true;
    }();
    (void)loaded;
    return texts.Get(key);
}

// A missing folder, or a file in its place, gives an empty list and no exception. Directories list
// their entries in no fixed order, so the names are sorted before anyone compares them.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A life of three saved years (2031 to 2033) with its backups, made once and copied for each case.
const fs::path& SavedLife() {
    // The directory is declared before the path because making the path uses it, and both last
    // until the test program ends. Starting in 2030, Years(3) leaves the store at 2033. The check
    // inside is an EXPECT because an ASSERT can't be used in a function that returns a value.
    static const TempDir dir("kariera-faults-life");
    static const fs::path data = [] {
        const fs::path d = dir / "data";
        const Played made = Play(dir.path(), d, kStart + kNewGame + Years(3));
        EXPECT_EQ(made.status, 0) << made.screen;
        return d;
    }();
    return data;
}

// One row of the table. The path given to prepare does not exist yet, so each row creates it in
// the state it wants. If prepare returns false, neither the scripts nor the disk check run.
struct Case {
    const char* name;
    std::function<bool(const fs::path& data, std::string& skip)> prepare;  // false: skipped, why in `skip`
    std::vector<std::string> scripts;                                      // one run each
    std::vector<const char*> told;                                         // texts every run shows (language keys)
    std::function<void(const fs::path& data)> onDisk;
};

void CopyLife(const fs::path& data) { fs::copy(SavedLife(), data, fs::copy_options::recursive); }

std::int32_t SavedYear(const fs::path& data) {
    return services::SettingsStore(data / "settings.sqlite").GetInt("gp_currentYear");
}

TEST(StoreFaultTable, EachFaultIsToldAndLeavesTheDiskAsItShould) {
    engine::Log::SetStderrEnabled(false);
    ASSERT_FALSE(SavedLife().empty());
    const std::vector<std::string> lifeBackups = Names(SavedLife() / "backups");
    // Also guards the rows below: two empty lists would compare equal, and "the backups are
    // untouched" would then prove nothing.
    ASSERT_EQ(lifeBackups.size(), 3u);
    const std::string lifeBytes = ReadFile(SavedLife() / "settings.sqlite");
    std::vector<FaultyDisk> disks;  // what a case made read-only or full, until the end

    // Several rows capture the locals above by reference, so those have to stay in scope for as
    // long as the table is used.
    const Case cases[] = {
        {"a directory as the store",
         [](const fs::path& data, std::string&) { return fs::create_directories(data / "settings.sqlite"); },
         {kStart + kNewGame + kLook + kClose + Years(1)},
         {"Save.MemoryNotice"},
         [](const fs::path& data) {
             // Still an empty directory: the program neither replaced it nor put files into it.
             EXPECT_TRUE(fs::is_directory(data / "settings.sqlite"));
             EXPECT_TRUE(fs::is_empty(data / "settings.sqlite"));
             EXPECT_FALSE(fs::exists(data / "backups" / "kariera-1-2031.db")) << "no copy of a store in memory";
         }},
        {"a link to /dev/null as the store",
         [](const fs::path& data, std::string&) {
             fs::create_directories(data);
             fs::create_symlink("/dev/null", data / "settings.sqlite");
             return true;
         },
         {kStart + kNewGame + kLook + kClose + Years(1)},
         {"Save.MemoryNotice"},
         [](const fs::path& data) {
             // A store replaced by a new file under the same name would leave a regular file here,
             // so the link itself is checked and not just its target.
             EXPECT_TRUE(fs::is_symlink(data / "settings.sqlite"));
             EXPECT_EQ(fs::read_symlink(data / "settings.sqlite"), "/dev/null");
             EXPECT_TRUE(fs::is_character_file("/dev/null"));
         }},
        {"an empty store with backups, two starts in a row",
         [](const fs::path& data, std::string&) {
             CopyLife(data);
             // Leaves a file of zero length, where the next row removes it altogether. The second
             // start meets whatever the first one left, so an offer to restore that is made just
             // once fails.
             std::ofstream(data / "settings.sqlite", std::ios::trunc).flush();
             return true;
         },
         {kStart + kLook, kStart + kLook},
         {"Backup.Restore"},
         [&lifeBackups](const fs::path& data) { EXPECT_EQ(Names(data / "backups"), lifeBackups); }},
        {"a missing store with backups, then restored",
         [](const fs::path& data, std::string&) {
             CopyLife(data);
             return fs::remove(data / "settings.sqlite");
         },
         {kStart + kLook, kStart + kLook + "press StartMenu/PanelRestore/ButtonRestore\nframes 1\n" +
                              "press Windows/Main/NewGamePanel/Panel/ButtonContinue\nframes 1\n" + Years(1)},
         {"Backup.Restore"},
         [](const fs::path& data) {
             // The newest backup holds 2033 and one more year is played, giving 2034 and 3 + 1 = 4
             // history records. The folder still holds three copies: 2034 has come in and 2031,
             // the oldest, has gone.
             EXPECT_EQ(SavedYear(data), 2034) << "the restored life went on";
             services::SettingsStore store(data / "settings.sqlite");
             EXPECT_EQ(services::LifeHistory(store).Records().size(), 4u);
             EXPECT_EQ(Names(data / "backups"),
                       (std::vector<std::string>{"kariera-1-2032.db", "kariera-1-2033.db", "kariera-1-2034.db"}));
         }},
        {"an empty read-only data directory",
         [&disks](const fs::path& data, std::string& skip) {
             fs::create_directories(data);
             // Kept in the outer list so that the fault outlasts this function and is still there
             // while the program runs. The reason is copied in either case, but printed only if
             // the row is skipped.
             disks.push_back(FaultyDisk::ReadOnly(data));
             skip = disks.back().reason();
             return static_cast<bool>(disks.back());
         },
         {kStart + kNewGame + kLook + kClose + Years(1)},
         {"Save.MemoryNotice"},
         [](const fs::path& data) { EXPECT_TRUE(fs::is_empty(data)); }},
        {"a read-only data directory with a save",
         [&disks](const fs::path& data, std::string& skip) {
             // The life has to be copied first, as nothing can be written once the directory is
             // read-only.
             CopyLife(data);
             disks.push_back(FaultyDisk::ReadOnly(data));
             skip = disks.back().reason();
             return static_cast<bool>(disks.back());
         },
         {kStart + kContinue + kLook + kClose + kTextSize150 + Years(1)},
         {"Save.ReadOnlyNotice", "Settings.NotKept"},
         [&lifeBytes, &lifeBackups](const fs::path& data) {
             // Compares bytes and not just the year, so even a rewrite that leaves the values
             // alone is noticed.
             EXPECT_EQ(ReadFile(data / "settings.sqlite"), lifeBytes);
             EXPECT_EQ(Names(data / "backups"), lifeBackups);
         }},
        {"a full disk with a save",
         [&disks](const fs::path& data, std::string& skip) {
             // Here the disk comes first, then the life, then the filling: filled earlier, it
             // would have no room for the copy. If the disk can't be made, the row stops before
             // copying, so it never runs on an ordinary directory.
             disks.push_back(FaultyDisk::Small(data, 1024));
             skip = disks.back().reason();
             if (!disks.back()) return false;
             fs::copy(SavedLife(), data, fs::copy_options::recursive);
             disks.back().Fill();
             return true;
         },
         {kStart + kContinue + kLook + kClose + kTextSize150 + Years(1)},
         {"Save.ReadOnlyNotice", "Settings.NotKept"},
         [&lifeBackups](const fs::path& data) {
             // A year was played, yet the store still says 2033: the game went on in spite of the
             // full disk, but its new year was not stored.
             EXPECT_EQ(SavedYear(data), 2033);
             EXPECT_EQ(Names(data / "backups"), lifeBackups);
         }},
        {"backups that cannot be written",
         [](const fs::path& data, std::string&) {
             CopyLife(data);
             // A plain file in the folder's place stops backups for a privileged user as well,
             // whom read-only permissions would not hold back.
             fs::remove_all(data / "backups");
             std::ofstream(data / "backups") << "a file in the folder's place";
             return true;
         },
         {kStart + kContinue + Years(2, 1)},
         {"Backup.NotWritten"},
         [](const fs::path& data) {
             // 2033 plus the two years played; a failing backup must not hold up the save itself.
             EXPECT_EQ(SavedYear(data), 2035) << "the years are saved all the same";
             EXPECT_TRUE(fs::is_regular_file(data / "backups"));
         }},
        {"a start over that does not commit",
         [](const fs::path& data, std::string&) {
             CopyLife(data);
             services::SettingsStore store(data / "settings.sqlite");
             // The trigger is stored in the database file, so the program meets it in its own run.
             // It fires for each history row about to be deleted, and the copied life has three.
             // ABORT undoes just the failing statement, so the rest of the start over has to be
             // rolled back by the program.
             services::Database(store.database())
                 .Execute(
                     "CREATE TRIGGER refuse BEFORE DELETE ON life_history BEGIN SELECT RAISE(ABORT, 'disk I/O "
                     "error'); END");
             return true;
         },
         {kStart + kStartOver + kLook + kClose + Years(1)},
         {"Save.StartOverFailed"},
         [&lifeBackups](const fs::path& data) {
             // The life before, whole: its year, its keys and its history, none of the new life's.
             EXPECT_EQ(SavedYear(data), 2034 - 1);
             // A year is played after the failed start over. Were the new life being saved, the
             // history would not still hold exactly three records.
             services::SettingsStore store(data / "settings.sqlite");
             EXPECT_EQ(store.GetInt("gp_startYear"), 2030);
             EXPECT_EQ(services::LifeHistory(store).Records().size(), 3u);
             EXPECT_EQ(services::StoreBackups::LifeOf(store), 1);
             EXPECT_EQ(Names(data / "backups"), lifeBackups);
         }},
    };

    const TempDir dir("kariera-faults");
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / ("case" + std::to_string(index++));
        std::string skip;
        // A fault that can't be set up on this machine is printed and passed over. GTEST_SKIP
        // would end the whole test and drop the remaining rows with it.
        if (!c.prepare(data, skip)) {
            std::printf("[ SKIPPED  ] %s: %s\n", c.name, skip.c_str());
            continue;
        }
        // A row's scripts share one data directory and run in order. Each of them must show each
        // text of the row, and the disk is judged once, after the last.
        for (std::size_t start = 0; start < c.scripts.size(); ++start) {
            SCOPED_TRACE("start " + std::to_string(start + 1));
            const Played run = Play(dir.path(), data, c.scripts[start]);
            EXPECT_EQ(run.status, 0) << run.screen;
            for (const char* key : c.told) {
                EXPECT_NE(run.screen.find(Text(key)), std::string::npos) << key << " not shown:\n" << run.screen;
            }
        }
        c.onDisk(data);
    }
}

}  // namespace
