#pragma once

#include <string>

namespace platform {

// Opens a web page outside the game (the system browser on a phone).
class IBrowser {
 public:
  virtual ~IBrowser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
