/*
 * Prints a holding as its amount; the cast keeps this operator from picking itself again.
 */
#include "core/Wallet.h"

#include <ostream>

namespace kariera {

std::ostream& operator<<(std::ostream& out, const Holding& holding) {
    return out << static_cast<std::int32_t>(holding);
}

}  // namespace kariera
