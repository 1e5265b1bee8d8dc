#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Choice minigame kind; the generated kind list names it.
const MinigameKind& ChoiceKind();

}  // namespace Vantor
