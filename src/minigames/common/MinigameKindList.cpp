/*
 * Views the kinds through their content interface; only the pointers are copied.
 */
#include "minigames/common/MinigameKindList.h"

namespace Vantor {

MinigameKinds ContentKinds(const std::vector<const MinigameKind*>& kinds) {
  return MinigameKinds(std::vector<const IMinigameContent*>(kinds.begin(), kinds.end()));
}

}  // namespace Vantor
