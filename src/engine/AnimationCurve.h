#pragma once
// A curve of keys (time, value, in and out tangents). Between two keys it is the cubic Hermite
// spline of their values and tangents; before the first key and after the last it holds the end
// key's value. An empty curve evaluates to 0.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Keys are kept sorted by time.
    void AddKey(Keyframe key);
    [[nodiscard]] const std::vector<Keyframe>& keys() const noexcept { return keys_; }
    [[nodiscard]] int length() const noexcept { return static_cast<int>(keys_.size()); }
    [[nodiscard]] float Evaluate(float time) const noexcept;

    /// A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
