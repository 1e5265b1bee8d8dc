/*
 * Turns a haptic request into one debug log line, with Name supplying the word for its strength.
 */
#include "desktop/DesktopHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace Vantor::Desktop {

void DesktopHaptics::Play(platform::HapticImpact impact) {
  engine::Log::Debug("DesktopHaptics - " + std::string(Name(impact)) + " pulse");
}

std::string_view DesktopHaptics::Name(platform::HapticImpact impact) {
  switch (impact) {
    case platform::HapticImpact::Light:
      return "light";
    case platform::HapticImpact::Medium:
      return "medium";
    case platform::HapticImpact::Heavy:
      return "heavy";
  }
  // Reached only by a value outside the three cases, such as one made by a cast.
  return "unknown";
}

}  // namespace Vantor::Desktop
