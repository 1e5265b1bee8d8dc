/*
 * Packs a popup's name and location into one event for AnalyticsCenter under the shared game mask;
 * ShowRatingPopUp arrives here too.
 */
#include "services/analytics/PopupEvents.h"

#include "services/analytics/AnalyticsCenter.h"

namespace Orlumi::Services::ExternalServices::Analytics {

void PopupEvents::ShowPopup(const std::string& name, const std::string& location) {
  AnalyticsCenter::SendEvent("show popup", AnalyticsParameters{{"name", name}, {"location", location}},
                             kGameEventsMask);
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
