#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Witness minigame kind; the generated kind list names it.
const MinigameKind& WitnessKind();

}  // namespace Vantor
