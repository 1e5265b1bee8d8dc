/*
 * Starts the attribution SDK and passes events on to it. Init hands over the key, then the
 * opt-ins, and connects last; after that the behaviour object connects again on each return from
 * pause. Of an event's parameters, SendEvent forwards just "value".
 */
#include "services/analytics/AttributionProvider.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "services/core/Log.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// The size is fixed at 13: with fewer entries the rest would be null pointers, which Init would
// pass to OptIn.
const char* const AttributionProvider::kOptInParameters[13] = {
    "ip_address",        "advertising_id",     "developer_device_id",
    "limit_ad_tracking", "referrer",           "iad",
    "os_version",        "build_id",           "device",
    "platform",          "os_version_release", "connection_type",
    "timezone"};

AttributionProvider::AttributionProvider(platform::IAttributionSdk& sdk, std::string apiKey)
    : m_sdk(sdk), m_apiKey(std::move(apiKey)), m_behaviour(sdk) {}

bool AttributionProvider::IsWellFormedKey(const std::string& apiKey) {
  // The cast matters because isdigit is undefined for negative char values.
  return apiKey.size() == 32 && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'Z');
         });
}

void AttributionProvider::Init() {
  // The key is a secret of sorts: say whether it looks right, never what it is.
  if (!IsWellFormedKey(m_apiKey)) {
    Tools::Log::Warning(
        "AttributionProvider - The attribution API key is not 32 upper-case letters and digits");
  }
  if (auto* host = Tools::ServicesHost::Get()) {
    // Without a host there is no listener for pauses, and so no reconnecting. m_object is declared
    // after m_behaviour, so it is destroyed first, while the listener it was given still exists.
    m_object = host->CreatePersistentObject("AttributionBehaviour", false, &m_behaviour);
  }
  m_sdk.GetInstance(m_apiKey);
  for (const char* parameter : kOptInParameters) m_sdk.OptIn(parameter);
  m_sdk.Connect();
}

void AttributionProvider::SendEvent(const std::string& key, const AnalyticsParameters& parameters) {
  const auto* value = parameters.Find("value");
  // AnalyticsCenter sets "value" on each event it sends, so this branch serves direct callers.
  if (!value) {
    m_sdk.SendEvent(key);
    return;
  }
  m_sdk.SendEvent(key, AnalyticsParameters::ToText(*value));
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
