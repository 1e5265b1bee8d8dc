#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {
class MainThreadExecutor;
}

namespace Orlumi::Services::DevTools {

// A list of timed steps run in order, once or repeatedly, on the main-thread
// executor. Sequences are shared: a running pass loop keeps its sequence alive,
// so a fire-and-forget Run needs no owner.
class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  // Makes a fresh routine for one run of a step.
  using StepFactory = std::function<std::unique_ptr<Tools::ARoutine>()>;
  using Action = std::function<void()>;

  static std::shared_ptr<Sequence> Create();
  // A sequence whose only step is `step`, started at once.
  static std::shared_ptr<Sequence> Create(StepFactory step, float initialDelay, float repeateRate,
                                          int numberOfRepeat);

  // Steps; each returns the sequence so calls chain.
  Sequence& AddAction(Action action);            // call it; the next step starts one frame later
  Sequence& AddRoutine(StepFactory step);        // run a fresh routine to its end
  Sequence& AddSequence(const Sequence& other);  // the other's steps as they are now
  Sequence& AddDelay(float seconds);             // game time
  Sequence& AddRealTimeDelay(float seconds);
  Sequence& AddFrameDelay(int frameCount);  // none when <= 0
  Sequence& WaitUntil(std::function<bool()> condition);
  void Clear();
  std::size_t StepCount() const { return m_registeredRoutines.size(); }

  // End after the current pass / before the next step. A step already running finishes.
  void Stop() { m_stop = true; }
  void StopNow() { m_stopNow = true; }
  bool IsRunning() const { return m_isRunning; }

  // Ignored while a run is in progress. numberOfRepeat -1 repeats until stopped.
  void Run(float delay = 0.0f);
  void RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate);

  static std::shared_ptr<Sequence> Run(Action action, float delay = 0.0f);
  static std::shared_ptr<Sequence> RunRoutine(StepFactory step, float delay = 0.0f);
  static std::shared_ptr<Sequence> RunRepeat(Action action, int numberOfRepeat, float initialDelay,
                                             float repeateRate);
  static std::shared_ptr<Sequence> RunRepeat(StepFactory step, int numberOfRepeat, float initialDelay,
                                             float repeateRate);

  // Starts the pass loop on that executor now (MainThreadExecutor::StartSequence calls this).
  void RunOn(Tools::MainThreadExecutor& executor, float initialDelay, float repeateRate, int numberOfRepeat);

 private:
  friend class PassLoop;
  Sequence() = default;

  std::vector<StepFactory> m_registeredRoutines;
  bool m_stopNow = false;
  bool m_stop = false;
  bool m_isRunning = false;
  unsigned m_runGeneration = 0;
};

}  // namespace Orlumi::Services::DevTools
