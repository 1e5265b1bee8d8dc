/*
 * Queues callables from any thread and runs them on the main thread at three points of the frame,
 * with timed routines ticked right after the frame queue. The queues are function-level statics,
 * so work queued before an executor exists waits for one. Create makes the executor and its host
 * object, whose hooks call Drain. An executor that is disabled, destroyed or shut down moves to a
 * retired list, which a later Create or Shutdown empties when no hook is running.
 */
#include "services/core/MainThreadExecutor.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "services/core/Log.h"
#include "services/core/Sequence.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Tools {
namespace {

struct ActionQueue {
  std::mutex mutex;
  std::vector<MainThreadExecutor::Action> actions;
  // Lets Drain skip the lock when nothing is queued. It is written under the mutex but read
  // without it, hence atomic; an action missed by that read stays queued for the next drain.
  std::atomic<bool> empty{true};
};

ActionQueue& FrameQueue() {
  static ActionQueue queue;
  return queue;
}
ActionQueue& AfterFrameQueue() {
  static ActionQueue queue;
  return queue;
}
ActionQueue& PhysicsQueue() {
  static ActionQueue queue;
  return queue;
}

// Main thread only.
std::unique_ptr<MainThreadExecutor>& Current() {
  static std::unique_ptr<MainThreadExecutor> instance;
  return instance;
}
std::vector<std::unique_ptr<MainThreadExecutor>>& Retired() {
  static std::vector<std::unique_ptr<MainThreadExecutor>> retired;
  return retired;
}
// Readable from any thread.
std::atomic<MainThreadExecutor*>& Published() {
  static std::atomic<MainThreadExecutor*> instance{nullptr};
  return instance;
}
std::atomic<bool>& AlreadyInstantiate() {
  static std::atomic<bool> value{false};
  return value;
}
// How many executor hooks are on the stack; retired executors die only at 0.
int& HookDepth() {
  static int depth = 0;
  return depth;
}

struct HookScope {
  HookScope() { ++HookDepth(); }
  ~HookScope() { --HookDepth(); }
};

void DestroyRetired() {
  if (HookDepth() > 0) return;
  // The executors die with this local at the end of the function, when the shared list is already
  // empty and can be used again by code their destructors reach.
  auto retired = std::move(Retired());
  Retired().clear();
}

void Enqueue(ActionQueue& queue, MainThreadExecutor::Action action) {
  if (!action) throw std::invalid_argument("action");
  {
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
    queue.empty = false;
  }
  // Creating the scene object is main-thread work; other threads only queue,
  // and the host creates the executor at start-up.
  if (ServicesHost::IsMainThread()) MainThreadExecutor::Instance();
}

void Drain(ActionQueue& queue) {
  if (queue.empty) return;
  // Swapping the batch out frees the lock before an action runs, so actions may queue more work
  // without deadlock.
  std::vector<MainThreadExecutor::Action> batch;
  {
    std::lock_guard lock(queue.mutex);
    batch.swap(queue.actions);
    queue.empty = true;
  }
  for (auto& action : batch) {
    // One failing action must not cost the others their turn.
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(std::string("MainThreadExecutor - Action failed: ") + e.what());
    } catch (...) {
      Log::Error("MainThreadExecutor - Action failed with an unknown error");
    }
  }
}

}  // namespace

MainThreadExecutor::MainThreadExecutor(platform::IServicesHost& host) : m_routines(host) {}

MainThreadExecutor::~MainThreadExecutor() = default;

MainThreadExecutor* MainThreadExecutor::Instance() {
  // Current() belongs to the main thread, so other threads read the atomic copy, which is null
  // before Create and after Retire.
  if (!ServicesHost::IsMainThread()) return Published();
  if (Current()) return Current().get();
  return Create();
}

