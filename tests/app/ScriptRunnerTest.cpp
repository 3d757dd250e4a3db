/*
 * Runs short scripts against the demo scene and checks both what they change and how each refusal
 * is worded. The fixture's Run parses the text, passes the commands to one ScriptRunner and turns
 * the outcome into a string: empty when all went well, "N: why" when line N failed while running,
 * "parse N: why" when nothing ran at all. Scene and runner live as long as the test, so each Run
 * continues where the last one stopped, while its line numbers start again at 1. Dumps collect in
 * out_ until TakeOutput fetches them; State asks the demo directly.
 */
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "services/LifeHistory.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"
#include "support/DemoScene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace app {
namespace {

// Records, every frame, whether the primary pointer is held.
class PointerProbe final : public engine::Component {
public:
    // One entry per Update, the oldest first, so a position in the list stands for a frame.
    std::vector<bool> held;

protected:
    void Update() override { held.push_back(engine::Input::GetMouseButton(0)); }
};

// The real demo scene with the real language files and an in-memory store.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // The languages are loaded before the scene is built, so texts can be looked up during the
    // build. The runner comes last because it is constructed from the hooks that the build
    // returns.
    ScriptRunnerTest() {
        localization_.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets" / "lang");
        hooks_ = testsupport::BuildDemoScene(scene_);
        runner_ = std::make_unique<ScriptRunner>(scene_, *hooks_, out_,
                                                 ScriptRunner::Settings{KARIERA_BINARY_DIR, KARIERA_SOURCE_DIR});
    }
    // The runner goes before the hooks it was built with, and the hooks before the scene. Both go
    // while the store and language overrides are still in place.
    ~ScriptRunnerTest() override {
        runner_.reset();
        hooks_.reset();
    }

    // Runs a script; the failure as "LINE: why", or "" when every line ran.
    std::string Run(std::string_view script) {
        const ParsedScript parsed = ScriptParser::Parse(script);
        // The prefix tells a script that was refused before any command ran from one that stopped
        // half-way with its earlier lines already done.
        if (parsed.error) return "parse " + std::to_string(parsed.error->line) + ": " + parsed.error->why;
        if (auto failure = runner_->RunAll(parsed.commands)) {
            return std::to_string(failure->line) + ": " + failure->why;
        }
        return {};
    }
    // Reads the state without a dump command, so it adds nothing to out_ and can be used between
    // dumps.
    nlohmann::json State() const { return hooks_->DumpState(); }
    // Emptying the stream lets the next check see only what was printed since.
    std::string TakeOutput() {
        std::string text = out_.str();
        out_.str({});
        return text;
    }

    // The declaration order matters. The language and the store come before the overrides that
    // refer to them, and the scene comes after the overrides, so it is built and destroyed while
    // they are in force.
    services::Localization localization_;
    services::SettingsStore store_;
    const services::Localization::Override useLocalization_{localization_};
    const services::SettingsStore::Override useStore_{store_};
    engine::Scene scene_;
    std::unique_ptr<scene::SceneHooks> hooks_;
    std::ostringstream out_;
    std::unique_ptr<ScriptRunner> runner_;
};

TEST_F(ScriptRunnerTest, PressTypeAndSetChangeTheDemo) {
    EXPECT_EQ(Run("frames 1\npress Demo/ButtonPress\npress Demo/ButtonPress\ntype Demo/Input 1x2-3\nframes 1"), "");
    EXPECT_EQ(State()["presses"], 2);
    EXPECT_EQ(State()["input"], "123");  // the integer filter drops what is not a digit or a leading '-'
    EXPECT_EQ(scene_.Find("Demo/Counter")->GetComponent<engine::Text>()->text(), "Presses: 2");
    EXPECT_EQ(scene_.Find("Demo/Amount")->GetComponent<engine::Text>()->text(), "123 M");

    // The lowest 32-bit value is still accepted and shown. The next check goes one past the
    // highest.
    EXPECT_EQ(Run("type Demo/Input -7\nset presses -2147483648"), "");
    EXPECT_EQ(State()["input"], "-7");  // typing replaces what was there
    EXPECT_EQ(scene_.Find("Demo/Counter")->GetComponent<engine::Text>()->text(), "Presses: -2147483648");
    // The parser lets this value through, as it allows 64 bits. Only the runner knows that presses
    // is narrower, so the failure has no "parse" prefix.
    EXPECT_EQ(Run("set presses 2147483648"), "1: value 2147483648 does not fit 'presses' (a 32-bit number)");
    EXPECT_EQ(Run("set lives 3"), "1: unknown state name 'lives'");
}

