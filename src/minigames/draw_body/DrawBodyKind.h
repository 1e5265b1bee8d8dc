#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The DrawBody minigame kind; the generated kind list names it.
const MinigameKind& DrawBodyKind();

}  // namespace Vantor
