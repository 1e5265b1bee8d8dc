#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/IHostObject.h"
#include "platform/IHostObjectListener.h"
#include "platform/IServicesHost.h"
#include "services/core/ARoutine.h"
#include "services/core/RoutineRunner.h"

namespace Orlumi::Services::DevTools {
class Sequence;
}

namespace Orlumi::Tools {

// Hands work to the main thread. Three queues, each behind its own lock, are
// drained at their own point of the frame: the frame queue in the update step,
// the after-frame queue after every update, the physics queue at each physics
// step. Any thread may queue; only the main thread drains. Actions queued while
// a batch runs wait for the next frame.
//
// The queues belong to the class and outlive any one executor. The executor
// itself (the drains and the timed routines) lives on a persistent scene object
// named "MainThreadExecuter" that the host creates the first time the executor
// is needed on the main thread.
class MainThreadExecutor final : public platform::IHostObjectListener {
 public:
  using Action = std::function<void()>;

  explicit MainThreadExecutor(platform::IServicesHost& host);
  ~MainThreadExecutor() override;
  MainThreadExecutor(const MainThreadExecutor&) = delete;
  MainThreadExecutor& operator=(const MainThreadExecutor&) = delete;

  // The executor; on the main thread, created when missing and a running host
  // is registered. Null otherwise.
  static MainThreadExecutor* Instance();
  static bool AlreadyInstantiated();

  // An empty action is an std::invalid_argument naming "action".
  static void ExecuteOnFrame(Action action);
  static void ExecuteAfterFrame(Action action);
  static void ExecuteOnPhysicsStep(Action action);
  // Starts the routine on the executor at the next update.
  static void ExecuteRoutine(std::unique_ptr<ARoutine> routine);
  // Starts the sequence's pass loop at once. False when no executor can run it.
  static bool StartSequence(const std::shared_ptr<Services::DevTools::Sequence>& sequence, int numberOfRepeat,
                            float initialDelay, float repeateRate);

  // Application exit: destroys the executor and drops everything queued.
  static void Shutdown();

  RoutineRunner& Routines() { return m_routines; }

  void OnFrame() override;
  void OnAfterFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  static MainThreadExecutor* Create();
  // Clears `instance` if it is this executor; the object itself is destroyed
  // later, never while one of its own hooks runs.
  void Retire();
  bool IsCurrent() const;

  RoutineRunner m_routines;
  std::unique_ptr<platform::IHostObject> m_object;
};

}  // namespace Orlumi::Tools
