#pragma once

#include "engine/ui/Button.h"
#include "util/Event.h"

namespace Vantor::UI {

// The button the views' back, close, accept and decline controls are. Views
// only ever name this type and ClickOf, so the game's own push button can take
// the engine's place here without touching a view.
using ViewButton = engine::ui::Button;

inline Utils::Event<>& ClickOf(ViewButton& button) { return button.OnClick(); }

}  // namespace Vantor::UI