TEST_F(ScriptRunnerTest, TypingEndsTheEditOnce) {
    auto* field = scene_.Find("Demo/Input")->GetComponent<engine::InputField>();
    std::vector<std::string> ended;
    // Every end of an edit is recorded. If each typed character ended one, the list would hold "4"
    // and "42" instead of the single "42".
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    EXPECT_EQ(Run("type Demo/Input 42"), "");
    EXPECT_EQ(ended, std::vector<std::string>{"42"});
}

TEST_F(ScriptRunnerTest, DumpsScreenStateAndTree) {
    EXPECT_EQ(Run("frames 1\npress Demo/ButtonPress\ndump screen\ndump state"), "");
    // Both dumps go to one stream in the order of their lines. An empty text leaves its path and a
    // colon with no blank after it. The language button shows the language it would switch to, so
    // it reads Русский while the state says en.
    EXPECT_EQ(TakeOutput(),
              "Demo/Title: Kariera\n"
              "Demo/Counter: Presses: 1\n"
              "Demo/ButtonPress/Label: Press me\n"
              "Demo/Input/Text:\n"
              "Demo/Input/Placeholder: Type a number\n"
              "Demo/Amount:\n"
              "Demo/ButtonPopup/Label: Show message\n"
              "Demo/ButtonLanguage/Label: Русский\n"
              "{\n"
              "  \"input\": \"\",\n"
              "  \"language\": \"en\",\n"
              "  \"popups\": 0,\n"
              "  \"presses\": 1\n"
              "}\n");

    // A hidden object stays in the tree dump and is marked [off] there.
    scene_.Find("Demo/Title")->SetActive(false);
    EXPECT_EQ(Run("dump tree"), "");
    const std::string tree = TakeOutput();
    // Each level is indented by two blanks, and the component names follow the state in brackets.
    EXPECT_NE(tree.find("Canvas [on]\n  Demo [on]\n    Background [on] Image\n    Title [off] Text\n"),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find("    ButtonPress [on] Image Button\n      Label [on] Text\n"), std::string::npos) << tree;
}

TEST_F(ScriptRunnerTest, KeysMoveAFocusThatTheTreeDumpMarks) {
    EXPECT_EQ(Run("frames 1\ndump tree"), "");
    EXPECT_EQ(TakeOutput().find("[focus]"), std::string::npos);  // nothing focused before a key moves it

    // The first Tab lands on ButtonPress. Enter and Space each press the focused button, which
    // gives the two presses checked next.
    EXPECT_EQ(Run("key Tab\nkey Enter\nkey Space\ndump tree"), "");
    EXPECT_EQ(State()["presses"], 2);
    std::string tree = TakeOutput();
    EXPECT_NE(tree.find("    ButtonPress [on] [focus] Image Button\n"), std::string::npos) << tree;

    // The input field is the next stop, then the popup button; the popup opened with Enter takes the
    // focus away from the window behind it, and Tab finds its OK button.
    EXPECT_EQ(Run("key Tab\ndump tree"), "");
    EXPECT_NE(TakeOutput().find("    Input [on] [focus]"), std::string::npos);
    EXPECT_EQ(Run("key Tab\nkey Enter\nframes 1\ndump tree"), "");
    EXPECT_EQ(State()["popups"], 1);
    tree = TakeOutput();
    EXPECT_EQ(tree.find("[focus]"), std::string::npos) << tree;
    // Space presses the focused OK button and the extra frame lets the popup go.
    EXPECT_EQ(Run("key Tab\ndump tree\nkey Space\nframes 1"), "");
    EXPECT_NE(TakeOutput().find("ButtonOk [on] [focus]"), std::string::npos);
    EXPECT_EQ(State()["popups"], 0);
    // Still 2: the keys sent while the popup was open did not reach the button behind it.
    EXPECT_EQ(State()["presses"], 2);
}

