/*
 * Returns a lambda that picks a step's kind by name; the first match decides, even when its
 * manager slot is empty.
 */
#include "minigames/common/MinigameManagerFactory.h"

#include "cases/AMinigameManager.h"

namespace Vantor {

GameManager::MinigameFactory MinigameManagerFactory(const std::vector<const MinigameKind*>& kinds) {
  // Holds a reference to the list, not a copy.
  return [&kinds](engine::GameObject& host, const MinigameTemplate& step) -> AMinigameManager* {
    for (const MinigameKind* kind : kinds) {
      if (kind->Name() != step.kindName) continue;
      if (!kind->CreateManager()) return nullptr;
      return &kind->CreateManager()(host, step);
    }
    return nullptr;
  };
}

}  // namespace Vantor
