/*
 * Builds the two consent-popup events and sends them through AnalyticsCenter to the providers in
 * kGameEventsMask. Neither passes a value, so the center adds "value" as 1.
 */
#include "services/analytics/GDPREvents.h"

#include "services/analytics/AnalyticsCenter.h"

namespace Orlumi::Services::ExternalServices::Analytics {

std::string GDPREvents::ToString(CONSENT_TYPE type) {
  switch (type) {
    case CONSENT_TYPE::ACCEPTED:
      return "ACCEPTED";
    case CONSENT_TYPE::DENIED:
      return "DENIED";
    case CONSENT_TYPE::UNKNOWN:
      return "UNKNOWN";
  }
  // Catches numbers cast to the enum from outside its list, so the "consent" parameter still
  // carries one of the three names.
  return "UNKNOWN";
}

void GDPREvents::GDPRPopupShow(bool isCustom, const std::string& location) {
  AnalyticsCenter::SendEvent(
      "GDPR popup show", AnalyticsParameters{{"custom", isCustom}, {"location", location}}, kGameEventsMask);
}

void GDPREvents::GDPRStatusChanged(CONSENT_TYPE type, bool isCustom, const std::string& location) {
  AnalyticsCenter::SendEvent(
      "GDPR popup consent",
      AnalyticsParameters{{"consent", ToString(type)}, {"custom", isCustom}, {"location", location}},
      kGameEventsMask);
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
