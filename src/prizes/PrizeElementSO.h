#pragma once
// One kind of prize of the wheel, as data: its sound class (customId: 0 the empty-prize sound, 99
// the best-prize sound, anything else the prize-fill sound), the localization key of its name,
// whether a landed prize is shown in the collected row and awarded (showOnCollected, which also
// needs an icon), its icon and its place in the award order (ascending priority). GamePlay tells
// prizes apart by identity: the scene points its prize fields at the entries of one catalogue.
//
// The catalogue is the file assets/prizes/prizes.json: one object whose members are named after
// those GamePlay fields ("prizeEmpty", "prizeMoney", ...), each with exactly the five fields
// below. Every field is checked; a bad entry is logged (naming the file, the entry and the field)
// and replaced by the empty prize, and a missing or broken file gives thirteen empty prizes. A
// catalogue always holds all thirteen names.

#include "engine/Sprite.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kariera {

class PrizeElementSO {
public:
    std::int32_t customId = 0;
    std::string localizedKey;
    bool showOnCollected = false;
    engine::Sprite icon;
    std::int32_t priority = 0;

    /// The name in the current language, or "" when the prize has no key.
    [[nodiscard]] std::string GetLocalizedName() const;

    /// The prize that wins nothing: what stands in for an entry that is missing or broken.
    [[nodiscard]] static PrizeElementSO Empty();
};

/// The thirteen prizes of a catalogue, by the name of the GamePlay field that holds each.
inline constexpr std::array<std::string_view, 13> kPrizeNames{
    "prizeEmpty", "prizeMoney", "prizeAction",     "prizeApartment", "prizeCar",   "prizeVilla",  "prizeYacht",
    "prizePlane", "prizeBar",   "prizeRestaurant", "prizeStore",     "prizeHotel", "prizeFactory"};

/// Prizes by name. Entries keep their addresses while the catalogue lives (also when it is moved).
using PrizeCatalogue = std::map<std::string, PrizeElementSO, std::less<>>;

/// Reads the catalogue from `file`; never throws.
[[nodiscard]] PrizeCatalogue LoadPrizeCatalogue(const std::filesystem::path& file);
/// Reads the catalogue from JSON text; `source` names it in log lines.
[[nodiscard]] PrizeCatalogue ParsePrizeCatalogue(std::string_view text, std::string_view source);

}  // namespace kariera
