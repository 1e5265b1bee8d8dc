#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Text;
}

namespace Vantor::UI {

// Picks one of two font sizes for a set of labels by the screen's shape: the
// small one on portrait and squarish screens (width / height under 1.5), the
// big one on wide ones.
struct TextResizer {
  static constexpr float kWideRatio = 1.5f;

  std::vector<engine::Handle<engine::ui::Text>> texts;
  float bigSize = 60.0f;
  float smallSize = 48.0f;

  void Resize(engine::Vec2 screenSize) const;
  // On the application's window.
  void Resize() const;
};

}  // namespace Vantor::UI
