/*
 * Drives the whole program in one process, from its argument list to its exit status, and compares
 * what it printed on both streams. A test writes its script with Script, then Run builds a Program
 * around the demo scene and leaves the captured text in out_ and err_ until the next Run. The
 * statuses expected here are 0 for success, 1 for a script line that does not parse or fails while
 * running, and 2 for wrong arguments or unusable paths. Failures are compared as complete text, so
 * the wording of a message and its final newline count too.
 */
#include "app/MessageText.h"
#include "app/Program.h"
#include "engine/Application.h"
#include "support/DemoScene.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace app {
namespace {

// A fresh temporary directory per test, with the script files written into it.
class ProgramTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart, and the test name keeps the
    // tests of one process apart. current_test_info() is set here because gtest constructs the
    // fixture while its test is the current one.
    ProgramTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("kariera-program-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A run that died leaves its directory behind and process ids come round again.
        // create_directories accepts an existing directory as it is, so old contents have to go
        // first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ProgramTest() override { std::filesystem::remove_all(dir_); }

    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // script is complete on disk before the path is returned. A second call with the same name
    // replaces the text.
    std::string Script(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    // Both captures are emptied first, so the assertions after a call see the output of that call
    // alone. The Program is local: two calls in one test share what is on disk or process-wide,
    // not an object.
    int Run(std::vector<std::string> args) {
        out_.str({});
        err_.str({});
        Program program(
            [](engine::Scene& scene, const kariera::PrizeCatalogue&) { return testsupport::BuildDemoScene(scene); });
        return program.Run(args, out_, err_);
    }

    std::filesystem::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ProgramTest, HeadlessRunPrintsOnlyDumpsAndKeepsItsStore) {
    const std::string script = Script("ok.script", "press Demo/ButtonPress\ndump state\n");
    // Neither level of this path exists yet, so the run has to create both before it can place its
    // store there.
    const std::string data = (dir_ / "data" / "nested").string();
    EXPECT_EQ(Run({"--headless", "--script", script, "--data-dir", data, "--seed", "3", "--lang", "ru"}), 0)
        << err_.str();
    // The comparison covers the complete output: a single line printed by the press, or by
    // start-up, would break it. The language shows that --lang reached the scene.
    EXPECT_EQ(out_.str(), "{\n  \"input\": \"\",\n  \"language\": \"ru\",\n  \"popups\": 0,\n  \"presses\": 1\n}\n");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "settings.sqlite"));
}

TEST_F(ProgramTest, HeadlessRunEndsWithOneQuitPassedOrFailed) {
    int quits = 0;
    // The signal is reached through a static call and can outlive the test, while the lambda
    // refers to a local counter. That is why the connection is cut before the test returns.
    engine::Connection counting = engine::Application::quitting().Connect([&quits] { ++quits; });
    const std::string data = (dir_ / "data").string();
    EXPECT_EQ(Run({"--headless", "--script", Script("a.script", "frames 2\n"), "--data-dir", data}), 0);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Run({"--headless", "--script", Script("b.script", "press Nothing\n"), "--data-dir", data}), 1);
    // The counter is not reset between the runs, so 2 means that the failed run added exactly one
    // quit, as the passed one did.
    EXPECT_EQ(quits, 2);
    counting.Disconnect();
}

