#pragma once
// What the program's one-line messages show of the values they name (a script's words, a file
// name, a data directory): a value a script or a shell handed over may hold NUL, escape sequences
// and line breaks, or be 120 KB long. Control bytes are shown escaped (\n, \t, \r, else \xNN) so
// that nothing reaches the terminal raw and a message stays one line; a long value is cut at a
// letter's start with "…" and its whole size, so that the reason after it stays in sight. A whole
// line that still runs long (a lower layer's reason that names a long file) keeps its start and
// its end around a "…".

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

/// The bytes of a value shown (its escapes counted); beyond them it is cut.
inline constexpr std::size_t kShownValueBytes = 200;
/// The bytes of a message line shown in full; beyond them its middle gives way.
inline constexpr std::size_t kShownLineBytes = 1024;

/// `text` with its control bytes escaped.
[[nodiscard]] std::string Escaped(std::string_view text);
/// `value` in single quotes, escaped, and cut where it shows kShownValueBytes: 'abc…' (120000 bytes).
[[nodiscard]] std::string Quoted(std::string_view value);
/// `line` escaped, and beyond kShownLineBytes its start and end around "…".
[[nodiscard]] std::string MessageLine(std::string_view line);

}  // namespace app
