/*
 * Plays rewarded adverts in a real scene and checks both what the player sees and which events are
 * sent. The fixture loads the language files and makes them current, and Record() turns every
 * signal it connects into a name in one shared list, so an order of events can be compared as
 * plain text. Tests that show a video call Init, step one frame so that the availability event
 * goes out, start the show and let time pass with Play. Where Record() is called after that first
 * frame, "available" does not appear in the expected list.
 */
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/LocalAdvertService.h"
#include "services/Localization.h"
#include "support/Play.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using services::LocalAdvertOptions;
using services::LocalAdvertService;
using testsupport::Play;

// A real scene, the real language files and a log of every event the service sends, by name.
class LocalAdvertServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This switch is static and outlives the fixture, so TearDown has to turn it on again for
        // the tests that follow.
        engine::Log::SetStderrEnabled(false);
        texts.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang");
        useTexts.emplace(texts);
    }
    void TearDown() override {
        // Puts back the Localization that was current before the test while `texts` still exists.
        useTexts.reset();
        engine::Log::SetStderrEnabled(true);
    }

    // Only signals sent after this call are recorded, so its place among the calls of a test
    // decides what the expected list holds.
    void Record(LocalAdvertService& ads) {
        ads.opened.Connect([this] { events.push_back("opened"); });
        ads.closed.Connect([this] { events.push_back("closed"); });
        ads.availabilityChanged.Connect(
            [this](bool available) { events.push_back(available ? "available" : "unavailable"); });
        ads.started.Connect([this] { events.push_back("started"); });
        ads.ended.Connect([this] { events.push_back("ended"); });
        ads.rewarded.Connect([this](const services::AdvertPlacement&) { events.push_back("rewarded"); });
        // The code becomes part of the name, so "failed 1", "failed 2" and "failed 3" can be told
        // apart in the list.
        ads.showFailed.Connect(
            [this](const services::AdvertError& e) { events.push_back("failed " + std::to_string(e.code)); });
    }

    // A wrong path or an object without a Text gives a marker holding the path instead of a null
    // dereference, so the failed comparison says which label was missing.
    [[nodiscard]] std::string Label(const char* path) const {
        engine::GameObject* object = scene.Find(path);
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<no label " + std::string(path) + ">";
    }
    // An overlay that does not exist and one that is hidden, itself or through a parent, both
    // count as not shown.
    [[nodiscard]] bool OverlayShown() const {
        engine::GameObject* overlay = scene.Find("Advert/Overlay");
        return overlay != nullptr && overlay->activeInHierarchy();
    }
    void PressClose() {
        engine::GameObject* close = scene.Find("Advert/Overlay/Panel/ButtonClose");
        // A failed ASSERT leaves only this helper. The calling test goes on with the video still
        // open.
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->GetComponent<engine::Button>()->Press());
    }

    services::Localization texts;
    // Optional because it may only be installed once `texts` is loaded. Declared after `texts`, it
    // is also destroyed before it.
    std::optional<services::Localization::Override> useTexts;
    engine::LogCapture log;
    engine::Scene scene;
    // The handlers from Record() write here through `this`. Each service is a local of its test,
    // so it is gone before this list is destroyed.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LocalAdvertServiceTest, VideoPaysAtTheEndOfTheCountdownEvenWhileGameTimeIsStopped) {
    LocalAdvertService ads;  // 5 s by default
    Record(ads);
    ads.Init("a7k2r9e4");
    EXPECT_TRUE(events.empty()) << "events wait for the next frame";
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(events, Events{"available"});

    scene.SetTimeScale(0.0f);  // the countdown runs on real time
    // This object is the last child of the canvas until the show starts, so the check below passes
    // only if showing the advert puts it after everything already there.
    scene.CreateObject("WindowOpenedLater", &scene.canvas());
    ads.ShowRewardedVideo();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(scene.canvas().GetChild(scene.canvas().childCount() - 1)->name(), "Advert") << "drawn over everything";
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), "Reward in 5 s");
    EXPECT_EQ(Label("Advert/Overlay/Panel/Caption"), "Advert");
    EXPECT_EQ(Label("Advert/Overlay/Panel/ButtonClose/Label"), "Close");

    Play(scene, 0.5f);
    // Seconds left are rounded up: after 0.5 s the remaining 4.5 s still read as 5, and after 4.9
    // s the remaining 0.1 s reads as 1.
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), "Reward in 5 s");
    Play(scene, 4.4f);
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), "Reward in 1 s");
    EXPECT_EQ(events, (Events{"available", "opened", "started"}));
    Play(scene, 0.2f);
    // 5.1 s have now been played, past the 5 s countdown. The end is announced before the reward.
    EXPECT_EQ(events, (Events{"available", "opened", "started", "ended", "rewarded"}));
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), "Reward received!");
    EXPECT_TRUE(OverlayShown()) << "the player closes the ended video";

    PressClose();
    EXPECT_FALSE(OverlayShown());
    // The overlay is hidden at once, but "closed" is looked for only after another frame.
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(events.back(), "closed");
    // Longer than a whole countdown, so one that ran again after the close would show up as a
    // second "rewarded".
    Play(scene, 6.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded"), 1);
}

