/*
 * Resolves the process-wide advertising SDK, keeping the LocalAdvertService fallback out of the
 * header.
 */
#include "services/AdvertService.h"

#include "services/LocalAdvertService.h"

namespace services {

AdvertService& AdvertService::Instance() { return ServiceSlot<AdvertService>::InstalledOr<LocalAdvertService>(); }

}  // namespace services
