/*
 * Counts down the pending delay and runs the save callback once when it ends.
 */
#include "data/SaveScheduler.h"

namespace Vantor {

void SaveScheduler::Tick(float realDeltaSeconds) {
  if (m_timeBeforeSave <= 0.0f) return;
  m_timeBeforeSave -= realDeltaSeconds;
  if (m_timeBeforeSave > 0.0f) return;
  m_timeBeforeSave = 0.0f;
  if (m_save) m_save();
}

}  // namespace Vantor
