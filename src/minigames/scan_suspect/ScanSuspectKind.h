#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The ScanSuspect minigame kind; the generated kind list names it.
const MinigameKind& ScanSuspectKind();

}  // namespace Vantor
