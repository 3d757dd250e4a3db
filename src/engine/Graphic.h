#pragma once
// Base of the drawn widgets (Text, Image, RawImage): a colour and whether it catches the pointer.
// A raycast target on top takes a click even when it has no button (popup backdrops rely on it).
// `version` grows on every change that alters the drawn look, so a backend can cache; each such
// change also moves the DrawSerial on.

#include "engine/Component.h"
#include "engine/DrawSerial.h"
#include "engine/Math.h"

#include <cstdint>
#include <utility>

namespace engine {

class Graphic : public Component {
public:
    [[nodiscard]] const Color& color() const noexcept { return color_; }
    void SetColor(const Color& color) noexcept { SetDrawn(color_, color); }
    [[nodiscard]] bool raycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool on) noexcept {
        if (on == raycastTarget_) return;
        raycastTarget_ = on;
        DrawSerial::Bump();  // the keyboard focus ring is drawn only on a widget the pointer reaches
    }

    [[nodiscard]] std::uint64_t version() const noexcept { return version_; }

protected:
    void Touch() noexcept {
        ++version_;
        DrawSerial::Bump();
    }
    /// Sets one drawn value of the widget: a different value is stored and touches it, an equal
    /// one changes nothing (no redraw).
    template <typename T>
    void SetDrawn(T& field, T value) {
        if (!(value == field)) {
            field = std::move(value);
            Touch();
        }
    }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::uint64_t version_ = 1;
};

}  // namespace engine
