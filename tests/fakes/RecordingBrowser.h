#pragma once

#include <string>
#include <vector>

#include "platform/IBrowser.h"

namespace fakes {

// A browser that only remembers the pages it was asked to open.
class RecordingBrowser : public platform::IBrowser {
 public:
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace fakes
