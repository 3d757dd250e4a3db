#pragma once
// The script lines of a life played only with buttons: the start flow to the office (English, a
// new game at 30 on the middle level, the continue-or-new panel answered "new", which switches
// saving on), then any number of game years, each stepped with the office's step button until the
// annual report opens, paid, its one verdict closed and the finance window left.
//
// Each year must leave exactly one message popup, so the set-up makes the year predictable: cash
// far above any year's expenses (no "bad year" notice beside the verdict), the flat (property 0)
// against the only misfortune of status 0, and the doctor (subordinate 1) against the one that
// comes after sixteen years. The misfortune rolls still run every step; they find nothing to take.

#include <cstdint>
#include <string>

namespace bench {

class LifeScript {
public:
    /// From launch to the office of a new, saved game, set up as above.
    [[nodiscard]] static std::string NewGame();
    /// `years` game years from the office right after NewGame() (the first year ends on the 4th
    /// step, every later one on the 5th), back in the office after each.
    [[nodiscard]] static std::string Years(std::int32_t years);
};

}  // namespace bench
