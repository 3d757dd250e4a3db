/*
 * Resolves the process-wide analytics SDK, keeping the LocalAnalyticsService fallback out of the
 * header.
 */
#include "services/AnalyticsService.h"

#include "services/LocalAnalyticsService.h"

namespace services {

AnalyticsService& AnalyticsService::Instance() {
    return ServiceSlot<AnalyticsService>::InstalledOr<LocalAnalyticsService>();
}

}  // namespace services