TEST_F(ProgramTest, FailuresGiveOneLineAndTheirStatus) {
    const std::string data = (dir_ / "data").string();
    const std::string badLine = Script("bad.script", "frames 1\n\npress Demo/Nothing\ndump state\n");
    // The faulty line comes after a dump, yet nothing may be printed: the script is parsed
    // completely before its first command runs.
    const std::string badSyntax = Script("syntax.script", "dump state\nframes many\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case table[] = {
        {{"--headless", "--script", badLine, "--data-dir", data}, 1, badLine + ":3: no such object 'Demo/Nothing'\n"},
        {{"--headless", "--script", badSyntax, "--data-dir", data}, 1, badSyntax + ":2: 'many' is not a number\n"},
        {{"--headless", "--script", (dir_ / "none.script").string(), "--data-dir", data},
         2,
         "kariera: cannot read the script '" + (dir_ / "none.script").string() + "': No such file or directory\n"},
        {{"--headless", "--script", dir_.string(), "--data-dir", data},
         2,
         "kariera: cannot read the script '" + dir_.string() + "': Is a directory\n"},
        {{"--headless", "--script", badLine, "--data-dir", data, "--lang", "xx"},
         2,
         "kariera: no language 'xx' (there are: en, ru)\n"},
        {{"--frobnicate"}, 2, "kariera: unknown option '--frobnicate' (see kariera --help)\n"},
        {{"--headless"}, 2, "kariera: --headless needs --script FILE (the lines to run) (see kariera --help)\n"},
    };
    for (const Case& row : table) {
        EXPECT_EQ(Run(row.args), row.status) << row.args.back();
        EXPECT_EQ(err_.str(), row.err);
        EXPECT_EQ(out_.str(), "");  // a syntax error stops before the first dump; a failing line after it
    }
}

// A --data-dir that cannot be used is a wrong value: one line that names it (escaped, and cut
// when long) with the reason, and status 2.
TEST_F(ProgramTest, ADataDirectoryThatCannotBeUsedIsAWrongValue) {
    const std::string good = Script("good.script", "frames 1\n");
    // A short folder of its own, so that every name below is shown in full.
    const testsupport::TempDir short_("k");
    const std::filesystem::path dir = short_.path();
    // A regular file in the place of a folder gives "Not a directory" both for the path itself and
    // for every path below it.
    std::ofstream(dir / "blocker") << "a file where the data directory should be";
    const std::string blocker = (dir / "blocker").string();
    // One component of 5000 bytes is far beyond what a Linux file system takes as a name (255
    // bytes on the common ones).
    const std::string longName = (dir / std::string(5000, 'd')).string();
    struct Case {
        std::string dataDir;
        std::string shown;  // how the line names it
        std::string reason;
    };
    // The long row shows the first kShownValueBytes bytes, an ellipsis and the full length. In the
    // last row the escape byte and the newline appear as \x1b and \n, so the message stays on one
    // line.
    const Case table[] = {
        {blocker, "'" + blocker + "'", "Not a directory"},
        {blocker + "/data", "'" + blocker + "/data'", "Not a directory"},
        {longName,
         "'" + longName.substr(0, kShownValueBytes) + "\u2026' (" + std::to_string(longName.size()) + " bytes)",
         "File name too long"},
        // A file system that makes no folders of its own.
        {"/proc/self/kariera", "'/proc/self/kariera'", "No such file or directory"},
        {blocker + "/red\x1b[31m\nline", "'" + blocker + "/red\\x1b[31m\\nline'", "Not a directory"},
    };
    for (const Case& row : table) {
        EXPECT_EQ(Run({"--headless", "--script", good, "--data-dir", row.dataDir}), 2) << row.shown;
        EXPECT_EQ(err_.str(), "kariera: cannot create directory " + row.shown + ": " + row.reason + "\n");
        EXPECT_EQ(out_.str(), "");
    }

    // A folder under a read-only mount (for a user who is not root: a folder without write permission).
    const std::filesystem::path mount = dir / "mount";
    std::filesystem::create_directory(mount);
    const testsupport::FaultyDisk readOnly = testsupport::FaultyDisk::ReadOnly(mount);
    if (!readOnly) GTEST_SKIP() << "cannot make a folder read-only here: " << readOnly.reason();
    const std::string under = (mount / "kariera").string();
    EXPECT_EQ(Run({"--headless", "--script", good, "--data-dir", under}), 2);
    // Root is not held back by permission bits, so for root the refusal comes from the mount and
    // has another text than the one other users get.
    const std::string reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    EXPECT_EQ(err_.str(), "kariera: cannot create directory '" + under + "': " + reason + "\n");
}

