/*
 * Builds shop events and hands them to AnalyticsCenter under the shared game mask. Earned and
 * spent flows differ just in the word passed to ResourcesEvents, which becomes part of the event
 * key.
 */
#include "services/analytics/ShopEvents.h"

#include "services/analytics/AnalyticsCenter.h"

namespace Orlumi::Services::ExternalServices::Analytics {

void ShopEvents::ResourcesEarned(const std::string& name, float amount, const std::string& itemType,
                                 const std::string& itemId) {
  ResourcesEvents(name, amount, itemType, itemId, "earned");
}

void ShopEvents::ResourcesSpent(const std::string& name, float amount, const std::string& itemType,
                                const std::string& itemId) {
  ResourcesEvents(name, amount, itemType, itemId, "spent");
}

// The transaction type goes into the key and not into the parameters: "earned" gives "resources
// earned". The amount is sent as passed, so the direction of the flow shows in the key alone.
void ShopEvents::ResourcesEvents(const std::string& name, float amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& transactionType) {
  AnalyticsCenter::SendEvent(
      "resources " + transactionType,
      AnalyticsParameters{{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}},
      kGameEventsMask);
}

void ShopEvents::Unlock(const std::string& type, const std::string& name) {
  AnalyticsCenter::SendEvent("unlock", AnalyticsParameters{{"type", type}, {"name", name}}, kGameEventsMask);
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
