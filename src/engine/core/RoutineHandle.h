#pragma once

#include <memory>

#include "engine/core/RoutineWait.h"

namespace engine {

class RoutineTask;

// Refers to a started routine without keeping it alive. `co_await handle`
// waits until that routine ends (or is stopped).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

  bool IsRunning() const;
  void Stop();

  RoutineWait operator co_await() const { return RoutineWait::ForRoutine(m_task); }

  const std::weak_ptr<RoutineTask>& Task() const { return m_task; }

 private:
  std::weak_ptr<RoutineTask> m_task;
};

}  // namespace engine
