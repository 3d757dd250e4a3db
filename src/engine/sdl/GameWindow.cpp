#include "engine/sdl/GameWindow.h"

#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/CanvasViewport.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/SoundBank.h"
#include "engine/sdl/SoundRecipes.h"
#include "engine/sdl/WindowConfig.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

namespace engine::sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIdleWaitMs = 100;           // at idle the scene still steps ten times a second
constexpr float kMaxFrameSeconds = 0.25f;  // a longer gap (a suspended machine) counts as this
constexpr int kDefaultFrameRate = 60;
constexpr int kIconSide = 256;           // the icon's own size
constexpr float kSwipePerNotch = 40.0f;  // canvas units a finger moves for one notch of a wheel

/// Milliseconds since this process started, from the kernel's record of its start (in clock ticks
/// since boot, so to within a tick, usually 10 ms).
long MillisecondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Field 22 is the start time; the command name (field 2, in parentheses) may hold spaces.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return -1;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    return std::lround((now - static_cast<double>(startTicks) / ticks) * 1000.0);
}

/// A size of the canvas's proportions that fits in 90% of the display's usable area, and never
/// below the window's floor.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float room =
            std::min(usable.w * 0.9f / static_cast<float>(width), usable.h * 0.9f / static_cast<float>(height));
        if (room < 1.0f) {
            width = static_cast<int>(static_cast<float>(width) * room);
            height = static_cast<int>(static_cast<float>(height) * room);
        }
    }
    width = std::max(CanvasViewport::kMinWindowWidth, width);
    height = std::max(CanvasViewport::kMinWindowHeight, height);
}

// The keys that go to the scene as they are, whatever the modifiers.
constexpr std::pair<SDL_Keycode, Key> kSceneKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
};

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s-%03d", text, static_cast<int>(millis));
    return withMillis;
}

}  // namespace

GameWindow::GameWindow(Scene& scene, WindowOptions options)
    : scene_(scene), options_(std::move(options)), events_(scene) {}

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    SdlRuntime::UseCacheDirectory(options_.cacheDir);
    SdlRuntime::EnsureLibraries();
    // Chosen before the window exists, so that it is made with the flags of its renderer and SDL
    // need not remake (and map a second time) a window that was not made for OpenGL.
    const RendererChoice choice = ChooseRenderer(options_.cacheDir);
    bool software = choice.kind == RendererKind::Software;
    Log::Info(std::string("drawing with SDL's ") + (software ? "software" : "accelerated") + " renderer (" +
              choice.why + ")");
    // Without this SDL starts OpenGL behind a software renderer's window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    WindowConfig config = WindowConfig::Load(options_.configDir);
    FitToDisplay(config.width, config.height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (!software) flags |= SDL_WINDOW_OPENGL;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow("Kariera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (!window_) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, CanvasViewport::kMinWindowWidth, CanvasViewport::kMinWindowHeight);
    if (SurfacePtr icon = RasterCache(options_.cacheDir)
                              .RasterizeFile(options_.assetsDir / "desktop" / "kariera.svg", kIconSide, kIconSide)) {
        SDL_SetWindowIcon(window_, icon.get());
    }

    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!renderer_) {
        Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    SDL_ShowWindow(window_);
    software_ = software;
    sceneRenderer_ =
        std::make_unique<SceneRenderer>(renderer_, options_.assetsDir, SdlRuntime::Fonts(), options_.cacheDir);
    return true;
}

void GameWindow::OpenAudio() {
    if (options_.mute) {
        Log::Info("sound is off (--mute)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, MixerAudioDevice::kChunkSamples) != 0) {
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "): the game runs muted");
        return;
    }
    audioOpen_ = true;
    sounds_ = std::make_unique<SoundBank>();
    sounds_->Build(SoundRecipes::Load(options_.assetsDir / "sounds" / "sounds.json"));
    audio_ = std::make_unique<MixerAudioDevice>(*sounds_);
    Audio::SetDevice(audio_.get());
}

void GameWindow::CloseWindow() {
    sceneRenderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void GameWindow::Close() {
    CloseWindow();
    if (audio_) Audio::SetDevice(nullptr);
    audio_.reset();
    sounds_.reset();
    if (audioOpen_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioOpen_ = false;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ReleaseDisplay();
    }
    videoStarted_ = false;
}

Vector2 GameWindow::ToCanvas(int windowX, int windowY) const {
    int ww = 1;
    int wh = 1;
    int pw = 1;
    int ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Window points to drawable pixels (they differ on high-DPI screens), then to the canvas.
    const float sx = static_cast<float>(pw) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(ph) / static_cast<float>(std::max(wh, 1));
    return CanvasViewport::Fit(pw, ph).ToCanvas({windowX * sx, windowY * sy});
}

void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw_ = true;
}

void GameWindow::SaveScreenshot() {
    if (!screenshots_) {
        screenshots_ = std::make_unique<OffscreenRenderer>(options_.assetsDir);
        screenshots_->AbortOnUncountedChange(false);  // the player's game goes on
    }
    const auto file = options_.dataDir / "screenshot" / (Timestamp() + ".png");
    std::string error;
    screenshots_->Render(scene_, true);
    if (screenshots_->SavePng(file, error)) {
        Log::Info("screenshot saved: " + file.string());
    } else {
        Log::Error("screenshot not saved: " + error);
        if (options_.onScreenshotFailed) options_.onScreenshotFailed(error);
    }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
    const auto mods = static_cast<SDL_Keymod>(key.keysym.mod);
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if ((mods & KMOD_ALT) != 0) {
                if (key.repeat == 0) ToggleFullscreen();
            } else {
                events_.KeyDown(Key::Enter);
            }
            break;
        case SDLK_F11:
            if (key.repeat == 0) ToggleFullscreen();
            break;
        case SDLK_TAB:
            events_.KeyDown((mods & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab);
            break;
        case SDLK_s:
            if ((mods & KMOD_CTRL) != 0 && key.repeat == 0) screenshotWanted_ = true;
            break;
        default:
            for (const auto& [code, sceneKey] : kSceneKeys) {
                if (code == key.keysym.sym) events_.KeyDown(sceneKey);
            }
            break;
    }
}

bool GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            redraw_ = true;  // resized, exposed, restored: draw again even if the scene did not change
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Vector2 p = ToCanvas(event.button.x, event.button.y);
                pointerHeld_ = true;
                lastPointer_ = p;
                swipe_ = 0.0f;
                Input::SetPrimaryPointer(true, p);
                events_.PointerDown(p);
                return true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Vector2 p = ToCanvas(event.button.x, event.button.y);
                pointerHeld_ = false;
                Input::SetPrimaryPointer(false, p);
                events_.PointerUp(p);
                return true;
            }
            break;
        case SDL_MOUSEMOTION: {
            const Vector2 p = ToCanvas(event.motion.x, event.motion.y);
            Input::SetPrimaryPointer(pointerHeld_, p);
            if (pointerHeld_) events_.PointerMove(p);
            if (pointerHeld_ && event.motion.which == SDL_TOUCH_MOUSEID) {
                // A finger dragged up or down scrolls what is under it, as the wheel does: the
                // content follows the finger.
                swipe_ += p.y - lastPointer_.y;
                const float notches = std::trunc(swipe_ / kSwipePerNotch);
                if (notches != 0.0f) {
                    Input::AddScroll(-notches);
                    swipe_ -= notches * kSwipePerNotch;
                }
            }
            lastPointer_ = p;
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float notches = static_cast<float>(event.wheel.y);
            Input::AddScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            break;
        }
        case SDL_TEXTINPUT:
            events_.TextInput(event.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
    return false;
}

