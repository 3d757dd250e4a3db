/*
 * Edits a one-line UTF-8 string and keeps two labels in step with it. Typed bytes are decoded one
 * code point at a time, filtered and appended, while text set by code skips the filter and the
 * limit. Edits that notify refresh the labels before emitting onValueChanged, so listeners find
 * the labels already matching the text.
 */
#include "engine/InputField.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

#include <algorithm>

namespace engine {

namespace {

// Decodes the UTF-8 character of `s` at `i` and moves `i` past it. A malformed sequence gives false
// and moves on by one byte.
bool NextChar(std::string_view s, std::size_t& i, char32_t& c) noexcept {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (b0 < 0x80) {
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return false;
    }
    // A lead byte whose sequence would run past the end is refused here, so the loop below never
    // reads beyond `s`.
    if (i + extra >= s.size() && extra > 0) {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skipping only the lead byte lets a valid character right after it still be read: C3
            // 41 drops C3, then yields 'A'.
            ++i;
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Each length has a smallest legal value: C0 80 decodes to 0, below 0x80, and is refused.
    const bool overlong = (extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    return true;
}

[[nodiscard]] std::size_t CountChars(std::string_view s) noexcept {
    std::size_t n = 0;
    for (unsigned char b : s) n += (b & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    RefreshLabels();
    onValueChanged.Emit(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    RefreshLabels();
}

void InputField::Type(std::string_view typed) {
    bool changed = false;
    std::size_t count = CountChars(text_);
    std::size_t i = 0;
    while (i < typed.size()) {
        const std::size_t at = i;
        char32_t c = 0;
        if (!NextChar(typed, i, c)) continue;  // malformed bytes are dropped
        // `count` includes characters appended in this call, so a long paste stops exactly at the
        // limit.
        if (characterLimit_ > 0 && count >= static_cast<std::size_t>(characterLimit_)) break;
        if (!Accepts(c)) continue;
        text_.append(typed.substr(at, i - at));
        ++count;
        changed = true;
    }
    if (!changed) return;
    RefreshLabels();
    onValueChanged.Emit(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
    RefreshLabels();
    onValueChanged.Emit(text_);
}

bool InputField::Accepts(char32_t c) const noexcept {
    if (contentType == ContentType::IntegerNumber) {
        if (c >= U'0' && c <= U'9') return true;
        // Typing appends as it goes, so "-5-3" becomes "-53": the second '-' meets a non-empty
        // text.
        return c == U'-' && text_.empty();
    }
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);  // no control characters in one line
}

void InputField::SetCharacterLimit(int limit) {
    limit = std::max(limit, 0);
    if (limit == characterLimit_) return;
    characterLimit_ = limit;
    DrawSerial::Bump();
    if (limit == 0 || CountChars(text_) <= static_cast<std::size_t>(limit)) return;
    // Keep the first `limit` characters: cut before the lead byte of the one after them.
    std::size_t end = 0;
    // With limit 2, "aéb" (4 bytes) stops at the lead byte of 'b', so `end` is 3 and "aé" stays.
    for (int kept = 0; end < text_.size(); ++end) {
        if ((static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) continue;
        if (kept == limit) break;
        ++kept;
    }
    SetText(text_.substr(0, end));
}

void InputField::SetPlaceholder(Text* placeholder) {
    if (placeholder == placeholder_) return;
    placeholder_ = placeholder;
    DrawSerial::Bump();
    RefreshLabels();
}

// SetTextComponent does not refresh, so a label attached before the start gets its text here.
void InputField::Start() { RefreshLabels(); }

void InputField::RefreshLabels() {
    if (textComponent_) textComponent_->SetText(text_);
    // A placeholder on the field's own object is left alone, since deactivating it would switch
    // off the field too.
    if (placeholder_ && &placeholder_->gameObject() != &gameObject()) {
        placeholder_->gameObject().SetActive(text_.empty());
    }
}

}  // namespace engine
