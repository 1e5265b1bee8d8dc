/*
 * Splits the event key at its colons, adds the later pieces to a copy of the parameters and logs
 * the result under the first piece. The numeric value travels separately from the other entries.
 */
#include "services/analytics/SocialAnalyticsProvider.h"

#include <vector>

namespace Orlumi::Services::ExternalServices::Analytics {
namespace {

// Returns at least one piece, so pieces[0] exists even for an empty key. Empty pieces are kept:
// "a::b" gives "a", "" and "b".
std::vector<std::string> SplitAtColons(const std::string& key) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const auto colon = key.find(':', start);
    pieces.push_back(key.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return pieces;
    start = colon + 1;
  }
}

}  // namespace

SocialAnalyticsProvider::SocialAnalyticsProvider(platform::ISocialSdk& sdk) : m_sdk(sdk), m_wrapper(sdk) {}

void SocialAnalyticsProvider::SendEvent(const std::string& key, const AnalyticsParameters& parameters) {
  const auto pieces = SplitAtColons(key);
  AnalyticsParameters appParameters = parameters;
  if (pieces.size() > 1) appParameters.Set("name", pieces[1]);
  for (std::size_t i = 2; i < pieces.size(); ++i) appParameters.Set("key" + std::to_string(i), pieces[i]);

  // Stays empty when "value" is missing or not numeric, so the SDK can tell no value from 0.
  std::optional<float> valueToSum;
  if (auto value = appParameters.Take("value")) {
    if (auto number = AnalyticsParameters::ToNumber(*value)) valueToSum = static_cast<float>(*number);
  }
  m_sdk.LogAppEvent(pieces[0], valueToSum, appParameters.Entries());
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
