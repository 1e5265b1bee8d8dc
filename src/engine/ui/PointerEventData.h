#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer's story so far, passed to every handler. Positions are window pixels,
// origin at the top-left corner.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};  // since the previous event of this pointer
  bool dragging = false;
  // The press ended without a release: the app went to the background, say.
  bool cancelled = false;
  GameObject* pressTarget = nullptr;  // what received the down, if anything
};

}  // namespace engine::ui
