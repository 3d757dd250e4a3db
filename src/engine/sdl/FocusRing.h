#pragma once
// The look of the keyboard focus: a ring of one colour just outside the focused widget's rectangle,
// drawn over everything else (nothing covers a focused widget's centre).

#include "engine/Math.h"

namespace engine::sdl {

struct FocusRing {
    static constexpr Color kColor = Color::FromRgba8(0x4F, 0xD8, 0xFF);
    static constexpr float kGap = 4.0f;    // canvas units between the widget's edge and the ring
    static constexpr float kWidth = 4.0f;  // canvas units of the ring itself
};

}  // namespace engine::sdl
