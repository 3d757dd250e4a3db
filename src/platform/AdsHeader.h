#pragma once
// The game's single door to rewarded adverts. In its start step it checks the SDK's integration,
// hands it the application key, subscribes to its seven rewarded-video events and counts as
// initialised from then on. ShowRewarded remembers one pair of callbacks (the latest request's)
// and asks the SDK for a video; the SDK's rewarded event then calls the success callback and its
// show-failed event the cancel callback, for as long as the pair is stored. A video closed early
// calls neither. The callers decide what the reward is (money in the finance window, gems at the
// wheel); this class knows nothing of either.
//
// The SDK is services::AdvertService::Instance() at the start step. One per program run, reached
// through Instance().

#include "engine/Component.h"
#include "engine/Signal.h"

#include <array>
#include <functional>
#include <string>

namespace services {
class AdvertService;
struct AdvertError;
struct AdvertPlacement;
}  // namespace services

namespace kariera {

class AdsHeader : public engine::Component {
public:
    using Callback = std::function<void()>;

    AdsHeader();
    ~AdsHeader() override;

    /// The facade, or null before one is created (or after it is gone).
    [[nodiscard]] static AdsHeader* Instance() noexcept;

    bool IsInited = false;
    /// The SDK's latest report of whether a rewarded video is available (not consulted by ShowRewarded).
    bool ready_rewarded = false;
    Callback OnRewardedOk;
    Callback OnRewardedError;
    /// The key handed to the SDK (the deployment setting KARIERA_ADVERT_APP_KEY).
    std::string appKey;

    /// Shows a rewarded video; later exactly the SDK's events decide which callback runs. Before
    /// initialisation: a log warning and the cancel callback at once. Either callback may be empty.
    void ShowRewarded(Callback OnSuccess, Callback OnCancel);

    // The SDK's events.
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const services::AdvertPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const services::AdvertError& error);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe() noexcept;

    services::AdvertService* sdk_ = nullptr;
    std::array<engine::Connection, 7> connections_{};
};

}  // namespace kariera
