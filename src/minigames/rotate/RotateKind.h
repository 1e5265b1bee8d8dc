#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Rotate minigame kind; the generated kind list names it.
const MinigameKind& RotateKind();

}  // namespace Vantor
