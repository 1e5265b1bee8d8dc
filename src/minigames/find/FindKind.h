#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Find minigame kind; the generated kind list names it.
const MinigameKind& FindKind();

}  // namespace Vantor
