#pragma once

#include <string>

namespace Orlumi::Services::ExternalServices::Analytics {

class PopupEvents {
 public:
  // "show popup" with "name" and "location".
  static void ShowPopup(const std::string& name, const std::string& location);
  static void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
