#pragma once
// JSON written out of what the game stores or was handed: a text that is not valid UTF-8 (another
// program's row, a damaged file, a platform's parameter) has its bad bytes replaced by U+FFFD
// instead of failing the whole document.

#include <string>

namespace services {

/// `value` as JSON text: on one line for `indent` -1, else indented by that many spaces.
template <typename Json>
[[nodiscard]] std::string JsonText(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace services
