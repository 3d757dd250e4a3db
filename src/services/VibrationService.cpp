/*
 * Serves the installed vibration service, or the local one while none is installed.
 */
#include "services/VibrationService.h"

#include "services/LocalVibrationService.h"

namespace services {

VibrationService& VibrationService::Instance() {
    return ServiceSlot<VibrationService>::InstalledOr<LocalVibrationService>();
}

}  // namespace services
