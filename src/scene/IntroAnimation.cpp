/*
 * Update runs two separate timers: the logo's pop, restarted by Play, and the fade, started when
 * IntroControl on the same object ends the intro. The fade records the graphics' colours once, at
 * its start. Each later frame scales alpha from that record until it reaches zero and the visual
 * is hidden.
 */
#include "scene/IntroAnimation.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Time.h"
#include "navigation/IntroControl.h"

#include <algorithm>

namespace scene {
namespace {

void CollectGraphics(engine::GameObject& object, std::vector<std::pair<engine::Graphic*, engine::Color>>& out) {
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<engine::Graphic*>(component.get()))
            out.emplace_back(graphic, graphic->color());
    }
    for (const auto& child : object.children()) CollectGraphics(*child, out);
}

// Ease-out with a little overshoot: 0 at the start, 1 at the end, peaking just above 1.
float EaseOutBack(float x) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = x - 1.0f;
    // Peaks at about 1.1 near x = 0.58, so the logo reaches a scale of about 1.07 before settling
    // at 1.
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void IntroAnimation::Play() {
    popping_ = true;
    popT_ = 0.0f;
    if (logo) logo->transform().SetLocalScale({0.3f, 0.3f, 1.0f});
}

void IntroAnimation::Update() {
    const float dt = engine::Time::deltaTime();
    if (popping_) {
        // The clamp makes the last step land on the end of the curve, however long the frame was.
        popT_ = std::min(popT_ + dt, popSeconds);
        const float s = 0.3f + 0.7f * EaseOutBack(popSeconds > 0.0f ? popT_ / popSeconds : 1.0f);
        if (logo) logo->transform().SetLocalScale({s, s, 1.0f});
        if (popT_ >= popSeconds) popping_ = false;
    }
    const auto* intro = gameObject().GetComponent<kariera::IntroControl>();
    if (!fading_ && intro && !intro->played && intro->t > 0.0f) {
        fading_ = true;
        // Raw pointers are kept, so these graphics must outlive the fade; any added later keep
        // their full alpha.
        if (visual) CollectGraphics(*visual, graphics_);
    }
    if (!fading_ || !visual || !visual->activeSelf()) return;
    fadeT_ += dt;
    const float alpha = fadeSeconds > 0.0f ? std::clamp(1.0f - fadeT_ / fadeSeconds, 0.0f, 1.0f) : 0.0f;
    ApplyFade(alpha);
    if (alpha <= 0.0f) visual->SetActive(false);
}

void IntroAnimation::ApplyFade(float alpha) {
    for (auto& [graphic, base] : graphics_) {
        // Starting from base stops the fade compounding: a base alpha of 0.5 at alpha 0.75 gives
        // 0.375.
        engine::Color c = base;
        c.a *= alpha;
        graphic->SetColor(c);
        graphic->SetRaycastTarget(false);
    }
}

}  // namespace scene
