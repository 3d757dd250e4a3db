#pragma once
// The local advertising SDK: a rewarded "video" is a full-screen overlay drawn over everything
// (a backdrop that takes every click, a panel with a caption, a countdown and a close button).
// When the countdown runs out the video has ended and the reward is earned; the player then
// closes it. Closing before the end sends only the closed event. Options make every show fail or
// make the SDK unsupported, so that the game's failure paths can be played.
//
// Events of one show, each delivered on the main thread by the overlay's per-frame update (never
// inside the call that caused them): opened and started; then ended and rewarded when the countdown
// runs out; then closed when the player closes the video. A video closed before its end sends
// closed and nothing more. A show that cannot happen sends only showFailed. availabilityChanged
// follows Init. (With no scene there are no frames to wait for, and events are delivered at once.)
// The countdown runs on unscaled time, so a paused game does not stop it.

#include "engine/Object.h"
#include "services/AdvertService.h"

#include <functional>
#include <vector>

namespace services {

class AdvertOverlay;

struct LocalAdvertOptions {
    /// Length of a video in seconds (0 to 3600; other values are brought into that range); the
    /// reward is earned at its end.
    float countdownSeconds = 5.0f;
    /// Every show fails with showFailed, and no video is reported available.
    bool failEveryShow = false;
    /// The SDK cannot run here: Supported() is false and Init does nothing, so the facade stays
    /// uninitialised.
    bool unsupported = false;
};

class LocalAdvertService final : public AdvertService {
public:
    /// Error codes of showFailed.
    static constexpr int kNotInitialised = 1;
    static constexpr int kNoVideo = 2;
    static constexpr int kAlreadyShowing = 3;
    static constexpr int kNoScene = 4;

    explicit LocalAdvertService(LocalAdvertOptions options = {});
    ~LocalAdvertService() override;

    [[nodiscard]] bool Supported() const noexcept override { return !options_.unsupported; }
    void ValidateIntegration() override;
    void Init(std::string_view appKey) override;
    void ShowRewardedVideo() override;

    [[nodiscard]] const LocalAdvertOptions& options() const noexcept { return options_; }
    [[nodiscard]] bool initialised() const noexcept { return initialised_; }
    /// A video is on screen (playing, or ended and waiting to be closed).
    [[nodiscard]] bool showing() const noexcept { return state_ != State::Idle; }

    /// What the overlay's close button does: takes the video off the screen and sends closed.
    void Close();

private:
    friend class AdvertOverlay;
    enum class State { Idle, Playing, Ended };

    /// One frame of the overlay: runs the countdown and delivers the queued events.
    void Tick(float unscaledDelta);
    void Queue(std::function<void()> event);
    void Fail(int code, const char* description);
    /// The overlay in the current scene, made when missing; null when there is no scene.
    AdvertOverlay* Overlay();
    void RefreshOverlay();

    LocalAdvertOptions options_;
    bool initialised_ = false;
    State state_ = State::Idle;
    double remaining_ = 0.0;
    std::vector<std::function<void()>> pending_;
    engine::Ref<AdvertOverlay> overlay_;
};

}  // namespace services
