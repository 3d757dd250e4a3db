/*
 * Runs the real window loop on a small scene, by default with SDL's offscreen video and dummy
 * audio drivers, and checks how sound and quitting follow the window. RunWindow calls the given
 * function once a frame until Application::Quit is requested; that function acts on the scene and
 * notes what it sees in local variables, which are checked after the loop has returned. The audio
 * device in use is compared by address with the silent one to tell whether a mixer is installed.
 */
#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Counts the quit callbacks it receives, so that a test can demand exactly one.
class QuitProbe final : public engine::Component {
public:
    int quits = 0;

protected:
    void OnApplicationQuit() override { ++quits; }
};

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs the suite with these; set them too when it is started by hand.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("kariera-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        options.assetsDir = fs::path(KARIERA_SOURCE_DIR) / "assets";
        options.configDir = dir / "config";
        options.dataDir = dir / "data";
        GameObject* block = scene.CreateObject("Block", &scene.canvas());
        block->AddComponent<engine::Image>();
        probe = block->AddComponent<QuitProbe>();
        source = block->AddComponent<engine::AudioSource>();  // made before the window, as the game's are
    }
    void TearDown() override {
        // The quit request is held by Application and not by the fixture, so it would outlast this
        // test and reach the next one's window loop.
        engine::Application::ResetQuitRequest();
        fs::remove_all(dir);
    }
    using GameObject = engine::GameObject;

    fs::path dir;
    engine::sdl::WindowOptions options;
    engine::Scene scene;
    QuitProbe* probe = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(WindowRun, PlaysTheSceneWithSoundUntilTheGameQuits) {
    ASSERT_TRUE(engine::sdl::DisplayAvailable());
    engine::LogCapture log;
    int frames = 0;
    bool mixerInstalled = false;
    // The flags start with the value that fails the test, so a callback that never runs cannot
    // pass unnoticed.
    bool mixerBeforeFirstPicture = true;
    bool played = false;
    bool stopped = false;
    int quittingSignals = 0;
    auto connection = engine::Application::quitting().Connect([&] { ++quittingSignals; });
    const int status = engine::sdl::RunWindow(scene, options, [&] {
        // Sound comes on once the first picture is on the screen: from the second frame.
        if (++frames == 1) mixerBeforeFirstPicture = &engine::Audio::device() != &engine::Audio::silentDevice();
        if (frames == 2) {
            mixerInstalled = &engine::Audio::device() != &engine::Audio::silentDevice();
            // The calls run in order within one frame: played is read before Stop() and stopped
            // after it, so both states of the same source are seen. The unknown sound is asked for
            // twice, but only one warning is expected for it.
            source->clip = {"clipRollProcess", 2.0f};
            source->loop = true;
            source->Play();
            played = source->isPlaying();
            source->PlayOneShot({"btn01", 0.05f});
            source->PlayOneShot({"no such sound", 1.0f});
            source->PlayOneShot({"no such sound", 1.0f});
            source->Stop();
            stopped = !source->isPlaying();
        }
        // Quitting in the fifth frame must end the loop after that frame, so the counter has to
        // stand at exactly 5 afterwards.
        if (frames == 5) engine::Application::Quit();
    });
    // The connected function holds a reference to a local counter, so it is taken off the signal
    // before the test ends.
    connection.Disconnect();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(mixerBeforeFirstPicture);
    EXPECT_TRUE(mixerInstalled);
    EXPECT_TRUE(played);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no such sound"), 1);
    EXPECT_EQ(&engine::Audio::device(), &engine::Audio::silentDevice()) << "the mixer goes with the window";
    EXPECT_EQ(probe->quits, 1);
    EXPECT_EQ(quittingSignals, 1);
    EXPECT_TRUE(fs::exists(options.configDir / "window.ini")) << "the window size is remembered";
}

TEST_F(WindowRun, MuteKeepsTheSilentDevice) {
    options.mute = true;
    bool silent = false;
    const int status = engine::sdl::RunWindow(scene, options, [&] {
        silent = &engine::Audio::device() == &engine::Audio::silentDevice();
        engine::Application::Quit();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(silent);
}

TEST_F(WindowRun, WithoutAnAudioDeviceTheGameRunsMutedAndSaysSoOnce) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied into a string because the setenv call that follows may invalidate the
    // pointer from getenv. An unset variable is kept apart from an empty one, so that it can be
    // unset again below.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    bool silent = false;
    int frames = 0;
    const int status = engine::sdl::RunWindow(scene, options, [&] {
        silent = &engine::Audio::device() == &engine::Audio::silentDevice();
        // Sound would come on from the second frame, so the loop has to reach it before silence
        // proves anything.
        if (++frames == 2) engine::Application::Quit();
    });
    // The driver's name is put back before the checks, so that later tests in this process start
    // with the environment they expect.
    if (saved) {
        ::setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(silent);
    EXPECT_EQ(log.CountContaining("runs muted"), 1);
}

}  // namespace
