#pragma once
// The screen of the local advertising SDK: an always-active object "Advert" under the canvas whose
// child "Overlay" is shown while a video plays. The overlay is a backdrop that takes every click,
// a panel with the caption "Advert", a picture area with a line of text, a countdown label and a
// close button. The component's per-frame update is the SDK's main-thread pump: it hands the frame
// to its LocalAdvertService, which runs the countdown and delivers its events.
//
// Object names (script paths): Advert/Overlay with Backdrop and Panel; Panel holds Caption,
// Screen/Body, Countdown and ButtonClose (its text on ButtonClose/Label).

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

class LocalAdvertService;
class Localization;

class AdvertOverlay final : public engine::Component {
public:
    /// Builds the overlay (hidden) as the last child of `canvas`, driven by `service`.
    static AdvertOverlay* Create(engine::GameObject& canvas, LocalAdvertService& service);

    /// Shows the overlay above every other child of the canvas.
    void Show();
    void Hide();
    /// Fills the labels in the current language: the countdown text, or the reward text once the
    /// video has ended (`secondsLeft` 0 or less). Nothing is done when they show that already.
    void SetTexts(int secondsLeft);
    /// The service is going away: no more frames are handed to it, and the overlay is destroyed.
    void Detach();

protected:
    void Update() override;

private:
    LocalAdvertService* service_ = nullptr;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> caption_;
    engine::Ref<engine::Text> body_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> closeLabel_;
    // What the labels show now: the seconds (0 once rewarded), in which language of which texts.
    int shownSeconds_ = -1;
    const Localization* shownBy_ = nullptr;
    std::string shownLanguage_;
};

}  // namespace services
