#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything below its object to its rect: drawing and the pointer alike, so a
// scrolled-out item can neither be seen nor tapped.
class RectMask : public Component {};

}  // namespace engine::ui