// Needed because the string constructor repeats one character, while an escape such as \x01 is
// shown as four.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// A failing line's values reach the terminal escaped and, when long, cut: one short line still.
TEST_F(ProgramTest, AFailingLineShowsItsValuesEscapedAndCut) {
    const std::string data = (dir_ / "data").string();
    // 122880 digits: enough to need cutting as a value, and too long for a file name further down.
    const std::string huge(120 * 1024, '7');
    struct Case {
        std::string line;
        std::string failure;
    };
    // The first row gives its length, 19, because a string built from a bare literal would end at
    // the zero byte. In the third row the value is a 1, the digits and an x, hence size + 2 bytes
    // in the message and one digit fewer in the part shown.
    const Case table[] = {
        {std::string("press Demo/A\0B\x1b[2J\x7f", 19), "no such object 'Demo/A\\x00B\\x1b[2J\\x7f'"},
        {"press Demo/Bell\a\vhere", "no such object 'Demo/Bell\\x07\\x0bhere'"},
        {"set presses 1" + huge + "x", "'1" + huge.substr(0, kShownValueBytes - 1) + "\u2026' (" +
                                           std::to_string(huge.size() + 2) + " bytes) is not a number"},
        // Escapes count towards the cut: a quarter as many of them fill it.
        {"set presses " + std::string(300, '\x01'),
         "'" + Repeated("\\x01", kShownValueBytes / 4) + "\u2026' (300 bytes) is not a number"},
    };
    for (const Case& row : table) {
        const std::string script = Script("values.script", "frames 1\n" + row.line + "\n");
        EXPECT_EQ(Run({"--headless", "--script", script, "--data-dir", data}), 1);
        EXPECT_EQ(err_.str(), script + ":2: " + row.failure + "\n");
    }
    // A reason that names the long file again keeps its start and its end.
    const std::string script = Script("long.script", "export history " + (dir_ / huge).string() + "\n");
    EXPECT_EQ(Run({"--headless", "--script", script, "--data-dir", data}), 1);
    const std::string line = err_.str();
    // Shown in full, the path alone would take more than 122880 bytes. The limit leaves room for a
    // cut path and a cut reason.
    EXPECT_LE(line.size(), 1100u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(line.rfind(script + ":1: export '", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(": File name too long\n")) << line;
}

TEST_F(ProgramTest, AScriptWithoutPermissionIsAWrongArgument) {
    const std::string script = Script("locked.script", "frames 1\n");
    // The fixture can still delete the file afterwards, since removal depends on the permissions
    // of the folder.
    std::filesystem::permissions(script, std::filesystem::perms::none);
    if (std::ifstream(script).is_open()) GTEST_SKIP() << "this user reads files without permission (root)";
    EXPECT_EQ(Run({"--headless", "--script", script, "--data-dir", (dir_ / "data").string()}), 2);
    EXPECT_EQ(err_.str(), "kariera: cannot read the script '" + script + "': Permission denied\n");
}

TEST_F(ProgramTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The last hex escape ends at the p, which is no hex digit. A first word starting with a to f
    // would be swallowed by it.
    const std::string script = Script("marked.script", "\xEF\xBB\xBFpress Demo/ButtonPress\ndump state\n");
    EXPECT_EQ(Run({"--headless", "--script", script, "--data-dir", (dir_ / "data").string()}), 0) << err_.str();
    EXPECT_NE(out_.str().find("\"presses\": 1"), std::string::npos) << out_.str();
}

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutput) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out_.str().find("--headless"), std::string::npos);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(Run({"--version"}), 0);
    // The version macro has to be a string literal, as it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(out_.str(), "kariera " KARIERA_TEST_VERSION "\n");
}

}  // namespace
}  // namespace app
