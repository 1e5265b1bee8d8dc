#pragma once

#include <vector>

#include "content/MinigameKinds.h"
#include "minigames/common/MinigameKind.h"

namespace Vantor {

// Every kind of src/minigames/*/, in folder order. The build writes its body
// from the folders (each provides <Kind>Kind() in <Kind>Kind.h): a static
// library would drop kinds that registered themselves, and a list kept by
// hand would miss one.
const std::vector<const MinigameKind*>& AllMinigameKinds();

// The same kinds as content loading sees them.
MinigameKinds ContentKinds(const std::vector<const MinigameKind*>& kinds);

}  // namespace Vantor
