#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Component;
class RoutineTask;

// Runs the started routines: resumes the ready ones once per frame in the
// routine phase, and the end-of-frame waiters after rendering.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait before returning. `owner` may be
  // null for routines that belong to no component.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& routine);
  void StopAll(const Component& owner);
  void Clear();

  void Step();
  void StepEndOfFrame();

  std::size_t RunningCount() const;

 private:
  void Compact();
  // Ends the routine (logged) when its wait condition throws.
  static bool IsReady(RoutineTask& task, std::uint64_t frame, double gameTime, double realTime);

  std::vector<std::shared_ptr<RoutineTask>> m_tasks;
  int m_stepping = 0;
  bool m_needsCompaction = false;
};

}  // namespace engine