TEST_F(LocalAdvertServiceTest, TheCountdownIsWrittenAgainOnlyWhenItsSecondOrTheLanguageChanges) {
    LocalAdvertService ads;
    ads.Init("a7k2r9e4");
    scene.Step(1.0f / 60.0f);
    ads.ShowRewardedVideo();
    const auto* countdown = scene.Find("Advert/Overlay/Panel/Countdown")->GetComponent<engine::Text>();
    const auto* caption = scene.Find("Advert/Overlay/Panel/Caption")->GetComponent<engine::Text>();
    // The version stands for writes to the label: if it is unchanged after many frames, the text
    // was not set again in between.
    const std::uint64_t before = countdown->version();
    Play(scene, 0.9f);  // still the fifth second
    EXPECT_EQ(countdown->version(), before);
    // 1.1 s played in all leaves 3.9 s, which rounds up to 4.
    Play(scene, 0.2f);
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), "Reward in 4 s");

    // A change of language mid-video shows at once, in the same second.
    const std::string captionBefore = caption->text();
    texts.SetLanguage("ru");
    scene.Step(1.0f / 60.0f);
    // The expected text is built from the language file itself, so rewording the Russian text does
    // not break this check.
    EXPECT_EQ(Label("Advert/Overlay/Panel/Countdown"), services::FormatPattern(texts.Get("Advert.Countdown"), {"4"}));
    EXPECT_EQ(caption->text(), texts.Get("Advert.Title"));
    // Without this, a Russian title equal to the English one would let the check above pass with a
    // caption that was never rewritten.
    EXPECT_NE(caption->text(), captionBefore);
}

TEST_F(LocalAdvertServiceTest, ClosingEarlySendsOnlyClosed) {
    LocalAdvertService ads(LocalAdvertOptions{.countdownSeconds = 2.0f});
    ads.Init("a7k2r9e4");
    scene.Step(1.0f / 60.0f);
    Record(ads);
    ads.ShowRewardedVideo();
    Play(scene, 1.0f);
    PressClose();
    // By now 4 s have passed since the show began, well over its 2 s, so a countdown still running
    // behind the closed overlay would have added "ended" and "rewarded".
    Play(scene, 3.0f);
    EXPECT_EQ(events, (Events{"opened", "started", "closed"}));
    EXPECT_FALSE(ads.showing());

    ads.ShowRewardedVideo();  // a closed video leaves the service free for the next one
    Play(scene, 2.1f);
    EXPECT_EQ(events.back(), "rewarded");
}

TEST_F(LocalAdvertServiceTest, BackdropTakesEveryClickMeantForTheGame) {
    bool behindPressed = false;
    engine::GameObject* behind = scene.CreateObject("GameButton", &scene.canvas());
    behind->transform().Place({0.5f, 0.5f}, {540, 960}, {0, 0});
    behind->AddComponent<engine::Image>();
    behind->AddComponent<engine::Button>()->onClick.AddListener([&] { behindPressed = true; });

    LocalAdvertService ads;
    ads.Init("a7k2r9e4");
    scene.Step(1.0f / 60.0f);
    ads.ShowRewardedVideo();
    scene.Step(1.0f / 60.0f);

    engine::EventSystem input(scene);
    const engine::Vector2 corner{20.0f, 20.0f};  // outside the panel
    // The next line dereferences the result, so the test has to stop here if nothing is hit.
    ASSERT_NE(input.Raycast(corner), nullptr);
    EXPECT_EQ(input.Raycast(corner)->gameObject().name(), "Backdrop");
    // Down and up at the same point make a complete click, which must end at the backdrop.
    input.PointerDown(corner);
    input.PointerUp(corner);
    EXPECT_FALSE(behindPressed);
}

TEST_F(LocalAdvertServiceTest, ShowsThatCannotHappenSendOnlyShowFailed) {
    struct Case {
        const char* name;
        LocalAdvertOptions options;
        bool init;
        Events expected;
    };
    // Code 1 covers both a show before Init and an unsupported SDK, code 2 a show that is set to
    // fail. With `unsupported`, Init sends no availability event at all, not even "unavailable".
    const std::vector<Case> cases{
        {"before Init", {}, false, {"failed 1"}},
        {"every show fails", {.failEveryShow = true}, true, {"unavailable", "failed 2"}},
        {"unsupported SDK", {.unsupported = true}, true, {"failed 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        LocalAdvertService ads(c.options);
        Record(ads);
        if (c.init) ads.Init("a7k2r9e4");
        // Called with no frame after Init, so "unavailable" is still waiting when the show fails,
        // and the two must come out in that order.
        ads.ShowRewardedVideo();
        EXPECT_FALSE(OverlayShown());
        // Longer than the default 5 s countdown, so a show that went on without an overlay would
        // betray itself by "ended" or "rewarded".
        Play(scene, 6.0f);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(ads.Supported(), !c.options.unsupported);
    }
}

TEST_F(LocalAdvertServiceTest, SecondShowWhileOneIsOnScreenFailsAndTheFirstGoesOn) {
    LocalAdvertService ads(LocalAdvertOptions{.countdownSeconds = 1.0f});
    ads.Init("a7k2r9e4");
    scene.Step(1.0f / 60.0f);
    Record(ads);
    ads.ShowRewardedVideo();
    ads.ShowRewardedVideo();
    Play(scene, 1.1f);
    // The refused second show adds its failure after the first one's "started" and neither
    // restarts nor stops the countdown: the reward still comes within 1.1 s of a 1 s video.
    EXPECT_EQ(events, (Events{"opened", "started", "failed 3", "ended", "rewarded"}));
}

TEST_F(LocalAdvertServiceTest, WrongKeyLengthIsLoggedAndOutOfRangeCountdownsAreBounded) {
    LocalAdvertService ads(LocalAdvertOptions{.countdownSeconds = -3.0f});
    // The options are bounded when the service is built, before Init: -3 becomes 0, and 1e30 below
    // becomes 3600.
    EXPECT_EQ(ads.options().countdownSeconds, 0.0f);
    ads.Init("short");
    // "short" has five characters. The wrong length is reported once, as a warning and not as an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "8 characters"), 1);
    EXPECT_EQ(LocalAdvertService(LocalAdvertOptions{.countdownSeconds = 1e30f}).options().countdownSeconds, 3600.0f);
}

}  // namespace