TEST_F(ScriptRunnerTest, PopupBlocksTheWindowUntilItsOkButton) {
    EXPECT_EQ(Run("frames 1\npress Demo/ButtonPopup\nframes 1"), "");
    EXPECT_EQ(State()["popups"], 1);
    // The refusal names the object in the way, and that depends on where the target lies: this
    // button is under the backdrop, the other two targets are under the panel.
    EXPECT_EQ(Run("press Demo/ButtonLanguage"), "1: 'Demo/ButtonLanguage' is covered by 'Popups/Popup/Backdrop'");
    EXPECT_EQ(Run("press Demo/ButtonPress"), "1: 'Demo/ButtonPress' is covered by 'Popups/Popup/Panel'");
    EXPECT_EQ(Run("type Demo/Input 5"), "1: 'Demo/Input' is covered by 'Popups/Popup/Panel'");
    // A refused press must leave the state alone, not just report a failure.
    EXPECT_EQ(State()["presses"], 0);

    EXPECT_EQ(Run("press Popups/Popup/ButtonOk"), "");
    EXPECT_EQ(State()["popups"], 0);  // destroyed at the end of this frame: no longer counted
    EXPECT_EQ(Run("frames 1"), "");
    // The popup left the count at once but leaves the scene only with the frame that follows. From
    // then on its path leads nowhere, which gives the refusal in the next check.
    EXPECT_EQ(scene_.Find("Popups/Popup"), nullptr);
    EXPECT_EQ(Run("press Popups/Popup/ButtonOk"), "1: no such object 'Popups/Popup/ButtonOk'");
    EXPECT_EQ(Run("press Demo/ButtonPress"), "");
    EXPECT_EQ(State()["presses"], 1);
}

TEST_F(ScriptRunnerTest, StackedPopupsOfOneNameResolveToTheTopOne) {
    // Two copies of one popup template share the name "Popup"; the later one lies on top, and it is
    // the one a player (and so the script) presses.
    auto* open = scene_.Find("Demo/ButtonPopup")->GetComponent<engine::Button>();
    // Pressed through the component, not by a script line: once the first popup is open the button
    // is covered, and the runner would refuse the second press.
    ASSERT_TRUE(open->Press());
    ASSERT_TRUE(open->Press());
    EXPECT_EQ(Run("frames 1"), "");
    EXPECT_EQ(State()["popups"], 2);
    // The second child is the later copy and so the one on top. The pointer is taken before the
    // press because both copies answer to the same path.
    engine::GameObject* top = scene_.Find("Popups")->GetChild(1);
    EXPECT_EQ(Run("press Popups/Popup/ButtonOk"), "");
    // The press only marks the popup for destruction, so the pointer is still valid until a frame
    // has run.
    EXPECT_TRUE(top->destroyPending());
    // With the top copy gone after one frame, the same path finds the remaining one.
    EXPECT_EQ(Run("frames 1\npress Popups/Popup/ButtonOk\nframes 1"), "");
    EXPECT_EQ(State()["popups"], 0);
}

TEST_F(ScriptRunnerTest, LanguageButtonRefreshesEveryLabelAndOpenPopups) {
    EXPECT_EQ(Run("frames 1\npress Demo/ButtonPress\npress Demo/ButtonPopup\nframes 1"), "");
    // The popup covers the language button; switch by code as the button would.
    localization_.SetLanguage("ru");
    // No frame runs between the switch and these checks, so the labels, including the one in the
    // open popup, must change during SetLanguage itself.
    EXPECT_EQ(State()["language"], "ru");
    EXPECT_EQ(scene_.Find("Demo/Counter")->GetComponent<engine::Text>()->text(), "Нажатий: 1");
    EXPECT_EQ(scene_.Find("Popups/Popup/Label")->GetComponent<engine::Text>()->text(), "Привет! Это окно сообщения.");
    // The frame between the two presses removes the popup, which would otherwise still cover the
    // language button.
    EXPECT_EQ(Run("press Popups/Popup/ButtonOk\nframes 1\npress Demo/ButtonLanguage"), "");
    EXPECT_EQ(State()["language"], "en");
    EXPECT_EQ(scene_.Find("Demo/ButtonLanguage/Label")->GetComponent<engine::Text>()->text(), "Русский");
}

