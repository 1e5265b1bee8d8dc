/*
 * Names a group after its position, so 2 gives "C"; the bound on 26 keeps the lookup inside the
 * letters.
 */
#include "services/data/ABTestingConfig.h"

#include <algorithm>

namespace Orlumi::ZIZ::ABTesting {

ABTestingConfig::Group ABTestingConfig::Group::FromPosition(int position, int probability) {
  static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int index = std::max(position, 0);
  return Group{index < 26 ? std::string(1, kLetters[index]) : std::string("OTHER"), probability};
}

}  // namespace Orlumi::ZIZ::ABTesting
