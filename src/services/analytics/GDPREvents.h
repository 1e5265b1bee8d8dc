#pragma once

#include <cstdint>
#include <string>

namespace Orlumi::Services::ExternalServices::Analytics {

// Events of the advertising-consent popup.
class GDPREvents {
 public:
  enum class CONSENT_TYPE : std::int32_t { ACCEPTED = 0, DENIED = 1, UNKNOWN = 2 };
  static std::string ToString(CONSENT_TYPE type);

  // "GDPR popup show" with "custom" and "location".
  static void GDPRPopupShow(bool isCustom, const std::string& location);
  // "GDPR popup consent" with "consent" (the member name), "custom" and "location".
  static void GDPRStatusChanged(CONSENT_TYPE type, bool isCustom, const std::string& location);
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
