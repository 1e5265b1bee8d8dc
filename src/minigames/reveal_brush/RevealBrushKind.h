#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The RevealBrush minigame kind; the generated kind list names it.
const MinigameKind& RevealBrushKind();

}  // namespace Vantor
