#pragma once
// Decimal numbers read from and written as text the same way on every platform and in every
// locale, without the floating-point std::from_chars / std::to_chars that some standard libraries
// lack. A text is a number only as a whole: an optional '-', digits with an optional fraction
// ("5", "0.25", ".5", "5."), an optional exponent ("1e-3"); no '+', no spaces, no inf or nan.
// The value is the nearest one of the type, as from_chars would give; a number too large for the
// type, or one that is not 0 but rounds to 0, is not taken.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

/// `value` as d.ddd...e±XX with `digits` digits after the point, rounded exactly (the digits
/// to_chars would give in scientific form with that precision); a '.' whatever the locale.
[[nodiscard]] std::string FormatScientific(double value, int digits);

}  // namespace engine
