/*
 * Carries advert requests to the SDK and brings its events back to the requester. Until Start has
 * run with a supported SDK, a request is cancelled at once; afterwards the stored callback pair
 * links a request to the event that answers it. The subscriptions capture a raw this, so they are
 * cut both in OnDestroy and in the destructor.
 */
#include "platform/AdsHeader.h"

#include "deployment/AdvertKey.h"
#include "engine/Log.h"
#include "services/AdvertService.h"

#include <utility>

namespace kariera {
namespace {
AdsHeader* g_instance = nullptr;
}  // namespace

// The newest instance takes over the global pointer at construction, so Instance() can return a
// facade whose Start has not run yet.
AdsHeader::AdsHeader() : appKey(deployment::kAdvertAppKey) { g_instance = this; }

AdsHeader::~AdsHeader() {
    Unsubscribe();
    // An older instance that goes away must not clear the pointer of a newer one.
    if (g_instance == this) g_instance = nullptr;
}

AdsHeader* AdsHeader::Instance() noexcept { return g_instance; }

void AdsHeader::Start() {
    services::AdvertService& sdk = services::AdvertService::Instance();
    if (!sdk.Supported()) {
        // No SDK to hand the key to: the facade stays uninitialised and every request is cancelled.
        engine::Log::Warning("Ads> Рекламный SDK не поддерживается на этом устройстве");
        return;
    }
    sdk.ValidateIntegration();
    sdk.Init(appKey);
    // The array has one slot for each event, so connecting another event means enlarging it in the
    // header too.
    connections_ = {
        sdk.opened.Connect([this] { RewardedVideoAdOpenedEvent(); }),
        sdk.closed.Connect([this] { RewardedVideoAdClosedEvent(); }),
        sdk.availabilityChanged.Connect([this](bool available) { RewardedVideoAvailabilityChangedEvent(available); }),
        sdk.started.Connect([this] { RewardedVideoAdStartedEvent(); }),
        sdk.ended.Connect([this] { RewardedVideoAdEndedEvent(); }),
        sdk.rewarded.Connect([this](const services::AdvertPlacement& p) { RewardedVideoAdRewardedEvent(p); }),
        sdk.showFailed.Connect([this](const services::AdvertError& e) { RewardedVideoAdShowFailedEvent(e); }),
    };
    sdk_ = &sdk;
    // Set last, so that IsInited implies a stored SDK pointer and connected events.
    IsInited = true;
}

void AdsHeader::OnDestroy() { Unsubscribe(); }

void AdsHeader::Unsubscribe() noexcept {
    // This can run twice, from OnDestroy and the destructor, and over unconnected slots when Start
    // returned early, so Disconnect has to tolerate both.
    for (auto& connection : connections_) connection.Disconnect();
}

void AdsHeader::ShowRewarded(Callback OnSuccess, Callback OnCancel) {
    if (!IsInited || sdk_ == nullptr) {
        engine::Log::Warning("Ads> Не удалось проинициализировать провайдера источника рекламы");
        if (OnCancel) OnCancel();
        return;
    }
    // The pair is stored before the SDK is asked, so an event raised during the call already finds
    // the new callbacks.
    OnRewardedOk = std::move(OnSuccess);
    OnRewardedError = std::move(OnCancel);
    sdk_->ShowRewardedVideo();
}

void AdsHeader::RewardedVideoAdOpenedEvent() {}

void AdsHeader::RewardedVideoAdClosedEvent() {}

void AdsHeader::RewardedVideoAvailabilityChangedEvent(bool available) { ready_rewarded = available; }

void AdsHeader::RewardedVideoAdStartedEvent() {}

void AdsHeader::RewardedVideoAdEndedEvent() {}

// NOLINTNEXTLINE(readability-make-member-function-const): it runs the caller's callback
void AdsHeader::RewardedVideoAdRewardedEvent(const services::AdvertPlacement& /*placement*/) {
    // A copy: the callback may make a new request, which replaces the stored pair while it runs.
    if (Callback ok = OnRewardedOk) ok();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it runs the caller's callback
void AdsHeader::RewardedVideoAdShowFailedEvent(const services::AdvertError& /*error*/) {
    // Copied for the same reason as the success callback: a retry from inside it would replace the
    // function being run.
    if (Callback cancel = OnRewardedError) cancel();
}

}  // namespace kariera