bool GameWindow::Start(std::function<void()> beforeFrame) {
    if (!Open()) return false;
    beforeFrame_ = std::move(beforeFrame);
    Application::SetHost(&host_);
    SDL_StartTextInput();
    last_ = Clock::now();
    return true;
}

GameWindow::FrameResult GameWindow::Frame() {
    const auto frameStart = Clock::now();
    bool hadInput = false;
    bool pointerChanged = false;
    SDL_Event event;
    // Events up to the next press or release: each of them gets a frame of its own.
    while (!quit_ && !pointerChanged && SDL_PollEvent(&event) != 0) {
        hadInput = true;
        pointerChanged = Handle(event);
    }
    if (quit_) return {};

    const auto now = Clock::now();
    const float delta = std::min(std::chrono::duration<float>(now - last_).count(), kMaxFrameSeconds);
    last_ = now;
    if (beforeFrame_) beforeFrame_();
    scene_.Step(delta);
    Input::EndFrame();
    if (Application::quitRequested()) return {};

    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Nothing the drawing reads moved since the last prepared frame: its list stays, unwalked.
    const CanvasViewport viewport = CanvasViewport::Fit(pw, ph);
    const bool changed = !prepared_.Unchanged(scene_, viewport) && prepared_.Prepare(*sceneRenderer_, scene_, viewport);
    if (redraw_ || (changed && !software_)) {
        // A whole frame: after the window changed, and always on a GPU, whose back buffer does
        // not keep the last frame.
        sceneRenderer_->Draw();
        SDL_RenderPresent(renderer_);
        redraw_ = false;
    } else if (changed) {
        // The window's surface keeps its pixels: only the damaged rectangles are drawn and sent.
        const std::vector<SDL_Rect>& damage = sceneRenderer_->DrawDamaged();
        if (!damage.empty()) {
            SDL_RenderFlush(renderer_);
            SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size()));
        }
    }
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        host_.FirstFrameShown();
        if (options_.timeFirstFrame) {
            const long sinceStart = MillisecondsSinceProcessStart();
            const auto sinceMain =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - options_.startedAt).count();
            std::printf("first frame: %ld ms\n", sinceStart >= 0 ? sinceStart : static_cast<long>(sinceMain));
            std::fflush(stdout);
            return {};
        }
        // Sound is not part of the first picture: its device opens (and its clips are made)
        // once that is on the screen.
        OpenAudio();
    }
    if (screenshotWanted_) {
        screenshotWanted_ = false;
        SaveScreenshot();
    }
    if (audio_) audio_->Rest(Clock::now());
    const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
    return {
        .goOn = true,
        .idle = !changed && !hadInput && !pointerHeld_,
        .next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))};
}

