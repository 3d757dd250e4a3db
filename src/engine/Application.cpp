/*
 * Keeps process-wide application state behind static functions and passes opened addresses to a
 * host when one is installed. Quitting is only a flag here, which stays set until it is reset.
 */
#include "engine/Application.h"

#include "engine/Log.h"

#include <thread>

namespace engine {

namespace {

struct State {
    std::vector<std::string> openedUrls;
    ApplicationHost* host = nullptr;
    bool quitRequested = false;
    int targetFrameRate = 60;
};

// The state is built on the first call, so code running during static initialisation can already
// use it.
State& S() {
    static State state;
    return state;
}

}  // namespace

void Application::OpenURL(const std::string& url) {
    // Recorded before the host is called, so the list is the same with or without one.
    S().openedUrls.push_back(url);
    if (S().host) {
        S().host->OpenURL(url);
    } else {
        Log::Info("open url: " + url);
    }
}

const std::vector<std::string>& Application::openedUrls() noexcept { return S().openedUrls; }

void Application::Quit() noexcept { S().quitRequested = true; }
bool Application::quitRequested() noexcept { return S().quitRequested; }
void Application::ResetQuitRequest() noexcept { S().quitRequested = false; }

Signal<>& Application::quitting() {
    static Signal<> signal;
    return signal;
}

void Application::HoldWhileQuitting(std::chrono::milliseconds duration) {
    // With no host installed, a positive duration does block the calling thread.
    if (duration <= std::chrono::milliseconds::zero() || (S().host && !S().host->MayHold())) return;
    std::this_thread::sleep_for(duration);
}

int Application::targetFrameRate() noexcept { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) noexcept { S().targetFrameRate = framesPerSecond; }

void Application::SetHost(ApplicationHost* host) noexcept { S().host = host; }

}  // namespace engine
