#pragma once
// The desktop window that plays a scene: a resizable, high-DPI aware portrait window titled
// "Kariera" showing the 540 x 960 canvas letterboxed, its size remembered between runs. Each frame
// it turns mouse and touch (SDL sends touches as mouse events) into the primary pointer and the
// event system's clicks, keys into Enter/Escape/Backspace and text, steps the scene with the real
// elapsed time at the target frame rate, and draws when the picture changed. When nothing changed
// and no input came, it waits for events, stepping the scene a few times a second so that timers
// still run. Alt+Enter (or F11) switches fullscreen, Ctrl+S saves a screenshot. A frame is one
// call of Frame: the desktop's loop makes them and sleeps between them; in the browser its
// animation frames do, and nothing waits.

#include "engine/EventSystem.h"
#include "engine/sdl/PlatformHost.h"
#include "engine/sdl/PreparedFrame.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <memory>

namespace engine {
class Scene;
}

namespace engine::sdl {

class MixerAudioDevice;
class OffscreenRenderer;
class SceneRenderer;
class SoundBank;

class GameWindow {
public:
    GameWindow(Scene& scene, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Plays until the window closes or the game quits; returns the exit status.
    int Run(const std::function<void()>& beforeFrame);

private:
    using Clock = std::chrono::steady_clock;
    struct FrameResult {
        bool goOn = false;       // false: the window closed or the game quit
        bool idle = false;       // nothing changed and no input came: the next frame may wait
        Clock::time_point next;  // when the next frame is due at the target frame rate
    };

    /// Opens the window; false when it cannot.
    bool Start(std::function<void()> beforeFrame);
    /// Reads the events, steps the scene and draws what changed.
    FrameResult Frame();
    /// Closes the window and quits the scene; the exit status.
    int Finish();
#ifdef __EMSCRIPTEN__
public:
    /// The page's keyboard field: its text replaces the focused field's; returns that field's text.
    const char* MirrorKeyboard(const char* text);
    void ConfirmKeyboard();

private:
    static void WebFrame(void* window);
    bool keyboardShown_ = false;
#endif
    bool Open();
    void OpenAudio();
    /// The renderer and the window, not sound or video.
    void CloseWindow();
    void Close();
    /// Handles one event; returns whether the primary pointer went down or up (the frame then runs
    /// before more events are read, so that the scene sees every press).
    bool Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    [[nodiscard]] Vector2 ToCanvas(int windowX, int windowY) const;
    void ToggleFullscreen();
    void SaveScreenshot();

    Scene& scene_;
    WindowOptions options_;
    EventSystem events_;
    PlatformHost host_;
    std::function<void()> beforeFrame_;
    Clock::time_point last_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    PreparedFrame prepared_;  // what the last Prepare saw, to skip it on an idle frame
    std::unique_ptr<OffscreenRenderer> screenshots_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<MixerAudioDevice> audio_;
    bool videoStarted_ = false;
    bool firstFrameShown_ = false;
    bool software_ = false;  // drawing with SDL's software renderer on the window's surface
    bool audioOpen_ = false;
    bool quit_ = false;
    bool pointerHeld_ = false;
    Vector2 lastPointer_{};  // where the pointer was last seen, on the canvas
    float swipe_ = 0.0f;     // a finger's drag not yet turned into scroll notches
    bool redraw_ = true;
    bool screenshotWanted_ = false;
};

}  // namespace engine::sdl
