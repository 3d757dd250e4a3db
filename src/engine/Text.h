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
    void SetText(std::string text) {
        if (text != text_) {
            text_ = std::move(text);
            Touch();
        }
    }
    [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
    void SetFontSize(int size) noexcept {
        if (size != fontSize_) {
            fontSize_ = size;
            Touch();
        }
    }
    [[nodiscard]] TextAnchor alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAnchor a) noexcept {
        if (a != alignment_) {
            alignment_ = a;
            Touch();
        }
    }
    [[nodiscard]] bool bold() const noexcept { return bold_; }
    void SetBold(bool b) noexcept {
        if (b != bold_) {
            bold_ = b;
            Touch();
        }
    }
    [[nodiscard]] bool richText() const noexcept { return richText_; }
    void SetRichText(bool on) noexcept {
        if (on != richText_) {
            richText_ = on;
            Touch();
        }
    }
    [[nodiscard]] bool wrap() const noexcept { return wrap_; }
    void SetWrap(bool on) noexcept {
        if (on != wrap_) {
            wrap_ = on;
            Touch();
        }
    }

private:
    std::string text_;
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool richText_ = true;
    bool wrap_ = true;
};

}  // namespace engine
