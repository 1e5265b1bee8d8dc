#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The Collect minigame kind; the generated kind list names it.
const MinigameKind& CollectKind();

}  // namespace Vantor
