#pragma once
// A sound by name (the backend's sound bank maps names to samples) and its length in seconds.

#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;

    [[nodiscard]] bool empty() const noexcept { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
