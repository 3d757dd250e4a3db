#pragma once
// A one-line text input. Typed characters pass the content type's filter: IntegerNumber takes
// digits and one leading '-'; the character limit (0: none) caps the length. The placeholder label
// shows when the text is empty; textComponent shows the text. `text` can also be set directly by code.

#include "engine/Selectable.h"
#include "engine/Signal.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    /// At most this many characters (0: no limit). A limit below the current text cuts the text to it.
    [[nodiscard]] int characterLimit() const noexcept { return characterLimit_; }
    void SetCharacterLimit(int limit);
    /// Shows the text (owned by the scene, a child object); the caret follows it.
    [[nodiscard]] Text* textComponent() const noexcept { return textComponent_; }
    void SetTextComponent(Text* text) noexcept {
        if (text == textComponent_) return;
        textComponent_ = text;
        DrawSerial::Bump();
    }
    /// Shows when the text is empty (owned by the scene; null: none).
    [[nodiscard]] Text* placeholder() const noexcept { return placeholder_; }
    void SetPlaceholder(Text* placeholder);
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// Sets the text as code does (no filter), refreshes the labels, emits onValueChanged if changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Types UTF-8 text as the keyboard does, character by character through the filter.
    void Type(std::string_view typed);
    /// Removes the last character (UTF-8 aware).
    void Backspace();
    /// Whether `c` may be appended to the current text under the content type.
    [[nodiscard]] bool Accepts(char32_t c) const noexcept;

    /// Being edited: the caret shows.
    [[nodiscard]] bool focused() const noexcept { return focused_; }
    void SetFocused(bool on) noexcept { Assign(focused_, on); }

protected:
    void Start() override;

private:
    void RefreshLabels();
    std::string text_;
    Text* textComponent_ = nullptr;
    Text* placeholder_ = nullptr;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