TEST_F(ScriptRunnerTest, EachRefusalNamesItsLine) {
    // An object with a toggle, added for this test and placed directly under the canvas, so that
    // toggle and press can be tried on it.
    engine::GameObject* extra = scene_.CreateObject("Extra", &scene_.canvas());
    extra->transform().Place({0.5f, 0.0f}, {100, 40}, {-200, 150});
    extra->AddComponent<engine::Image>();
    auto* toggle = extra->AddComponent<engine::Toggle>();
    scene_.Find("Demo/ButtonPress")->GetComponent<engine::Button>()->SetInteractable(false);
    // Hiding the button hides its label too, which gives the table a target that is hidden only
    // through its parent.
    scene_.Find("Demo/ButtonPopup")->SetActive(false);

    struct Case {
        const char* script;
        const char* failure;
    };
    const Case table[] = {
        {"frames 1\n\npress Demo/Nope", "3: no such object 'Demo/Nope'"},
        {"press Demo/ButtonPopup", "1: 'Demo/ButtonPopup' is hidden"},
        {"press Demo/ButtonPopup/Label", "1: 'Demo/ButtonPopup/Label' is hidden"},
        {"press Demo/ButtonPress", "1: 'Demo/ButtonPress' is not interactable"},
        {"press Demo/Title", "1: 'Demo/Title' is not a button or toggle"},
        {"toggle Demo/Title on", "1: 'Demo/Title' is not a toggle"},
        {"type Demo/ButtonLanguage 3", "1: 'Demo/ButtonLanguage' is not an input field"},
        {"# set up\nset presses x", "parse 2: 'x' is not a number"},
        {"frames 1\nwalk", "parse 2: unknown command 'walk'"},
        {"set popups 2", "1: 'popups' counts the open popups and cannot be set"},
    };
    for (const Case& row : table) EXPECT_EQ(Run(row.script), row.failure) << row.script;

    // The command sets a state and does not flip it: saying on twice leaves the toggle on and is
    // not an error.
    EXPECT_EQ(Run("toggle Extra on\ntoggle Extra on"), "");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(Run("press Extra"), "");  // a press flips a toggle
    EXPECT_FALSE(toggle->isOn());
    toggle->SetInteractable(false);
    // The toggle is off at this point, so the line asks for a real change and is refused for being
    // disabled.
    EXPECT_EQ(Run("toggle Extra on"), "1: 'Extra' is not interactable");
}

TEST_F(ScriptRunnerTest, ScreenshotThatCannotBeWrittenFailsItsLine) {
    // /dev/null is not a folder, so nothing can be created below it, whatever the rights of the
    // user.
    const std::string failure = Run("frames 1\nscreenshot /dev/null/shot.png");
    // Only the start is compared, because the reason after it can differ between builds and
    // systems.
    EXPECT_EQ(failure.rfind("2: screenshot '/dev/null/shot.png' failed: ", 0), 0u) << failure;
}

