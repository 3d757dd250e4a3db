#pragma once
// Base of the drawn widgets (Text, Image, RawImage): a colour and whether it catches the pointer.
// A raycast target on top takes a click even when it has no button (popup backdrops rely on it).
// `version` grows on every change that alters the drawn look, so a backend can cache.

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine {

class Graphic : public Component {
public:
    [[nodiscard]] const Color& color() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept {
        if (!(color == color_)) {
            color_ = color;
            ++version_;
        }
    }
    bool raycastTarget = true;

    [[nodiscard]] std::uint64_t version() const noexcept { return version_; }

protected:
    void Touch() noexcept { ++version_; }

private:
    Color color_ = Color::White();
    std::uint64_t version_ = 1;
};

}  // namespace engine
