/*
 * Builds lists of step factories and plays each list as a single routine on the main-thread
 * executor. RunRepeat clears the stop flags and hands the sequence to
 * MainThreadExecutor::StartSequence; RunOn wraps it in a PassLoop and starts that. The loop reads
 * steps and stop flags from the shared Sequence as it goes, so changes made during a run affect
 * it. Factories are stored instead of routines because every pass needs fresh ones.
 */
#include "services/core/Sequence.h"

#include <utility>

#include "services/core/ActionRoutine.h"
#include "services/core/DelayRoutine.h"
#include "services/core/FrameDelayRoutine.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/WaitUntilRoutine.h"

namespace Orlumi::Services::DevTools {

using Tools::ARoutine;
using Tools::DelayRoutine;

// One run of a sequence: the initial delay, then passes over the steps with
// the repeat delay between them, as one timed routine.
class PassLoop : public ARoutine {
 public:
  PassLoop(std::shared_ptr<Sequence> sequence, float initialDelay, float repeateRate, int numberOfRepeat)
      : m_sequence(std::move(sequence)),
        m_repeateRate(repeateRate),
        m_numberOfRepeat(numberOfRepeat),
        m_remaining(numberOfRepeat),
        m_generation(++m_sequence->m_runGeneration),
        m_wait(std::make_unique<DelayRoutine>(initialDelay, DelayRoutine::Clock::Game)) {
    m_sequence->m_isRunning = true;
  }

  // A loop dropped before it ended (its executor went away) still frees the sequence.
  ~PassLoop() override { End(); }

  // Does as much as it can in one frame: it returns false only when a delay or step has to wait,
  // or after a second pass in the same call, and true when the run is over. The stop flags are not
  // read while a delay or step is in progress, so a stop takes effect after it finishes.
  bool Step(const platform::IServicesHost& host) override {
    bool passCompletedThisStep = false;
    while (true) {
      if (m_wait) {
        if (!m_wait->Step(host)) return false;
        m_wait.reset();
      }
      if (m_current) {
        if (!m_current->Step(host)) return false;
        m_current.reset();
        ++m_stepIndex;
      }
      // Fetched anew each time round, because the step that just ran may have added steps or
      // cleared the list.
      auto& steps = m_sequence->m_registeredRoutines;
      if (m_stepIndex < steps.size()) {
        if (m_sequence->m_stopNow) return End();
        m_current = steps[m_stepIndex] ? steps[m_stepIndex]() : nullptr;
        // An empty factory, or one that returns null, is skipped without costing a frame.
        if (!m_current) ++m_stepIndex;
        continue;
      }
      if (m_sequence->m_stop || m_sequence->m_stopNow) return End();
      // With 3 repeats m_remaining goes 2, 1, 0 and the run ends after the third pass. A count of
      // 0 still gives one pass, as the check comes after it; -1 never touches the counter.
      if (m_numberOfRepeat != -1 && --m_remaining < 1) return End();
      m_stepIndex = 0;
      if (m_repeateRate > 0.0f) {
        m_wait = std::make_unique<DelayRoutine>(m_repeateRate, DelayRoutine::Clock::Game);
        continue;
      }
      // A pass that never waits would spin forever within one frame.
      if (passCompletedThisStep) return false;
      passCompletedThisStep = true;
    }
  }

 private:
  // Clears the running mark only for the newest loop. If loop 1 is destroyed after loop 2 has
  // started, the generations differ (1 against 2) and the sequence stays marked as running. The
  // destructor calls this again after a normal end, so it must stay harmless when repeated.
  bool End() {
    if (m_sequence->m_runGeneration == m_generation) m_sequence->m_isRunning = false;
    return true;
  }

