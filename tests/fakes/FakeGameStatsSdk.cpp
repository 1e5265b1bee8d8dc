/*
 * Formats game statistics calls as single text lines and appends them to `calls` in arrival order.
 * Fields are joined by single spaces, so an empty string argument leaves two spaces in a row.
 */
#include "fakes/FakeGameStatsSdk.h"

#include <sstream>

namespace fakes {

void FakeGameStatsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                           const std::string& progression02, int score) {
  // Any status other than Start or Fail is written as "Complete".
  const char* name = status == ProgressionStatus::Start  ? "Start"
                     : status == ProgressionStatus::Fail ? "Fail"
                                                         : "Complete";
  std::ostringstream line;
  line << "progression " << name << " " << progression01 << " " << progression02 << " " << score;
  calls.push_back(line.str());
}

void FakeGameStatsSdk::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
  // A stream prints 50.0f as "50", where std::to_string would give "50.000000". It keeps six
  // significant digits, so 1234567 becomes "1.23457e+06".
  std::ostringstream line;
  line << "resource " << (flow == ResourceFlow::Source ? "Source" : "Sink") << " " << currency << " "
       << amount << " " << itemType << " " << itemId;
  calls.push_back(line.str());
}

void FakeGameStatsSdk::AddDesignEvent(const std::string& eventName, float value) {
  std::ostringstream line;
  line << "design " << eventName << " " << value;
  calls.push_back(line.str());
}

}  // namespace fakes
