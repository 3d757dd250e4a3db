#pragma once
// The intro: plays its animation for at most `playTime` seconds or until a touch, then switches on
// the object that carries the games-service connector and removes itself three seconds later.

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace kariera {

class IntroControl : public engine::Component {
public:
    std::int32_t playTime = 5;
    bool played = false;
    engine::Ref<engine::GameObject> InitGoogleGo;
    engine::Animator* an = nullptr;
    float t = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace kariera
