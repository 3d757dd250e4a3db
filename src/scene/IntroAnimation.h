#pragma once
// The intro's look: the Animator's "start" trigger pops the logo in (a short scale with a slight
// overshoot); when IntroControl on the same object ends the intro (time up or a touch), the whole
// picture fades out within fadeSeconds and is then hidden, so it no longer takes the pointer while
// the object waits for its delayed removal.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace scene {

class IntroAnimation final : public engine::Component {
public:
    engine::Ref<engine::GameObject> visual;  // what fades out
    engine::Ref<engine::GameObject> logo;    // what pops in
    float popSeconds = 0.7f;
    float fadeSeconds = 0.4f;

    /// Bound to the Animator's "start" trigger.
    void Play();

protected:
    void Update() override;

private:
    void ApplyFade(float alpha);

    bool popping_ = false;
    float popT_ = 0.0f;
    bool fading_ = false;
    float fadeT_ = 0.0f;
    std::vector<std::pair<engine::Graphic*, engine::Color>> graphics_;
};

}  // namespace scene
