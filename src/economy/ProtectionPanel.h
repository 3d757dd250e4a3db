#pragma once
// The office's list of protections: the misfortunes that the player's status leaves them open to,
// each from the year it can strike, with what prevents it and that item's or person's price, and
// "protected" where it is owned or hired. It reads the same table the misfortune roll reads.

#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class ProtectionPanel : public engine::Component {
public:
    /// The list's window (shown by Open) and its text.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> ListText;

    /// One misfortune the status leaves open: what prevents it (any one of them suffices).
    struct Exposure {
        std::string key;
        std::int32_t fromYear = 0;
        struct Preventer {
            std::string name;
            std::int32_t price = 0;    // the current price, or the lowest it can be drawn at
            std::int32_t highest = 0;  // above `price` while the price is still to be drawn
            bool staff = false;        // a wage a year rather than a price
            bool have = false;
        };
        std::vector<Preventer> preventers;
        [[nodiscard]] bool covered() const noexcept;
    };

    /// The misfortunes open at the current status, in the order they are rolled.
    [[nodiscard]] static std::vector<Exposure> Exposures();
    /// The list as the panel shows it.
    [[nodiscard]] static std::string Text();
    /// Fills the list and shows it.
    void Open();
};

}  // namespace kariera