MainThreadExecutor* MainThreadExecutor::Create() {
  platform::IServicesHost* host = ServicesHost::Get();
  if (!host || !host->IsApplicationRunning()) return nullptr;
  DestroyRetired();
  AlreadyInstantiate() = true;
  auto executor = std::make_unique<MainThreadExecutor>(*host);
  MainThreadExecutor* raw = executor.get();
  // Both pointers are set before the host object exists. The hooks ignore an executor that is not
  // current, and a call to Instance during that creation must find this one and not make a second.
  Current() = std::move(executor);
  Published() = raw;
  raw->m_object = host->CreatePersistentObject("MainThreadExecuter", false, raw);
  return raw;
}

// Stays true after Retire and is cleared just by Shutdown, so true does not promise that Instance
// returns an executor.
bool MainThreadExecutor::AlreadyInstantiated() { return AlreadyInstantiate(); }

void MainThreadExecutor::ExecuteOnFrame(Action action) { Enqueue(FrameQueue(), std::move(action)); }
void MainThreadExecutor::ExecuteAfterFrame(Action action) { Enqueue(AfterFrameQueue(), std::move(action)); }
void MainThreadExecutor::ExecuteOnPhysicsStep(Action action) { Enqueue(PhysicsQueue(), std::move(action)); }

void MainThreadExecutor::ExecuteRoutine(std::unique_ptr<ARoutine> routine) {
  if (!routine) throw std::invalid_argument("routine");
  // std::function needs a copyable target.
  auto shared = std::make_shared<std::unique_ptr<ARoutine>>(std::move(routine));
  ExecuteOnFrame([shared] {
    // The executor is looked up when the action runs, as it may have been replaced since queuing;
    // if there is none, the routine is dropped.
    if (auto* executor = Instance()) executor->Routines().Start(std::move(*shared));
  });
}

bool MainThreadExecutor::StartSequence(const std::shared_ptr<Services::DevTools::Sequence>& sequence,
                                       int numberOfRepeat, float initialDelay, float repeateRate) {
  if (!sequence) throw std::invalid_argument("sequence");
  MainThreadExecutor* executor = Instance();
  if (!executor) {
    Log::Error("MainThreadExecutor - No running host: the sequence cannot start");
    return false;
  }
  sequence->RunOn(*executor, initialDelay, repeateRate, numberOfRepeat);
  return true;
}

void MainThreadExecutor::Shutdown() {
  for (ActionQueue* queue : {&FrameQueue(), &AfterFrameQueue(), &PhysicsQueue()}) {
    std::lock_guard lock(queue->mutex);
    queue->actions.clear();
    queue->empty = true;
  }
  if (Current()) Current()->Retire();
  // Does nothing when Shutdown is called from a queued action, because a hook is then on the
  // stack; the executor stays on the retired list.
  DestroyRetired();
  AlreadyInstantiate() = false;
}

void MainThreadExecutor::OnFrame() {
  if (!IsCurrent()) return;
  HookScope scope;
  Drain(FrameQueue());
  // An action in the batch may have retired this executor. HookScope has kept the object alive, so
  // the check is valid and a stopped runner is not ticked.
  if (IsCurrent()) m_routines.Tick();
}

void MainThreadExecutor::OnAfterFrame() {
  if (!IsCurrent()) return;
  HookScope scope;
  Drain(AfterFrameQueue());
}

void MainThreadExecutor::OnPhysicsStep() {
  if (!IsCurrent()) return;
  HookScope scope;
  Drain(PhysicsQueue());
}

void MainThreadExecutor::OnDisabled() { Retire(); }

void MainThreadExecutor::OnDestroyed() { Retire(); }

void MainThreadExecutor::Retire() {
  // Makes a second call harmless: OnDisabled followed by OnDestroyed retires once, and a late
  // callback from an old executor cannot remove its successor.
  if (!IsCurrent()) return;
  m_routines.StopAll();
  Published() = nullptr;
  Retired().push_back(std::move(Current()));
  Current().reset();
}

bool MainThreadExecutor::IsCurrent() const { return Current().get() == this; }

}  // namespace Orlumi::Tools
