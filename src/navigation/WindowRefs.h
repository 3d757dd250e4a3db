#pragma once
// Null-safe access to the scene references a window holds: a reference the scene did not set (or
// whose object is gone) reads as absent, and writing through it does nothing.

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kariera {

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

/// A missing input reads as an empty one.
[[nodiscard]] inline std::string_view InputText(const engine::Ref<engine::InputField>& input) {
    return input ? std::string_view(input->text()) : std::string_view();
}

/// Fills an input as a window prefills its popup: without a change event, so that the handlers
/// of the player's typing (the bank's instalment line) do not run for what the window wrote.
inline void SetInput(const engine::Ref<engine::InputField>& input, const std::string& text) {
    if (input) input->SetTextWithoutNotify(text);
}

/// Entry `i` of a row of references, or null past its end.
template <typename T>
[[nodiscard]] T* At(const std::vector<engine::Ref<T>>& refs, std::size_t i) noexcept {
    return i < refs.size() ? refs[i].get() : nullptr;
}

}  // namespace kariera
