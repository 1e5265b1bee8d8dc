#pragma once

#include <vector>

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The game's kinds and the test build's extra ones (tests/minigames/extra_kinds/),
// written by the same generator as the game's list.
const std::vector<const MinigameKind*>& TestMinigameKinds();

}  // namespace Vantor
