/*
 * Drives one started routine: Suspend records what it waits for and which coroutine frame to
 * continue, the Ready tests check that wait, and Resume runs the frame to its next wait or its
 * end. Finish is the single way out, reached from a normal end, an error, a stop or destruction,
 * and it destroys the frames and gives the owner its count back.
 */
#include "engine/core/RoutineTask.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The routine must be valid, as its promise is used at once. Nested routines later copy this task
// pointer from their parent.
RoutineTask::RoutineTask(Component* owner, Routine routine) : m_owner(owner), m_root(std::move(routine)) {
  m_resumePoint = m_root.GetHandle();
  m_resumePoint.promise().task = this;
  if (m_owner != nullptr) ++m_owner->m_routineCount;
}

RoutineTask::~RoutineTask() { Finish(); }

void RoutineTask::Suspend(RoutineWait&& wait, Routine::Handle frame) {
  m_wait = std::move(wait);
  // May be a nested routine's frame, so Resume continues at the innermost wait and not at the
  // root.
  m_resumePoint = frame;
  m_waitFrame = Time::FrameCount();
  switch (m_wait.GetKind()) {
    case RoutineWait::Kind::GameSeconds:
      // The deadline is fixed here: a 0.5 s wait begun at game time 10 is due at 10.5.
      m_waitUntilTime = Time::GameTime() + m_wait.Seconds();
      break;
    case RoutineWait::Kind::RealSeconds:
      m_waitUntilTime = Time::RealtimeSinceStartup() + m_wait.Seconds();
      break;
    case RoutineWait::Kind::EndOfFrame:
      m_endOfFrameTicket = s_endOfFrameTicket;
      break;
    default:
      break;
  }
}

bool RoutineTask::ReadyInUpdate(std::uint64_t frame, double gameTime, double realTime) const {
  if (m_finished || m_stopRequested) return false;
  // Every wait lasts at least until the next frame, like a zero-second one.
  const bool laterFrame = frame > m_waitFrame;
  // A little slack so 0.5 s made of 1/60 s frames is not a frame late.
  constexpr double kSlack = 1e-9;
  switch (m_wait.GetKind()) {
    case RoutineWait::Kind::NextFrame:
      return laterFrame;
    case RoutineWait::Kind::GameSeconds:
      return laterFrame && gameTime + kSlack >= m_waitUntilTime;
    case RoutineWait::Kind::RealSeconds:
      return laterFrame && realTime + kSlack >= m_waitUntilTime;
    case RoutineWait::Kind::Until:
      // The frame test comes first, so the condition is not called in the frame the wait began. An
      // empty condition counts as met.
      return laterFrame && (!m_wait.m_predicate || m_wait.m_predicate());
    case RoutineWait::Kind::OtherRoutine: {
      auto other = m_wait.m_other.lock();
      // No later-frame test here: if the other routine ends earlier in the same pass, this one can
      // go on in that pass. A task that is already gone counts as ended.
      return !other || other->Finished();
    }
    case RoutineWait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

bool RoutineTask::ReadyAtEndOfFrame(std::uint64_t endOfFrameTicket) const {
  if (m_finished || m_stopRequested) return false;
  return m_wait.GetKind() == RoutineWait::Kind::EndOfFrame && m_endOfFrameTicket < endOfFrameTicket;
}

bool RoutineTask::Resume() {
  if (m_finished) return false;
  m_running = true;
  m_resumePoint.resume();
  m_running = false;
  // Tests the root only, since a nested routine that ends passes control, and any exception, to
  // its parent. It precedes the stop test so that an error is logged even when a stop was asked
  // for.
  if (m_root.Done()) {
    if (auto error = m_root.GetHandle().promise().exception) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& ex) {
        Log::Error(std::string("RoutineTask - a routine ended with an error: ") + ex.what());
      } catch (...) {
        Log::Error("RoutineTask - a routine ended with an unknown error");
      }
    }
    Finish();
    return false;
  }
  if (m_stopRequested) {
    Finish();
    return false;
  }
  return true;
}

void RoutineTask::Stop() {
  if (m_finished) return;
  // Let go at once, even if the frame has to run on, so the task no longer refers to its owner
  // after Stop.
  ReleaseOwner();
  if (m_running) {
    // Its frame is executing: it goes once it suspends.
    m_stopRequested = true;
    return;
  }
  Finish();
}

// Clearing the pointer makes the count drop once, though both Stop and Finish call this.
void RoutineTask::ReleaseOwner() {
  if (m_owner == nullptr) return;
  --m_owner->m_routineCount;
  m_owner = nullptr;
}

void RoutineTask::Finish() {
  if (m_finished) return;
  // Set before anything is destroyed: destructors of the routine's locals may call Stop on this
  // task, which then returns early.
  m_finished = true;
  ReleaseOwner();
  m_resumePoint = {};
  m_wait = RoutineWait::NextFrame();
  // Destroys the root frame and, with it, the nested routines held in it. The resume point is
  // cleared first because it may point into one of them.
  m_root = Routine{};
}

}  // namespace engine
