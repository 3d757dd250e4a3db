#pragma once
// The lookup shorthand: the text of a key in the current language, from the localization service,
// and the two ways the windows use it on their labels.

#include "engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace kariera {

/// The text of `key` in the current language (the key itself when it has no text).
[[nodiscard]] std::string Localize(std::string_view key);
/// The text of `key` used as a format pattern, {0}, {1}, ... filled from `args` in order.
[[nodiscard]] std::string LocalizeFormat(std::string_view key, const std::vector<std::string>& args);
/// Shows the text of `key` on `label`; a label the scene did not set is skipped.
void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key);

}  // namespace kariera
