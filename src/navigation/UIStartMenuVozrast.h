#pragma once
// The age window of a new game: the player types an age (18 to 65) and picks one of three
// difficulty levels, which sets the starting cash; a valid age opens the main window.

#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <optional>
#include <string_view>

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace kariera {

class UIStartMenuVozrast : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> InputText;
    engine::Ref<engine::Text> BtnGoText;
    engine::Ref<engine::Text> ChkText1;
    engine::Ref<engine::Text> ChkText2;
    engine::Ref<engine::Text> ChkText3;
    engine::Ref<engine::InputField> inputVozrast;
    engine::Ref<engine::Text> textError;
    engine::Ref<engine::Toggle> toggle1;
    engine::Ref<engine::Toggle> toggle2;
    engine::Ref<engine::Toggle> toggle3;

    void RefreshUI();
    /// Applies the difficulty of every toggle that is on, in the order 1, 2, 3.
    void OnButtonDiff();
    /// Validates the typed age and starts the game.
    void OnButtonClick();

    /// The typed age: 999 for an empty text, none for a text that is not a 16-bit whole number.
    [[nodiscard]] static std::optional<int> ParseAge(std::string_view text);
    /// The error key for an age, or none when it is accepted.
    [[nodiscard]] static std::optional<std::string_view> AgeError(int age) noexcept;

    /// Follows every change of language with RefreshUI.
    LanguageFollower language;

protected:
    void Start() override;
};

}  // namespace kariera
