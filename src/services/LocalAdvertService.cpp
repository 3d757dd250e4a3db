/*
 * Plays a rewarded video as an overlay with a countdown and tells the game about each step through
 * events. Showing, closing and the per-frame Tick move state_ between Idle, Playing and Ended,
 * while Queue collects the events in pending_ for Tick to deliver. Init has to succeed before a
 * show can start.
 */
#include "services/LocalAdvertService.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/AdvertOverlay.h"

#include <cmath>
#include <string>
#include <utility>

namespace services {
namespace {
// What is left of a countdown after float steps that should have reached 0 exactly.
constexpr double kCountdownTolerance = 1e-4;
constexpr std::size_t kAppKeyLength = 8;
constexpr float kLongestVideo = 3600.0f;
}  // namespace

// Comparisons with NaN are false, so the negated test below catches NaN as well as negative
// lengths; a plain "less than 0" would let it through.
LocalAdvertService::LocalAdvertService(LocalAdvertOptions options) : options_(options) {
    // A negative or NaN length plays no video at all; an endless one would never pay.
    if (!(options_.countdownSeconds >= 0.0f)) options_.countdownSeconds = 0.0f;
    if (options_.countdownSeconds > kLongestVideo) options_.countdownSeconds = kLongestVideo;
}

LocalAdvertService::~LocalAdvertService() {
    // The overlay was given a reference to this service when it was made, so one that still exists
    // is told to let go of it.
    if (auto* overlay = overlay_.get()) overlay->Detach();
}

void LocalAdvertService::ValidateIntegration() {
    engine::Log::Info(Supported() ? "Adverts: local advert service (a video is an overlay with a countdown)"
                                  : "Adverts: no advertising SDK on this device");
}

void LocalAdvertService::Init(std::string_view appKey) {
    if (!Supported()) {
        engine::Log::Warning("Adverts: the advertising SDK is not supported here; initialisation ignored");
        return;
    }
    // A key of another length only earns a warning; initialisation carries on.
    if (appKey.size() != kAppKeyLength) {
        engine::Log::Warning("Adverts: the application key should have " + std::to_string(kAppKeyLength) +
                             " characters, it has " + std::to_string(appKey.size()));
    }
    initialised_ = true;
    Queue([this] { availabilityChanged.Emit(!options_.failEveryShow); });
}

void LocalAdvertService::ShowRewardedVideo() {
    if (!initialised_) return Fail(kNotInitialised, "the advertising SDK is not initialised");
    if (options_.failEveryShow) return Fail(kNoVideo, "no video is available");
    if (state_ != State::Idle) return Fail(kAlreadyShowing, "a video is already showing");
    // Must come before state_ is set, because making a new overlay puts state_ back to Idle.
    AdvertOverlay* overlay = Overlay();
    if (overlay == nullptr) return Fail(kNoScene, "there is no scene to show the video in");
    state_ = State::Playing;
    remaining_ = options_.countdownSeconds;
    overlay->Show();
    RefreshOverlay();
    Queue([this] { opened.Emit(); });
    Queue([this] { started.Emit(); });
}

void LocalAdvertService::Close() {
    // A second close finds Idle and sends nothing, so each show gets at most one closed event.
    if (state_ == State::Idle) return;
    state_ = State::Idle;
    remaining_ = 0.0;
    if (auto* overlay = overlay_.get()) overlay->Hide();
    Queue([this] { closed.Emit(); });
}

void LocalAdvertService::Tick(float unscaledDelta) {
    if (state_ == State::Playing) {
        remaining_ -= unscaledDelta;
        if (remaining_ <= kCountdownTolerance) {
            // Leaving Playing here keeps ended and rewarded from being queued again next frame.
            // Both go out in the delivery below, in this same Tick.
            state_ = State::Ended;
            remaining_ = 0.0;
            Queue([this] { ended.Emit(); });
            Queue([this] { rewarded.Emit(AdvertPlacement{"rewarded", "reward", 1}); });
        }
    }
    if (state_ != State::Idle) RefreshOverlay();
    if (pending_.empty()) return;
    // Events queued while these are delivered (a handler asking for another video) wait a frame.
    std::vector<std::function<void()>> due;
    // Swapping leaves pending_ empty, so handlers can add to it without disturbing the loop over
    // due.
    due.swap(pending_);
    for (auto& event : due) event();
}

void LocalAdvertService::Queue(std::function<void()> event) {
    // Asking for the overlay also creates a missing one, which supplies the frame updates that
    // deliver the event.
    if (Overlay() == nullptr) {
        event();  // no scene, so no frames to wait for
        return;
    }
    pending_.push_back(std::move(event));
}

void LocalAdvertService::Fail(int code, const char* description) {
    Queue([this, error = AdvertError{code, description}] { showFailed.Emit(error); });
}

AdvertOverlay* LocalAdvertService::Overlay() {
    if (auto* overlay = overlay_.get()) return overlay;
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return nullptr;
    state_ = State::Idle;  // a video on screen went with its scene
    overlay_ = AdvertOverlay::Create(scene->canvas(), *this);
    return overlay_.get();
}

void LocalAdvertService::RefreshOverlay() {
    auto* overlay = overlay_.get();
    if (overlay == nullptr) return;
    // Rounding up shows 2.1 seconds left as 3 and 0.2 as 1, so the player does not see 0 while
    // time remains.
    overlay->SetTexts(state_ == State::Playing ? static_cast<int>(std::ceil(remaining_)) : 0);
}

}  // namespace services
