/*
 * Builds the waits that carry data and ties a `co_await` to the task running it: await_ready
 * decides whether to suspend at all, and await_suspend moves the wait into the RoutineTask.
 */
#include "engine/core/RoutineWait.h"

#include <stdexcept>

#include "engine/core/RoutineTask.h"

namespace engine {

RoutineWait RoutineWait::GameSeconds(double seconds) {
  RoutineWait wait(Kind::GameSeconds);
  wait.m_seconds = seconds;
  return wait;
}

RoutineWait RoutineWait::RealSeconds(double seconds) {
  RoutineWait wait(Kind::RealSeconds);
  wait.m_seconds = seconds;
  return wait;
}

RoutineWait RoutineWait::Until(std::function<bool()> predicate) {
  RoutineWait wait(Kind::Until);
  wait.m_predicate = std::move(predicate);
  return wait;
}

RoutineWait RoutineWait::ForRoutine(std::weak_ptr<RoutineTask> task) {
  RoutineWait wait(Kind::OtherRoutine);
  wait.m_other = std::move(task);
  return wait;
}

bool RoutineWait::await_ready() const {
  if (m_kind != Kind::OtherRoutine) return false;
  auto other = m_other.lock();
  // An expired or finished routine leaves nothing to wait for, so the caller goes on without
  // suspending.
  return !other || other->Finished();
}

void RoutineWait::await_suspend(Routine::Handle waiting) {
  RoutineTask* task = waiting.promise().task;
  if (task == nullptr) throw std::logic_error("RoutineWait - awaited outside a started routine");
  task->Suspend(std::move(*this), waiting);
}

}  // namespace engine
