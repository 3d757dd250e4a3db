#pragma once
// Counts how often its object has been shown (every activation after the first build). The scene
// puts one on the annual report popup, so that `dump state` can tell how many reports opened.

#include "engine/Component.h"

namespace scene {

class ShowCounter final : public engine::Component {
public:
    [[nodiscard]] int shows() const noexcept { return shows_; }

protected:
    void OnEnable() override { ++shows_; }

private:
    int shows_ = 0;
};

}  // namespace scene
