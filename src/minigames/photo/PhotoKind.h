#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Photo minigame kind; the generated kind list names it.
const MinigameKind& PhotoKind();

}  // namespace Vantor
