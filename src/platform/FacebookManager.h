#pragma once
// The game's door to the analytics SDK. It initialises the SDK when created (or only activates the
// app when the SDK already runs), sends "App Run" three seconds of game time after its start step
// (once per run), and at quit sends "App Close" with the running time as "session", then holds the
// main thread for closeDelay so that the SDK can deliver it (where the platform lets it). While the SDK covers the game
// with a screen of its own, game time stops (time scale 0); it runs again (1) when the game is shown.
//
// The running time is measured on the steady clock from construction: unlike the wall clock it
// never jumps when the system time is set or the clocks change for summer time, so a session is
// always its true length. The clock can be replaced (tests). The SDK is
// services::AnalyticsService::Instance() at construction.

#include "engine/Component.h"

#include <chrono>
#include <functional>
#include <string>

namespace services {
class AnalyticsService;
}

namespace kariera {

class FacebookManager : public engine::Component {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `now` reads the clock (empty: std::chrono::steady_clock::now).
    explicit FacebookManager(Clock now = {});
    ~FacebookManager() override;

    /// The facade, or null before one is created (or after it is gone).
    [[nodiscard]] static FacebookManager* Instance() noexcept;

    /// How long the quit waits after "App Close" (tests set 0).
    std::chrono::milliseconds closeDelay{1000};

    void OnGameRun();
    void OnGameClose();
    void TestStart();
    void OnFightStart();
    /// The SDK has finished initialising: activate the app, or log that it failed.
    void InitCallback();
    /// The SDK shows (true) or hides (false) the game.
    void OnHideGame(bool isGameShown);

    /// A running time as [-][d.]hh:mm:ss[.fffffff]: days only when there are whole days, the
    /// fraction in units of 100 ns only when it is not zero.
    [[nodiscard]] static std::string FormatSession(std::chrono::nanoseconds running);

    [[nodiscard]] bool gameRunSent() const noexcept { return _onGameRun; }

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    Clock now_;
    std::chrono::steady_clock::time_point _startTime;
    bool _onGameRun = false;
    services::AnalyticsService* sdk_;
};

}  // namespace kariera