TEST_F(ScriptRunnerTest, HistoryIsDumpedAsJsonAndExportedWholeOrNotAtAll) {
    // Writes into the fixture's store, the same one the override makes current, so the dump
    // command finds these years.
    services::LifeHistory history(store_);
    // One year with an event and one without, and a negative amount of cash, so that the dump and
    // the export meet an empty list and a minus sign.
    const std::vector<services::YearRecord> records{
        {2030, 30, 0, 500, 0, 0, 500, 900, -400, {{"business_bought", "", 1, 0, 5000}}},
        {2031, 31, 1, -20, 100, 3000, 4500, 0, -10, {}},
    };
    for (const auto& r : records) ASSERT_TRUE(history.Append(r));

    EXPECT_EQ(Run("dump history"), "");
    const nlohmann::json dumped = nlohmann::json::parse(TakeOutput());
    ASSERT_EQ(dumped.size(), 2u);
    EXPECT_EQ(dumped[1]["cash"], -20);
    EXPECT_EQ(dumped[1]["credit"], 3000);

    const testsupport::TempDir dir("kariera-export");
    const std::filesystem::path file = dir.path() / "life.csv";
    EXPECT_EQ(Run("export history " + file.string()), "");
    // Opened in binary so that the bytes are compared exactly as they were written.
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ostringstream expected;
    // The expected text comes from the same WriteCsv. The test therefore holds that the export
    // writes all of it and nothing else, not what the format looks like.
    services::LifeHistory::WriteCsv(records, expected);
    EXPECT_EQ(written, expected.str());

    // A target that cannot be written fails its line and leaves no part of a file behind.
    const std::filesystem::path missing = dir.path() / "no-such-folder" / "life.csv";
    const std::string failure = Run("frames 1\nexport history " + missing.string());
    EXPECT_EQ(failure.rfind("2: export '" + missing.string() + "' failed: ", 0), 0u) << failure;
    const std::filesystem::path blocked = dir.path() / "folder.csv";
    // A folder stands where the file should go. The export must fail, and the .part name next to
    // the target must not exist afterwards.
    std::filesystem::create_directory(blocked);
    EXPECT_NE(Run("export history " + blocked.string()), "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "folder.csv.part"));
}

TEST_F(ScriptRunnerTest, HistoryWithBytesThatAreNotUtf8IsDumpedWithThemReplaced) {
    // Another program, or a damaged disk, may leave such a text in the events table.
    services::LifeHistory history(store_);
    // The bytes ff and fe never occur in UTF-8, and nlohmann::json throws on such a string when it
    // is dumped with default settings. A strict dump would thus fail on one damaged text.
    ASSERT_TRUE(history.Append({2030, 30, 0, 500, 0, 0, 500, 900, -400, {{"misfortune", "Bad\xff\xfeKey", -1, 0, 7}}}));

    EXPECT_EQ(Run("dump history"), "");
    const nlohmann::json dumped = nlohmann::json::parse(TakeOutput());
    ASSERT_EQ(dumped.size(), 1u);
    // Each bad byte becomes one replacement character, so two stand between the readable parts.
    // The other fields of the event come through unchanged.
    EXPECT_EQ(dumped[0]["events"][0]["detail"], "Bad\uFFFD\uFFFDKey");
    EXPECT_EQ(dumped[0]["events"][0]["amount"], 7);
}

// Only a regular file is replaced, or a new one made; anything else is refused and left as it is.
// A link to a regular file is written through, as an editor saves through it: the player's own
// arrangement (an export linked into a synced folder) keeps working, and the link stays a link.
TEST_F(ScriptRunnerTest, ExportAndScreenshotWriteOnlyRegularFiles) {
    namespace fs = std::filesystem;
    const testsupport::TempDir dir("kariera-targets");
    // A device node of our own (/dev/full's numbers) where one can be made; else /dev/full itself,
    // which a user who cannot make nodes cannot replace either.
    const fs::path node = dir.path() / "full";
    const fs::path device = ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? node : fs::path("/dev/full");
    const fs::path fifo = dir.path() / "fifo";
    // Opening a FIFO for writing normally waits for a reader. A runner that opened its target
    // before looking at the type would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);
    const fs::path linkToDevice = dir.path() / "to-device";
    // A link is judged by what it leads to, so this one must be refused like the device itself.
    fs::create_symlink(device, linkToDevice);
    const fs::path regular = dir.path() / "regular";
    std::ofstream(regular) << "old";
    const fs::path linked = dir.path() / "linked";
    // Old contents let the test see that a write through the link replaces the bytes of the file
    // behind it.
    std::ofstream(linked) << "old";
    const fs::path linkToRegular = dir.path() / "to-regular";
    fs::create_symlink(linked, linkToRegular);

    struct Case {
        fs::path target;
        const char* refusal;  // nullptr: written
        fs::path written;     // the regular file that then holds the bytes
    };
    // For the link to a regular file, the bytes are looked for in the file it leads to. The last
    // row names a path that does not exist before the first verb runs.
    const Case table[] = {
        {device, "a device", {}},
        {fifo, "a FIFO", {}},
        {folder, "a directory", {}},
        {linkToDevice, "a device", {}},
        {linkToRegular, nullptr, linked},
        {regular, nullptr, regular},
        {dir.path() / "new", nullptr, dir.path() / "new"},
    };
    // A build without the window takes no screenshot at all, which another test holds.
    const std::vector<std::string> verbs =
        KARIERA_TEST_HAS_WINDOW ? std::vector<std::string>{"export", "screenshot"} : std::vector<std::string>{"export"};
    // Both verbs use the same target in turn, so a screenshot overwrites the export just written,
    // and the "new" path is an existing regular file by then.
    for (const Case& row : table) {
        for (const std::string& verb : verbs) {
            const std::string line = (verb == "export" ? "export history " : "screenshot ") + row.target.string();
            // symlink_status does not follow links, so for a link this is the type of the link
            // itself. A link swapped for a file would be noticed.
            const fs::file_type before = fs::symlink_status(row.target).type();
            const std::string failure = Run("frames 1\n" + line);
            if (row.refusal) {
                // The path appears twice, once as the script gave it and once in the reason.
                EXPECT_EQ(failure, "2: " + verb + " '" + row.target.string() + "' failed: " + row.target.string() +
                                       " is " + row.refusal + ", not a regular file")
                    << line;
                EXPECT_EQ(fs::symlink_status(row.target).type(), before) << line << " left it as it was";
            } else {
                EXPECT_EQ(failure, "") << line;
                std::ifstream in(row.written, std::ios::binary);
                std::string got(4, '\0');
                in.read(got.data(), 4);
                // Four bytes are enough to tell the outputs apart: the CSV header starts with
                // "year" and a PNG file with its signature. They also show that "old" is gone.
                EXPECT_EQ(got, verb == "export" ? "year" : "\x89PNG") << line;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(row.written))) << line;
            }
            fs::path part = row.target;
            // The status is taken without following links, so even a dangling link of that name
            // would count as something left behind.
            EXPECT_FALSE(fs::exists(fs::symlink_status(part += ".part"))) << line;
        }
    }
    EXPECT_TRUE(fs::is_symlink(linkToRegular)) << "the link stays a link";
}

