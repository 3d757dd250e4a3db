#pragma once
// The player's text size: one factor for every label, 1 as the windows are laid out, up to 1.5.
// The renderer draws each label's letters that much larger, and shrinks a label back towards its
// laid-out size where the larger letters would not fit its rectangle (and below it, at any text
// size, where a word or an amount would not fit a line whole). Layout and the labels' own sizes
// stay as they are.

namespace engine {

class TextScale {
public:
    static constexpr float kMin = 1.0f;
    static constexpr float kMax = 1.5f;

    [[nodiscard]] static float Get() noexcept;
    /// Values outside kMin..kMax (and NaN) are brought into it.
    static void Set(float scale) noexcept;
};

}  // namespace engine
