#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// A kind that exists only in the test build: one folder, and the content
// loading knows it without another file naming it.
const MinigameKind& StakeoutKind();

}  // namespace Vantor