int GameWindow::Finish() {
    SDL_StopTextInput();
    if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        WindowConfig config;
        SDL_GetWindowSize(window_, &config.width, &config.height);
        std::string error;
        if (!options_.configDir.empty() && !config.Save(options_.configDir, error)) Log::Warning(error);
    }
    // The window goes first: what the game does on quitting (the analytics' last event and the
    // hold that lets it leave) happens with nothing left on the screen.
    CloseWindow();
    scene_.Quit();
    Application::SetHost(nullptr);
    Close();
    return 0;
}

#ifdef __EMSCRIPTEN__
namespace {
GameWindow* g_webWindow = nullptr;
bool g_webIdle = false;

// Active frames follow the browser's animation frames; idle ones come a few times a second.
void WebTiming(bool idle) {
    if (idle == g_webIdle) return;
    g_webIdle = idle;
    if (idle) {
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kIdleWaitMs);
    } else {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
}
}  // namespace

// clang-format off
// The phone's keyboard comes up for a hidden field of the page while an input field of the game
// has the focus, and goes when none has.
EM_JS(void, kariera_show_keyboard, (int show, const char* text), {
    if (Module.onKeyboard) Module.onKeyboard(!!show, UTF8ToString(text));
});
// clang-format on

void GameWindow::WebFrame(void* window) {
    auto* self = static_cast<GameWindow*>(window);
    const FrameResult frame = self->Frame();
    if (!frame.goOn) {
        emscripten_cancel_main_loop();
        g_webWindow = nullptr;
        self->Finish();
        return;
    }
    const InputField* field = self->events_.focused();
    if ((field != nullptr) != self->keyboardShown_) {
        self->keyboardShown_ = field != nullptr;
        kariera_show_keyboard(field != nullptr ? 1 : 0, field != nullptr ? field->text().c_str() : "");
    }
    WebTiming(frame.idle);
}

const char* GameWindow::MirrorKeyboard(const char* text) {
    InputField* field = events_.focused();
    if (!field) return "";
    // What the page's field holds replaces the text, typed through the field's filter as keys are.
    field->SetText("");
    field->Type(text);
    return field->text().c_str();
}

void GameWindow::ConfirmKeyboard() { events_.KeyDown(Key::Enter); }

// The page's hidden field: its whole text after each change (the game's text after its filter is
// handed back, for the page's field to show the same), and Enter.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kariera_keyboard_text(const char* text) {
    return g_webWindow ? g_webWindow->MirrorKeyboard(text) : "";
}
extern "C" EMSCRIPTEN_KEEPALIVE void kariera_keyboard_enter() {
    if (g_webWindow) {
        g_webWindow->ConfirmKeyboard();
        WebTiming(false);
    }
}

// Called by the page: input came (an idle loop goes back to animation frames at once), and the
// page was hidden or shown again (a hidden page runs no frames at all).
extern "C" EMSCRIPTEN_KEEPALIVE void kariera_wake() {
    if (g_webWindow) WebTiming(false);
}
extern "C" EMSCRIPTEN_KEEPALIVE void kariera_visible(int visible) {
    if (!g_webWindow) return;
    if (visible != 0) {
        emscripten_resume_main_loop();
        WebTiming(false);
    } else {
        emscripten_pause_main_loop();
    }
}
#endif

int GameWindow::Run(const std::function<void()>& beforeFrame) {
    if (!Start(beforeFrame)) return 1;
#ifdef __EMSCRIPTEN__
    // The browser calls the frames from now on; this returns at once, and the window (made on the
    // heap) and everything its scene uses live on for them.
    g_webWindow = this;
    emscripten_set_main_loop_arg(&GameWindow::WebFrame, this, 0, 0);
    return 0;
#endif
    while (true) {
        const FrameResult frame = Frame();
        if (!frame.goOn) break;
        if (frame.idle) {
            // Nothing moves: wait for an event (left in the queue for the next frame), stepping
            // the scene a few times a second all the same.
            SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
        } else {
            std::this_thread::sleep_until(frame.next);
        }
    }
    return Finish();
}

}  // namespace engine::sdl
