#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The LineUp minigame kind; the generated kind list names it.
const MinigameKind& LineUpKind();

}  // namespace Vantor
