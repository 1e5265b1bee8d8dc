#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Snapface minigame kind; the generated kind list names it.
const MinigameKind& SnapfaceKind();

}  // namespace Vantor
