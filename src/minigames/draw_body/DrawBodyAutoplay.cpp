/*
 * Steers the touch to the manager's next outline point on each call, and does nothing while the
 * touch is busy or the step isn't initialized.
 */
#include "minigames/draw_body/DrawBodyAutoplay.h"

#include "minigames/draw_body/DrawMinigameManager.h"

namespace Vantor {

void DrawBodyAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* draw = dynamic_cast<DrawMinigameManager*>(&manager);
  if (draw == nullptr || touch.Busy() || !draw->IsInitialized()) return;
  if (draw->IsComplete()) {
    if (touch.IsPressed()) touch.Release();
    return;
  }
  // Outline points are in world space, the touch in screen points.
  const engine::Vec2 point = touch.ScreenPointOfWorld(draw->NextPosition());
  if (touch.IsPressed()) {
    touch.MoveTo(point);
  } else {
    touch.Press(point);
  }
}

}  // namespace Vantor
