#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// The AnalyseDNA minigame kind; the generated kind list names it.
const MinigameKind& AnalyseDNAKind();

}  // namespace Vantor