  std::shared_ptr<Sequence> m_sequence;
  float m_repeateRate;
  int m_numberOfRepeat;
  int m_remaining;
  unsigned m_generation;
  std::size_t m_stepIndex = 0;
  std::unique_ptr<ARoutine> m_wait;
  std::unique_ptr<ARoutine> m_current;
};

// The constructor is private, which rules out make_shared and ensures a shared_ptr owner, as
// shared_from_this needs one.
std::shared_ptr<Sequence> Sequence::Create() { return std::shared_ptr<Sequence>(new Sequence()); }

std::shared_ptr<Sequence> Sequence::Create(StepFactory step, float initialDelay, float repeateRate,
                                           int numberOfRepeat) {
  auto sequence = Create();
  sequence->AddRoutine(std::move(step));
  // The count comes first here but last in Create; int and float convert silently, so a mix-up
  // would still compile.
  sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
  return sequence;
}

Sequence& Sequence::AddAction(Action action) {
  // The factory keeps the action and builds a new routine on each call, so later passes can run it
  // again.
  m_registeredRoutines.push_back(
      [action = std::move(action)] { return std::make_unique<Tools::ActionRoutine>(action); });
  return *this;
}

Sequence& Sequence::AddRoutine(StepFactory step) {
  m_registeredRoutines.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::AddSequence(const Sequence& other) {
  // Copy first: `other` may be this very sequence.
  const auto steps = other.m_registeredRoutines;
  // A two-step sequence added to itself ends up with four steps.
  m_registeredRoutines.insert(m_registeredRoutines.end(), steps.begin(), steps.end());
  return *this;
}

Sequence& Sequence::AddDelay(float seconds) {
  m_registeredRoutines.push_back(
      [seconds] { return std::make_unique<DelayRoutine>(seconds, DelayRoutine::Clock::Game); });
  return *this;
}

Sequence& Sequence::AddRealTimeDelay(float seconds) {
  m_registeredRoutines.push_back(
      [seconds] { return std::make_unique<DelayRoutine>(seconds, DelayRoutine::Clock::Real); });
  return *this;
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
  m_registeredRoutines.push_back(
      [frameCount] { return std::make_unique<Tools::FrameDelayRoutine>(frameCount); });
  return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
  m_registeredRoutines.push_back(
      [condition = std::move(condition)] { return std::make_unique<Tools::WaitUntilRoutine>(condition); });
  return *this;
}

// During a run the current step still finishes, then the loop finds no steps left and treats the
// pass as complete.
void Sequence::Clear() { m_registeredRoutines.clear(); }

// A single pass ends before the repeat delay is looked at, so its value has no effect.
void Sequence::Run(float delay) { RunRepeat(1, delay, 0.0f); }

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) {
  if (m_isRunning) return;
  // Stop requests outlive the run they ended, and would cut this one short if they were kept.
  m_stop = false;
  m_stopNow = false;
  Tools::MainThreadExecutor::StartSequence(shared_from_this(), numberOfRepeat, initialDelay, repeateRate);
}

std::shared_ptr<Sequence> Sequence::Run(Action action, float delay) {
  auto sequence = Create();
  sequence->AddAction(std::move(action)).Run(delay);
  return sequence;
}

std::shared_ptr<Sequence> Sequence::RunRoutine(StepFactory step, float delay) {
  auto sequence = Create();
  sequence->AddRoutine(std::move(step)).Run(delay);
  return sequence;
}

std::shared_ptr<Sequence> Sequence::RunRepeat(Action action, int numberOfRepeat, float initialDelay,
                                              float repeateRate) {
  auto sequence = Create();
  sequence->AddAction(std::move(action)).RunRepeat(numberOfRepeat, initialDelay, repeateRate);
  return sequence;
}

// A lambda returning a routine also fits Action, which ignores results, so callers must pass a
// StepFactory by type to avoid an ambiguous call.
std::shared_ptr<Sequence> Sequence::RunRepeat(StepFactory step, int numberOfRepeat, float initialDelay,
                                              float repeateRate) {
  auto sequence = Create();
  sequence->AddRoutine(std::move(step)).RunRepeat(numberOfRepeat, initialDelay, repeateRate);
  return sequence;
}

void Sequence::RunOn(Tools::MainThreadExecutor& executor, float initialDelay, float repeateRate,
                     int numberOfRepeat) {
  // Start takes the first step at once, so steps may already have run when this returns. The
  // handle is not kept: a run is stopped through the sequence's own flags.
  executor.Routines().Start(
      std::make_unique<PassLoop>(shared_from_this(), initialDelay, repeateRate, numberOfRepeat));
}

}  // namespace Orlumi::Services::DevTools
