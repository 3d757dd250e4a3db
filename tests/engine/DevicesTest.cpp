// The engine's outward-facing parts: sound through the silent device (muted too), particle lifetimes, the
// pointer, opening addresses, the log, and the clock's calendar year.

#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine::testing {
namespace {

// Playback time advances with the real step, not the scaled one: after two steps of 0.5 the clip
// of length 1.0 is over, although the time scale is 0.
TEST(Audio, SilentDevicePlaysForTheClipLengthOnTheUnscaledClock) {
    Scene scene;
    SilentAudioDevice& device = Audio::silentDevice();
    // The device is shared by the tests, so calls left from an earlier one have to go first.
    device.ClearCalls();
    auto* source = scene.CreateObject("Speaker", &scene.canvas())->AddComponent<AudioSource>();
    source->clip = AudioClip{"coin", 1.0f};
    source->Play();
    scene.SetTimeScale(0.0f);  // a paused game still finishes its sounds
    scene.Step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    scene.Step(0.5f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Ten clip lengths pass and the looping source still plays; only Stop ends it.
    for (int i = 0; i < 10; ++i) scene.Step(1.0f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->SetVolume(0.5f);
    source->PlayOneShot(AudioClip{"click", 0.1f}, 0.5f);
    ASSERT_FALSE(device.calls().empty());
    const auto& last = device.calls().back();
    EXPECT_EQ(last.what, "oneshot");
    EXPECT_EQ(last.clip, "click");
    // A one-shot's own volume is multiplied by the source's: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(last.volume, 0.25f);
    EXPECT_EQ(device.calls().front().what, "play");
}

// Muting changes only the volume handed to the device. Calls are still made and timed as usual,
// and a volume set while muted is remembered for later.
TEST(Audio, MutedSourcesPlayAsBeforeAtVolumeZero) {
    Scene scene;
    SilentAudioDevice& device = Audio::silentDevice();
    device.ClearCalls();
    auto* source = scene.CreateObject("Speaker", &scene.canvas())->AddComponent<AudioSource>();
    source->clip = AudioClip{"coin", 1.0f};
    source->SetVolume(0.8f);
    Audio::SetMuted(true);
    source->Play();
    source->PlayOneShot(AudioClip{"click", 0.1f});
    source->SetVolume(0.6f);
    EXPECT_TRUE(source->isPlaying()) << "a muted sound lasts as long as a heard one";
    // Muting is global, so it is lifted before the first ASSERT, which could leave the test early
    // and keep later tests silent.
    Audio::SetMuted(false);
    source->Play();
    // The count also shows that switching the mute on or off makes no device call of its own.
    ASSERT_EQ(device.calls().size(), 5u);  // the volume at the start, three muted calls, the play
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(device.calls()[i].volume, 0.0f) << device.calls()[i].what;
    // This is the 0.6 set during the mute, not the 0.8 from before it.
    EXPECT_FLOAT_EQ(device.calls()[4].volume, 0.6f);
}

TEST(Audio, MutedMusicSilencesOnlyTheMusic) {
    Scene scene;
    SilentAudioDevice& device = Audio::silentDevice();
    auto* effects = scene.CreateObject("Effects", &scene.canvas())->AddComponent<AudioSource>();
    auto* music = scene.CreateObject("Music", &scene.canvas())->AddComponent<AudioSource>();
    // This flag alone decides whether the music mute applies to a source.
    music->music = true;
    Audio::SetMusicMuted(true);
    // Cleared after the setup, so the three indexes below match the three one-shots.
    device.ClearCalls();
    effects->PlayOneShot(AudioClip{"click", 0.1f});
    music->PlayOneShot(AudioClip{"theme", 1.0f});
    Audio::SetMusicMuted(false);
    music->PlayOneShot(AudioClip{"theme", 1.0f});
    ASSERT_EQ(device.calls().size(), 3u);
    EXPECT_FLOAT_EQ(device.calls()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(device.calls()[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(device.calls()[2].volume, 1.0f);
}

TEST(Audio, PlayOnAwakeAndStopWhenHidden) {
    Scene scene;
    GameObject* o = scene.CreateObject("Music", &scene.canvas());
    // Hidden before the component is added, so Awake waits until the clip and playOnAwake are set.
    // On an active object it would run at once, with the flag still unset.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = AudioClip{"theme", 60.0f};
    source->playOnAwake = true;
    EXPECT_FALSE(source->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

// A system is alive while it emits or while a particle remains. Emitting for 1.0 with a lifetime
// of 0.5, the last particles go at about 1.5: the steps reach 0.5, 0.99, 1.49 (emission over,
// particles left) and 1.51 (nothing left).
TEST(Particles, AliveWhileEmittingOrAParticleLivesAlsoInChildren) {
    Scene scene;
    ParticleSystem* ps = nullptr;
    ParticleSystem* sparks = nullptr;
    {
        Scene::BuildScope scope(scene);  // configured before Awake starts them
        GameObject* burst = scene.CreateObject("Burst", &scene.canvas());
        ps = burst->AddComponent<ParticleSystem>();
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        // The sparks sit two levels down, so IsAlive(true) has to search the whole subtree and not
        // just the direct children.
        sparks = scene.CreateObject("Sparks", scene.CreateObject("Inner", burst))->AddComponent<ParticleSystem>();
        sparks->playOnAwake = false;
    }

    struct Step {
        float dt;
        bool alone;
    };
    for (auto [dt, alone] : {Step{0.5f, true}, Step{0.49f, true}, Step{0.5f, true}, Step{0.02f, false}}) {
        scene.Step(dt);
        EXPECT_EQ(ps->IsAlive(false), alone) << Time::timeAsDouble();
    }
    EXPECT_EQ(ps->particleCount(), 0);
    // The parent is finished by now, so any life reported from here on comes from the sparks.
    sparks->looping = true;
    sparks->Play();
    EXPECT_TRUE(ps->IsAlive(true));
    EXPECT_FALSE(ps->IsAlive(false));
    scene.Step(0.25f);
    // Stop ends the emission only; particles already out live on until their time is up or Clear
    // removes them.
    sparks->Stop();
    scene.Step(0.25f);
    EXPECT_TRUE(ps->IsAlive(true));  // its particles still live
    sparks->Clear();
    EXPECT_FALSE(ps->IsAlive(true));
}

TEST(Input, PointerDownOnlyInTheFrameItWentDown) {
    Input::SetPrimaryPointer(true, {10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Ends the frame of the press. From the next one on the button counts as held, though the
    // pointer is still reported as down.
    Input::EndFrame();
    Input::SetPrimaryPointer(true, {12, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(12, 20));
    // Leaves the pointer released, since the input state is static and outlives the test.
    Input::SetPrimaryPointer(false, {12, 20});
    Input::EndFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// An address is recorded in either case. With a host set it is passed on and not logged; without
// one it is written to the log.
TEST(Application, OpenedAddressesAreRecordedAndForwarded) {
    LogCapture log;
    Log::SetStderrEnabled(false);
    // The list lives as long as the process, so only its growth is compared.
    const std::size_t before = Application::openedUrls().size();
    Application::OpenURL("https://example.org/a");
    struct Host : ApplicationHost {
        std::vector<std::string> got;
        void OpenURL(const std::string& url) override { got.push_back(url); }
    } host;
    Application::SetHost(&host);
    Application::OpenURL("https://example.org/b");
    // The host is a local object, so it has to be unregistered before the test returns or the
    // application would keep a dangling pointer.
    Application::SetHost(nullptr);
    Log::SetStderrEnabled(true);
    ASSERT_EQ(Application::openedUrls().size(), before + 2);
    EXPECT_EQ(Application::openedUrls().back(), "https://example.org/b");
    EXPECT_EQ(host.got, (std::vector<std::string>{"https://example.org/b"}));
    EXPECT_EQ(log.CountContaining("open url: https://example.org/a"), 1);
    EXPECT_EQ(log.CountContaining("example.org/b"), 0);

    // Quit only raises a request flag and the process runs on; the flag is reset so that it does
    // not reach other tests.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ResetQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
}

// The prefix is added for stderr alone, and plain information gets none. Captured lines keep the
// level as a separate field, so Count can filter by level and search the text for a fragment.
TEST(Log, StderrCarriesTheLevelSinksGetTheBareText) {
    LogCapture log;
    ::testing::internal::CaptureStderr();
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "plain\nwarning: careful\nerror: broken\n");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].text, "careful");
    EXPECT_EQ(log.Count(LogLevel::Error, "brok"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "brok"), 0);
}

TEST(Time, LocalYearFollowsTheClockUnlessFixed) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900.
    EXPECT_EQ(Time::LocalYear(), local.tm_year + 1900);
    Time::SetLocalYearOverride(2031);
    EXPECT_EQ(Time::LocalYear(), 2031);
    // The override is static; clearing it returns to the real clock, here and for the tests that
    // follow.
    Time::SetLocalYearOverride(std::nullopt);
    EXPECT_EQ(Time::LocalYear(), local.tm_year + 1900);
}

}  // namespace
}  // namespace engine::testing
