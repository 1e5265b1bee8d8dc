/*
 * Locks the weak reference per call, so a dead task reads as not running and Stop does nothing.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineTask.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto task = m_task.lock();
  return task && !task->Finished();
}

void RoutineHandle::Stop() {
  if (auto task = m_task.lock()) task->Stop();
}

}  // namespace engine
