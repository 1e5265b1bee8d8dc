#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The LieDetector minigame kind; the generated kind list names it.
const MinigameKind& LieDetectorKind();

}  // namespace Vantor
