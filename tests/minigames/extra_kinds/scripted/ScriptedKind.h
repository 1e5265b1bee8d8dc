#pragma once

#include "minigames/common/MinigameKind.h"

namespace Vantor {

// A test-only kind whose step ends when the test says so: the case runner,
// the in-case screen and the result popups are tested through it, with a
// real manager and a real panel.
const MinigameKind& ScriptedKind();

}  // namespace Vantor
