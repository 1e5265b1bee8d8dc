#include "minigames/snapface/SnapfaceAutoplay.h"

#include "minigames/snapface/SnapfaceMinigameManager.h"

namespace Vantor {

void SnapfaceAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* snapface = dynamic_cast<SnapfaceMinigameManager*>(&manager);
  if (snapface == nullptr || touch.Busy() || touch.IsPressed()) return;
  // The board takes no touch while it starts, slides or celebrates, and a
  // release is only heard on the next frame.
  if (snapface->IsComplete() || snapface->IsInAnimation() || snapface->IsSliding()) return;
  for (int row = 0; row < SnapfaceMinigameManager::kRowCount; ++row) {
    if (snapface->RowIsRight(row)) continue;
    // A swipe to the left shows the next picture of the ring, to the right the previous one.
    const bool forward = snapface->StepsToTarget(row, true) <= snapface->StepsToTarget(row, false);
    const engine::Vec3 centre = snapface->RowCentre(row);
    const float reach = snapface->Spacing() * kSwipeShare * (forward ? -1.0f : 1.0f);
    touch.Drag(touch.ScreenPointOfWorld(centre), touch.ScreenPointOfWorld(centre + engine::Vec3{reach, 0, 0}),
               kSwipeSeconds);
    return;
  }
}

}  // namespace Vantor
