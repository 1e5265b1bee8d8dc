#pragma once

#include <vector>

#include "cases/GameManager.h"
#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The game manager's way to the kinds: finds a step's kind in `kinds` and adds
// that kind's manager to the step's host. A kind that is not listed, or whose
// manager slot is still empty, yields none (the case is then refused). The
// kinds must outlive the factory (the lists are static).
GameManager::MinigameFactory MinigameManagerFactory(const std::vector<const MinigameKind*>& kinds);

}  // namespace Vantor
