/*
 * Passes a room's hourly gem count to its bubble; without one, nothing happens.
 */
#include "station/PoliceStationRoom.h"

#include "station/SpriteCircleProgressBar.h"

namespace Vantor {

void PoliceStationRoom::GemGains(int gems) {
  if (m_spriteCircleProgressBar != nullptr) m_spriteCircleProgressBar->SetAmount(gems);
}

}  // namespace Vantor
