#pragma once
// The advertising SDK as the game sees it: rewarded videos only. The facade (kariera::AdsHeader)
// checks the integration, initialises the SDK with the application key, subscribes to the seven
// events below and asks for a video; the SDK answers later through the events, always on the
// engine's main thread. The program installs the implementation (the local one, or a real SDK's
// layer) as the process-wide instance; until it does, a built-in local one with default options
// serves.

#include "engine/Signal.h"
#include "services/ServiceSlot.h"

#include <string>
#include <string_view>

namespace services {

/// What was earned: the record that comes with the rewarded event.
struct AdvertPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

/// Why a video could not be shown: the record that comes with the show-failed event.
struct AdvertError {
    int code = 0;
    std::string description;
};

class AdvertService {
public:
    AdvertService() = default;
    virtual ~AdvertService() = default;
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;

    /// False when the SDK cannot run here at all (its native part is missing): a facade then has
    /// nothing to hand the application key to and stays uninitialised.
    [[nodiscard]] virtual bool Supported() const noexcept = 0;
    /// Checks that the SDK is wired into the program; the result is only logged.
    virtual void ValidateIntegration() = 0;
    /// Starts the SDK with the application key; availability is reported afterwards through
    /// availabilityChanged.
    virtual void Init(std::string_view appKey) = 0;
    /// Shows a rewarded video; the outcome arrives through the events.
    virtual void ShowRewardedVideo() = 0;

    engine::Signal<> opened;
    engine::Signal<> closed;
    engine::Signal<bool> availabilityChanged;
    engine::Signal<> started;
    engine::Signal<> ended;
    engine::Signal<const AdvertPlacement&> rewarded;
    engine::Signal<const AdvertError&> showFailed;

    /// The process-wide SDK the game talks to: the installed one (the program installs its own;
    /// tests theirs), else a built-in local one.
    [[nodiscard]] static AdvertService& Instance();
    using Override = ServiceSlot<AdvertService>::Override;
};

}  // namespace services
