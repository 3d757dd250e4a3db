#pragma once
// A text label. The string may carry rich-text markup (<color=red>, <color=#RRGGBBAA>, <size=N>,
// closing tags; see RichText.h). It wraps inside its rectangle and is aligned in it. Setting the
// same text again changes nothing (no redraw).

#include "engine/Graphic.h"

#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void SetText(std::string text) { SetDrawn(text_, std::move(text)); }
    [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
    void SetFontSize(int size) noexcept { SetDrawn(fontSize_, size); }
    [[nodiscard]] TextAnchor alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAnchor a) noexcept { SetDrawn(alignment_, a); }
    [[nodiscard]] bool bold() const noexcept { return bold_; }
    void SetBold(bool b) noexcept { SetDrawn(bold_, b); }
    [[nodiscard]] bool richText() const noexcept { return richText_; }
    void SetRichText(bool on) noexcept { SetDrawn(richText_, on); }
    [[nodiscard]] bool wrap() const noexcept { return wrap_; }
    void SetWrap(bool on) noexcept { SetDrawn(wrap_, on); }

private:
    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool richText_ = true;
    bool wrap_ = true;
};

}  // namespace engine
