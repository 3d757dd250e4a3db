#pragma once
// Reads the amounts the player types into the economy windows' input fields. A text is a whole decimal
// number with optional blanks around it and an optional sign ("+" everywhere, "-" only where a signed
// number is read); an empty text stands for the default the window gives. Anything else (letters, a
// stray sign, a value outside the target type) reads as no number, so the caller can end its handler
// at the read. Texts of any length or content are safe: nothing throws and nothing overflows.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kariera {

class AmountInput {
public:
    /// An unsigned 32-bit amount; a minus sign reads as no number (even "-0").
    [[nodiscard]] static std::optional<std::uint32_t> ReadUnsigned(std::string_view text,
                                                                   std::uint32_t whenEmpty = 0) noexcept;
    /// A signed 32-bit amount.
    [[nodiscard]] static std::optional<std::int32_t> ReadSigned(std::string_view text,
                                                                std::int32_t whenEmpty = 0) noexcept;
    /// A signed 16-bit amount.
    [[nodiscard]] static std::optional<std::int16_t> ReadSigned16(std::string_view text,
                                                                  std::int16_t whenEmpty = 0) noexcept;
};

}  // namespace kariera
