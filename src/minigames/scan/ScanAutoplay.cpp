/*
 * Plays the scan step by alternating two gestures, a drag onto the evidence and a hold over it,
 * with m_dragged telling which comes next.
 */
#include "minigames/scan/ScanAutoplay.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/common/Scanner.h"
#include "minigames/scan/ScanMinigameManager.h"

namespace Vantor {

void ScanAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* scan = dynamic_cast<ScanMinigameManager*>(&manager);
  // IsInitialized is tested before GetScanner, which dereferences a pointer that Init fills.
  if (scan == nullptr || !scan->IsInitialized() || touch.Busy() || scan->GetScanner().ScanFinished()) return;
  const engine::Vec3 from = scan->ScannerObject().GetTransform().Position();
  const engine::Vec3 target = scan->Evidence().GetTransform().Position();
  if (!m_dragged) {
    // Only x and y count: 7 units at 3.5 per second make a 2 second drag.
    const float distance = glm::length(engine::Vec2{target.x - from.x, target.y - from.y});
    touch.Drag(touch.ScreenPointOfWorld(from), touch.ScreenPointOfWorld(target), distance / kSpeed);
    m_dragged = true;
    return;
  }
  // Over the evidence: the finger rests while the ring fills.
  touch.Hold(touch.ScreenPointOfWorld(target), kHoldSeconds);
  m_dragged = false;
}

}  // namespace Vantor
