#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

class RoutineTask;

// What a routine waits for at a `co_await`. Made by the helpers below; only
// meaningful inside an engine::Routine.
class RoutineWait {
 public:
  enum class Kind : std::uint8_t { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, OtherRoutine };

  static RoutineWait NextFrame() { return RoutineWait(Kind::NextFrame); }
  static RoutineWait GameSeconds(double seconds);
  static RoutineWait RealSeconds(double seconds);
  static RoutineWait Until(std::function<bool()> predicate);
  static RoutineWait EndOfFrame() { return RoutineWait(Kind::EndOfFrame); }
  static RoutineWait ForRoutine(std::weak_ptr<RoutineTask> task);

  Kind GetKind() const { return m_kind; }
  double Seconds() const { return m_seconds; }

  bool await_ready() const;
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}

 private:
  friend class RoutineTask;
  explicit RoutineWait(Kind kind) : m_kind(kind) {}

  Kind m_kind;
  double m_seconds = 0.0;
  std::function<bool()> m_predicate;
  std::weak_ptr<RoutineTask> m_other;
};

// Resumes once `seconds` of game time have passed (never while the time scale
// is 0), at the earliest on the next frame.
inline RoutineWait WaitForSeconds(double seconds) { return RoutineWait::GameSeconds(seconds); }
// Same in real time, unaffected by the time scale.
inline RoutineWait WaitForSecondsRealtime(double seconds) { return RoutineWait::RealSeconds(seconds); }
// Resumes in the next frame's routine phase.
inline RoutineWait NextFrame() { return RoutineWait::NextFrame(); }
// Resumes in the first routine phase (from the next frame on) where `predicate` holds.
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
  return RoutineWait::Until(std::move(predicate));
}
// Resumes after this frame is rendered, before deferred destruction.
inline RoutineWait WaitForEndOfFrame() { return RoutineWait::EndOfFrame(); }

}  // namespace engine
