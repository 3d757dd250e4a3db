/*
 * Stores keys in time order and interpolates between the two that surround a given time. Both the
 * constructor and `AddKey` keep that order, which the binary search in `Evaluate` depends on.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
[[nodiscard]] bool Earlier(const Keyframe& a, const Keyframe& b) noexcept { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys with equal times in the order they were given; `AddKey` matches
    // this by inserting after its equals.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
}

float AnimationCurve::Evaluate(float time) const noexcept {
    if (keys_.empty()) return 0.0f;
    // NaN has to leave here: it compares false with everything, so the search below would return
    // the end iterator.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const Keyframe probe{time, 0, 0, 0};
    // The time now lies strictly inside the curve, so `next` is neither the first key nor the end,
    // and `next - 1` exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), probe, Earlier);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    if (!(dt > 0.0f)) return k1.value;
    // An infinite tangent is a step: the value holds until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    // Position within the segment, 0 to 1. With keys (0, 0) and (2, 10), flat tangents and time
    // 0.5, s is 0.25, h01 is 0.15625 and the result is 1.5625.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so `dt` scales them to the segment's 0 to 1 range.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times give slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

}  // namespace engine