TEST_F(ScriptRunnerTest, RunStopsAtTheFailingLine) {
    EXPECT_EQ(Run("press Demo/ButtonPress\npress Demo/Missing\npress Demo/ButtonPress"),
              "2: no such object 'Demo/Missing'");
    // The first press ran and stays done. The third line, equally valid, was not reached.
    EXPECT_EQ(State()["presses"], 1);
}

TEST_F(ScriptRunnerTest, FramesAndWaitStepSixtiethsOfUnscaledTime) {
    // With game time stopped, frames and waits can advance only if they go by unscaled time.
    scene_.SetTimeScale(0.0f);
    EXPECT_EQ(Run("frames 3"), "");
    EXPECT_EQ(scene_.clock().frameCount, 3u);
    EXPECT_EQ(Run("wait 0.5"), "");
    // Half a second is 30 frames at 60 per second, on top of the 3 already run.
    EXPECT_EQ(scene_.clock().frameCount, 33u);
    // A sixtieth has no exact binary form, so the sum of the steps is compared with a tolerance.
    // The game time below is exactly zero, as nothing was added to it.
    EXPECT_NEAR(scene_.clock().unscaledTime, 33.0 / 60.0, 1e-5);
    EXPECT_EQ(scene_.clock().time, 0.0);  // game time stood still
}

TEST_F(ScriptRunnerTest, TouchHoldsThePointerForOneFrame) {
    auto* probe = scene_.CreateObject("Probe")->AddComponent<PointerProbe>();
    EXPECT_EQ(Run("frames 2\ntouch\nframes 2"), "");
    // Guards the iterator arithmetic that follows: end() - 4 needs at least four entries.
    ASSERT_GE(probe->held.size(), 4u);
    const std::vector<bool> last4(probe->held.end() - 4, probe->held.end());
    // Read from the end: two frames after the touch, the frame of the touch itself, and the last
    // one before it. The touch thus runs one frame of its own and the pointer is up again in the
    // next.
    EXPECT_EQ(last4, (std::vector<bool>{false, true, false, false}));
}

TEST_F(ScriptRunnerTest, SeedMakesDrawsRepeat) {
    EXPECT_EQ(Run("seed 7"), "");
    // The wide range makes it very unlikely that two draws agree by chance if the second seed had
    // no effect.
    const int first = engine::Random::Range(0, 1000000);
    EXPECT_EQ(Run("seed 7"), "");
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}

}  // namespace
}  // namespace app
