#pragma once
// The lookup shorthand: the text of a key in the current language, from the localization service.

#include <string>
#include <string_view>

namespace kariera {

/// The text of `key` in the current language (the key itself when it has no text).
[[nodiscard]] std::string Localize(std::string_view key);

}  // namespace kariera
