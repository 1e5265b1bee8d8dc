/*
 * Plays a brush step through the touch interface, one small move per call, aiming at the first
 * trace still hidden. It keeps only the rubbing angle between calls.
 */
#include "minigames/reveal_brush/RevealBrushAutoplay.h"

#include <cmath>

#include "engine/core/Time.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"

namespace Vantor {

void RevealBrushAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* brush = dynamic_cast<RevealBrushMinigameManager*>(&manager);
  if (brush == nullptr || touch.Busy()) return;
  if (brush->AllFound()) {
    if (touch.IsPressed()) touch.Release();
    return;
  }
  std::size_t next = 0;
  while (next < brush->Traces().size() && brush->Traces()[next].found) ++next;
  if (next == brush->Traces().size()) return;
  m_angle += kRubSpeed * engine::Time::DeltaTime();
  // At 9 radians per second a full circle takes about 0.7 seconds, whatever the frame rate.
  const engine::Vec3 rub{std::cos(m_angle) * kRubRadius, std::sin(m_angle) * kRubRadius, 0.0f};
  const engine::Vec2 point =
      touch.ScreenPointOfWorld(RevealBrushMinigameManager::FingerFor(brush->TracePosition(next) + rub));
  if (touch.IsPressed()) {
    touch.MoveTo(point);
  } else {
    touch.Press(point);
  }
}

}  // namespace Vantor
