#pragma once
// The analytics SDK as the game sees it: initialisation with its two callbacks, the app-activation
// call and named events with an optional number and named text parameters. Events are
// fire-and-forget: nothing is read back. The program installs the implementation as the
// process-wide instance; until it does, a built-in local one that keeps no file serves.

#include "services/ServiceSlot.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class AnalyticsService {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    /// Called when the SDK has finished initialising (successfully or not).
    using InitCallback = std::function<void()>;
    /// Called with false when the SDK covers the game with a screen of its own, true when it is back.
    using HideCallback = std::function<void(bool gameShown)>;

    AnalyticsService() = default;
    virtual ~AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    [[nodiscard]] virtual bool IsInitialized() const noexcept = 0;
    virtual void Init(InitCallback onInitialized, HideCallback onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> value, const Parameters& parameters) = 0;

    /// The process-wide SDK the game talks to: the installed one (the program installs its own;
    /// tests theirs), else a built-in local one.
    [[nodiscard]] static AnalyticsService& Instance();
    using Override = ServiceSlot<AnalyticsService>::Override;
};

}  // namespace services
