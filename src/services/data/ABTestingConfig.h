#pragma once

#include <string>
#include <vector>

namespace Orlumi::ZIZ::ABTesting {

// One A/B test as the game's scene configures it.
class ABTestingConfig {
 public:
  struct Group {
    std::string groupName;
    int probability = 0;  // a weight, not a percentage

    // The position's letter as name: 0..25 give "A".."Z" (negative counts as
    // 0), 26 and above give "OTHER".
    static Group FromPosition(int position, int probability);
  };

  struct FinishedConfig {
    bool isABTestFinished = false;
    int indexKeepedGroup = 0;  // 1-based; 0 = none chosen
    bool keepTheirGroups = false;
  };

  std::string ABTestName;
  std::vector<Group> groups;
  bool forceGroupToOldUser = false;
  int indexOldUserGroup = 0;  // 1-based; 0 = none chosen
  FinishedConfig finishedConfig;
};

}  // namespace Orlumi::ZIZ::ABTesting
