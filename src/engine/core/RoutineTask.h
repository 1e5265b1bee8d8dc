#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

namespace engine {

class Component;

// One started routine: its outermost coroutine (nested ones live in its
// frames), the frame to resume and what it waits for. Owned by the scheduler.
class RoutineTask {
 public:
  RoutineTask(Component* owner, Routine routine);
  ~RoutineTask();
  RoutineTask(const RoutineTask&) = delete;
  RoutineTask& operator=(const RoutineTask&) = delete;

  Component* Owner() const { return m_owner; }
  bool Finished() const { return m_finished; }
  bool Running() const { return m_running; }

  // Called by RoutineWait when a frame of this task suspends.
  void Suspend(RoutineWait&& wait, Routine::Handle frame);

  // Whether the wait is over, for the routine phase or the end of the frame.
  bool ReadyInUpdate(std::uint64_t frame, double gameTime, double realTime) const;
  bool ReadyAtEndOfFrame(std::uint64_t endOfFrameTicket) const;
  bool WaitsForEndOfFrame() const { return m_wait.GetKind() == RoutineWait::Kind::EndOfFrame; }

  // Resumes until the next wait or the end; false once finished.
  bool Resume();
  // Ends it: frees the coroutine frames (at once, or after it suspends when
  // it is the one running).
  void Stop();
  bool StopRequested() const { return m_stopRequested; }

  // Waits for the end of the frame begun after this ticket; the scheduler
  // advances it at each end-of-frame pass.
  static inline std::uint64_t s_endOfFrameTicket = 1;

 private:
  void Finish();
  void ReleaseOwner();

  Component* m_owner;
  Routine m_root;
  Routine::Handle m_resumePoint;
  RoutineWait m_wait = RoutineWait::NextFrame();
  std::uint64_t m_waitFrame = 0;
  double m_waitUntilTime = 0.0;
  std::uint64_t m_endOfFrameTicket = 0;
  bool m_running = false;
  bool m_finished = false;
  bool m_stopRequested = false;
};

}  // namespace engine
