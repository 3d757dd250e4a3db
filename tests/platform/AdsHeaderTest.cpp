/*
 * Drives the advert facade through a scene while a local service plays the part of the advert SDK.
 * The service is installed as an override before the facade is created, and the facade initialises
 * it in its start step, so most tests run a few frames first. Requests then go from the facade to
 * the service, and results come back as events that reach the stored callbacks while scene time is
 * played. Tests count callback calls and warnings to see which path was taken.
 */
#include "platform/AdsHeader.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/AdvertService.h"
#include "services/LocalAdvertService.h"
#include "support/Play.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using kariera::AdsHeader;
using services::LocalAdvertOptions;
using services::LocalAdvertService;
using testsupport::Play;

constexpr const char* kWarning = "Ads> Не удалось проинициализировать провайдера источника рекламы";

// The facade in a real scene, talking to the local advert service with a 1 s video.
class AdsHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        Use(LocalAdvertOptions{.countdownSeconds = 1.0f});
    }
    void TearDown() override {
        useAds.reset();
        engine::Log::SetStderrEnabled(true);
    }

    // A fresh service and a fresh facade (not started yet).
    void Use(LocalAdvertOptions options) {
        // The order matters: the old facade is destroyed and a frame stepped while its service
        // still exists, and the override is dropped before the service it refers to is replaced.
        // The new facade comes last, so it finds the new service. On the first call from SetUp
        // there is no facade to destroy.
        if (header != nullptr) engine::Destroy(&header->gameObject());
        scene.Step(1.0f / 60.0f);
        useAds.reset();
        ads = std::make_unique<LocalAdvertService>(options);
        useAds.emplace(*ads);
        header = scene.CreateObject("Ads")->AddComponent<AdsHeader>();
    }
    void StartFacade() { Play(scene, 0.05f); }

    // Counts the calls of each callback.
    struct Counter {
        int calls = 0;
        // The callback holds a pointer to this counter, so the counter must stay in place for as
        // long as the facade may call it.
        AdsHeader::Callback Make() {
            return [this] { ++calls; };
        }
    };

    engine::LogCapture log;
    engine::Scene scene;
    // Declared before the override, so that it is destroyed after it.
    std::unique_ptr<LocalAdvertService> ads;
    std::optional<services::AdvertService::Override> useAds;
    // Not owned: the component belongs to the object in the scene, and Use replaces the pointer.
    AdsHeader* header = nullptr;
};

TEST_F(AdsHeaderTest, StartStepInitialisesTheSdkAndRecordsAvailability) {
    EXPECT_EQ(AdsHeader::Instance(), header);
    EXPECT_FALSE(header->IsInited);
    StartFacade();
    EXPECT_TRUE(header->IsInited);
    EXPECT_TRUE(ads->initialised());
    EXPECT_TRUE(header->ready_rewarded);
    EXPECT_EQ(header->appKey.size(), 8u);
}

// No start step has run, so the request ends inside the call. Two more seconds, twice the length
// of the video, show that nothing arrives later.
TEST_F(AdsHeaderTest, RequestBeforeInitialisationWarnsAndCancelsAtOnce) {
    Counter ok, cancel;
    header->ShowRewarded(ok.Make(), cancel.Make());
    EXPECT_EQ(cancel.calls, 1);
    EXPECT_EQ(ok.calls, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 1);
    EXPECT_FALSE(ads->showing());

    header->ShowRewarded(ok.Make(), nullptr);  // no cancel callback: only the warning
    // The log is not cleared in between, so the count is the sum of both requests.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 2);
    EXPECT_FALSE(header->OnRewardedOk) << "an early request stores nothing";
    Play(scene, 2.0f);
    EXPECT_EQ(ok.calls, 0);
    EXPECT_EQ(cancel.calls, 1);
}

TEST_F(AdsHeaderTest, WatchedVideoCallsSuccessOnly) {
    StartFacade();
    Counter ok, cancel;
    header->ShowRewarded(ok.Make(), cancel.Make());
    // The video lasts 1 s: at 0.9 s there is no reward yet, at 1.1 s there is. Closing the advert
    // afterwards must neither reward again nor cancel.
    Play(scene, 0.9f);
    EXPECT_EQ(ok.calls, 0);
    Play(scene, 0.2f);
    EXPECT_EQ(ok.calls, 1);
    scene.Find("Advert/Overlay/Panel/ButtonClose")->GetComponent<engine::Button>()->Press();
    Play(scene, 0.5f);
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(cancel.calls, 0);
}

TEST_F(AdsHeaderTest, OnlyTheLatestPairOfCallbacksIsEverCalled) {
    StartFacade();
    Counter ok1, cancel1, ok2, cancel2;
    header->ShowRewarded(ok1.Make(), cancel1.Make());
    // The second request replaces the stored callbacks even though the service refuses it. Both
    // later events, the refusal and the first video's reward, therefore reach the second pair, and
    // the first pair is never called.
    header->ShowRewarded(ok2.Make(), cancel2.Make());  // the SDK refuses it: a video is on screen
    Play(scene, 1.2f);
    EXPECT_EQ(ok1.calls + cancel1.calls, 0);
    EXPECT_EQ(cancel2.calls, 1) << "the refusal reaches the latest pair";
    EXPECT_EQ(ok2.calls, 1) << "and so does the first video's reward";
}

TEST_F(AdsHeaderTest, EventsWithoutARequestDoNothing) {
    StartFacade();
    header->RewardedVideoAdRewardedEvent(services::AdvertPlacement{});
    header->RewardedVideoAdShowFailedEvent(services::AdvertError{});
    // The event is also sent through the service, to cover the facade's subscription as well as
    // its handlers called directly.
    ads->rewarded.Emit(services::AdvertPlacement{});
    EXPECT_FALSE(header->OnRewardedOk);
    EXPECT_FALSE(header->OnRewardedError);
}

TEST_F(AdsHeaderTest, VideoClosedEarlyCallsNeither) {
    StartFacade();
    Counter ok, cancel;
    header->ShowRewarded(ok.Make(), cancel.Make());
    // Half of the 1 s video is shown before closing. The 2 s that follow would reveal a reward
    // still being counted down.
    Play(scene, 0.5f);
    scene.Find("Advert/Overlay/Panel/ButtonClose")->GetComponent<engine::Button>()->Press();
    Play(scene, 2.0f);
    EXPECT_EQ(ok.calls + cancel.calls, 0);
}

TEST_F(AdsHeaderTest, FailingSdkCancelsEveryRequest) {
    // Replaces the working service from SetUp, before the facade has started.
    Use(LocalAdvertOptions{.failEveryShow = true});
    StartFacade();
    EXPECT_FALSE(header->ready_rewarded);
    Counter ok, cancel;
    header->ShowRewarded(ok.Make(), cancel.Make());
    EXPECT_EQ(cancel.calls, 0) << "the failure comes as an event, not at once";
    Play(scene, 0.1f);
    EXPECT_EQ(cancel.calls, 1);
    EXPECT_EQ(ok.calls, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 0);
}

TEST_F(AdsHeaderTest, UnsupportedSdkKeepsTheFacadeUninitialised) {
    Use(LocalAdvertOptions{.unsupported = true});
    StartFacade();
    EXPECT_FALSE(header->IsInited);
    EXPECT_FALSE(ads->initialised());
    Counter ok, cancel;
    header->ShowRewarded(ok.Make(), cancel.Make());
    // An unsupported SDK leaves requests on the same path as one made too early: one warning and
    // an immediate cancel.
    EXPECT_EQ(cancel.calls, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, kWarning), 1);
}

}  // namespace
