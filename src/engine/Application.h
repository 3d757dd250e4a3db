#pragma once
// The application: opening an address (the store page, a browser), quitting, the target frame
// rate. The backend installs a host; without one, opened addresses are recorded and logged, which
// is what headless runs and tests see. A host that must never block (the browser's) refuses the
// short hold a quitting program may ask for.

#include "engine/Signal.h"

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;
    virtual void OpenURL(const std::string& url) = 0;
    /// Whether the program may stop for a moment while it quits.
    [[nodiscard]] virtual bool MayHold() const { return true; }
};

class Application {
public:
    static void OpenURL(const std::string& url);
    /// Every address opened so far in this process (through any host).
    [[nodiscard]] static const std::vector<std::string>& openedUrls() noexcept;

    /// Asks the runner to end the program after this frame; the scene then gets Quit().
    static void Quit() noexcept;
    [[nodiscard]] static bool quitRequested() noexcept;
    static void ResetQuitRequest() noexcept;

    /// Raised once when the program is about to end, before OnApplicationQuit reaches components.
    static Signal<>& quitting();
    /// Stops the program for `duration` while it quits (so that a last message can leave), unless
    /// the host may not block; then it returns at once.
    static void HoldWhileQuitting(std::chrono::milliseconds duration);

    [[nodiscard]] static int targetFrameRate() noexcept;
    static void SetTargetFrameRate(int framesPerSecond) noexcept;

    static void SetHost(ApplicationHost* host) noexcept;  // not owned; null: record only
};

}  // namespace engine
