#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Provider flags; an event's mask picks the providers it reaches. Bit 1 has
// no provider of its own, and PRODUCT_STATS lies outside ALL.
enum class PROVIDERS : std::uint32_t {
  NONE = 0,
  SOCIAL = 2,
  ATTRIBUTION = 4,
  GAME_STATS = 8,
  ALL = 15,
  PRODUCT_STATS = 16,
};

constexpr PROVIDERS operator|(PROVIDERS a, PROVIDERS b) {
  return static_cast<PROVIDERS>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool SharesBits(PROVIDERS a, PROVIDERS b) {
  return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}
// The mask every catalogue event and every game event is sent with: bit 1,
// SOCIAL and GAME_STATS.
constexpr PROVIDERS kGameEventsMask = static_cast<PROVIDERS>(11);

// One outside analytics service.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  virtual bool IsReady() const = 0;
  virtual PROVIDERS Provider() const = 0;
  virtual void Init() = 0;
  // The event's value is in the parameter "value".
  virtual void SendEvent(const std::string& key, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
