/*
 * Holds the misfortune roll's two constant tables and hands them out as read-only spans, which
 * stay valid for the whole run.
 */
#include "core/Misfortunes.h"

namespace kariera::Misfortunes {

namespace {

// clang-format off
constexpr PropertyMisfortune kProperty[] = {
    {0, Item(0) | Item(1), "PipecBrod", 8},
    {1, Item(1), "PipecBomj", 6},
    {2, Item(2), "PipecAuto", 5},
    {3, Item(3), "PipecVilla", 5},
    {3, Item(4), "PipecYaht", 4},
};

constexpr StaffMisfortune kStaff[] = {
    {10, 1, 0, 0, "PipecBumagi", 5, Loss::Full},
    {8, kAnyStatus, 16, 1, "PipecDoctor", 5, Loss::DividedByA},
    {10, 1, 0, 2, "PipecSud", 5, Loss::Full},
    {6, 2, 0, 3, "PipecPohBum", 5, Loss::Shares},
};
// clang-format on

}  // namespace

// Row order matters: the roll keeps the last fitting row, so status 3 owning neither item 3 nor 4
// gets PipecYaht.
std::span<const PropertyMisfortune> Property() noexcept { return kProperty; }

std::span<const StaffMisfortune> Staff() noexcept { return kStaff; }

}  // namespace kariera::Misfortunes
