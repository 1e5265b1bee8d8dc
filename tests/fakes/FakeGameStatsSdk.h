#pragma once

#include <string>
#include <vector>

#include "platform/IGameStatsSdk.h"

namespace fakes {

// Writes each call down as one line: "design game started 1",
// "progression Fail classic 4 120", "resource Source coins 50 case c1".
class FakeGameStatsSdk : public platform::IGameStatsSdk {
 public:
  std::vector<std::string> calls;

  void Initialize() override { calls.push_back("initialize"); }
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02, int score) override;
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                        const std::string& itemType, const std::string& itemId) override;
  void AddDesignEvent(const std::string& eventName, float value) override;
};

}  // namespace fakes
