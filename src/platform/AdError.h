#pragma once

#include <string>

namespace platform {

// What an ad network tells us when a load or a show goes wrong.
struct AdError {
  int code = 0;
  std::string description;
};

}  // namespace platform
