#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Puzzle minigame kind; the generated kind list names it.
const MinigameKind& PuzzleKind();

}  // namespace Vantor
