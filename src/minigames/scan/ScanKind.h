#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Scan minigame kind; the generated kind list names it.
const MinigameKind& ScanKind();

}  // namespace Vantor
