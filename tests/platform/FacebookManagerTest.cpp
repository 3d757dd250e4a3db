#include "platform/FacebookManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "services/AnalyticsService.h"
#include "services/LocalAnalyticsService.h"
#include "support/Play.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using kariera::FacebookManager;
using testsupport::Play;

TEST(FacebookManagerSessionText, FollowsTheDaysHoursMinutesSecondsTicksForm) {
    struct Case {
        std::chrono::nanoseconds running;
        const char* text;
    };
    // The fraction has seven digits, in ticks of 100 ns, and is left out when zero: 59250 ms is 59
    // s and 2500000 ticks. Days appear only when there are some, so 25 h gives 1.01:00:00. The
    // smallest nanosecond count has no positive counterpart in its type, so it cannot simply be
    // negated before formatting.
    const std::vector<Case> cases{
        {59250ms, "00:00:59.2500000"},
        {1h + 2min + 3500ms, "01:02:03.5000000"},
        {25h, "1.01:00:00"},
        {0ns, "00:00:00"},
        {99ns, "00:00:00"},  // below one tick of 100 ns
        {-1500ms, "-00:00:01.5000000"},
        {24h * 10 + 100ns, "10.00:00:00.0000001"},
        {std::chrono::nanoseconds::min(), "-106751.23:47:16.8547758"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FacebookManager::FormatSession(c.running), c.text) << c.running.count() << " ns";
    }
}

// The facade in a real scene, with the local analytics SDK writing to a temporary file and a clock
// the test moves by hand.
class FacebookManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // Must come before Create, so that the facade finds the local service and not another one.
        useAnalytics.emplace(analytics);
    }
    void TearDown() override {
        useAnalytics.reset();
        engine::Log::SetStderrEnabled(true);
    }

    FacebookManager* Create() {
        // The lambda reads the member at each call, so moving it later in a test changes what the
        // facade sees. The close delay is set to zero to keep each Quit from holding up the suite.
        auto* manager = scene.CreateObject("Analytics")->AddComponent<FacebookManager>([this] { return now; });
        manager->closeDelay = 0ms;
        return manager;
    }
    [[nodiscard]] std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> lines;
        // The file is read afresh on each call. If it does not exist yet, the loop ends at once
        // and the list is empty; a line that is not valid JSON throws and fails the test.
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    [[nodiscard]] std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e.at("name").get<std::string>());
        return names;
    }

    // Declared first because the service's path is built from it, and so destroyed last, after the
    // service that writes into it.
    testsupport::TempDir dir{"kariera-platform"};
    services::LocalAnalyticsService analytics{dir / "analytics.jsonl"};
    std::optional<services::AnalyticsService::Override> useAnalytics;
    std::chrono::steady_clock::time_point now{};
    engine::LogCapture log;
    engine::Scene scene;
};

using Names = std::vector<std::string>;

TEST_F(FacebookManagerTest, RunEventThreeSecondsAfterStartOnceThenCloseWithTheRunningTime) {
    FacebookManager* manager = Create();
    EXPECT_TRUE(analytics.IsInitialized());
    EXPECT_EQ(analytics.activations(), 1) << "activated from the init callback";
    // Only the session clock moves here; Play does not touch it. The run event still needs 3 s of
    // scene time, which lies between 2.9 s and 3.1 s.
    now += 2s;  // the running time counts from construction, not from the start step
    Play(scene, 2.9f);
    EXPECT_TRUE(Sent().empty());
    Play(scene, 0.2f);
    EXPECT_EQ(Sent(), Names{"App Run"});
    manager->TestStart();
    manager->OnGameRun();
    EXPECT_EQ(Sent(), Names{"App Run"}) << "sent once per run";

    // Together with the 2 s above this makes 59.25 s, the session text expected below.
    now += 57250ms;
    scene.Quit();
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].at("name"), "App Close");
    EXPECT_EQ(events[1].at("parameters"), (nlohmann::json{{"session", "00:00:59.2500000"}}));
    EXPECT_FALSE(events[0].contains("value"));
    EXPECT_TRUE(events[0].at("parameters").empty());
}

// At 2.5 s the run event is still waiting, and quitting drops it instead of sending it early.
TEST_F(FacebookManagerTest, QuitWithinThreeSecondsSendsOnlyTheCloseEvent) {
    Create();
    Play(scene, 2.5f);
    scene.Quit();
    EXPECT_EQ(Sent(), Names{"App Close"});
}

TEST_F(FacebookManagerTest, QuitHoldsTheMainThreadForTheCloseDelay) {
    FacebookManager* manager = Create();
    manager->closeDelay = 50ms;
    // Measured with the real steady clock, because the wait is real and the fixture's clock stands
    // still.
    const auto before = std::chrono::steady_clock::now();
    scene.Quit();
    EXPECT_GE(std::chrono::steady_clock::now() - before, 50ms);
    EXPECT_EQ(Sent(), Names{"App Close"});
}

TEST_F(FacebookManagerTest, GameTimeStopsWhileTheSdkCoversTheGame) {
    Create();
    analytics.SetGameShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Well over the 3 s wait, but at time scale 0 none of it counts. The full wait is still due
    // after the game is shown again, hence the 3.1 s below.
    Play(scene, 5.0f);
    EXPECT_TRUE(Sent().empty()) << "the run event waits on game time";
    analytics.SetGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Play(scene, 3.1f);
    EXPECT_EQ(Sent(), Names{"App Run"});
}

TEST_F(FacebookManagerTest, AlreadyRunningSdkIsOnlyActivated) {
    // Initialised with empty callbacks, so the one activation has to come from the facade finding
    // the service ready.
    analytics.Init({}, {});
    Create();
    EXPECT_EQ(analytics.activations(), 1);
}

// An analytics SDK whose initialisation fails (the real SDK's failure, which the local one never has).
class FailingAnalytics final : public services::AnalyticsService {
public:
    [[nodiscard]] bool IsInitialized() const noexcept override { return false; }
    void Init(InitCallback onInitialized, HideCallback) override {
        // The callback is called although the service stays uninitialised, so the facade has to
        // ask IsInitialized and cannot take the call as success.
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<double>, const Parameters&) override {
        names.emplace_back(name);
    }
    int activations = 0;
    std::vector<std::string> names;
};

TEST_F(FacebookManagerTest, FailedInitialisationIsOnlyLoggedAndEventsStillGoToTheSdk) {
    FailingAnalytics failing;
    // Takes over from the fixture's override until the test ends; the service is declared first so
    // that it outlives it.
    const services::AnalyticsService::Override useFailing(failing);
    FacebookManager* manager = Create();
    EXPECT_EQ(failing.activations, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "аналитики"), 1);
    manager->OnFightStart();
    scene.Quit();
    EXPECT_EQ(failing.names, (Names{"Fight Start", "App Close"}));
}

}  // namespace
