#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/IHostObject.h"
#include "platform/IHostObjectListener.h"
#include "services/core/Log.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Tools {

// A scene-wide single instance of T, found or made the first time it is asked
// for. Every live T counts as "in the scene" (the game may place one on a scene
// object it owns); when there is none, one is made on a persistent scene object
// named "~" + T::FullTypeName(). Once the application quits, none is made again.
//
// T derives from SceneSingleton<T>, is default-constructible and provides
// `static std::string FullTypeName()`.
template <typename T>
class SceneSingleton : public platform::IHostObjectListener {
 public:
  static T* Instance() {
    State& state = Shared();
    if (state.applicationIsQuitting) {
      Log::Warning("SceneSingleton - Instance of " + T::FullTypeName() +
                   " already destroyed on application quit. Won't create again");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    if (state.instance) return static_cast<T*>(state.instance);
    if (!state.live.empty()) {
      if (state.live.size() > 1) {
        Log::Error("SceneSingleton - Something went really wrong: there should never be more than one " +
                   T::FullTypeName());
      }
      state.instance = state.live.front();
      Log::Info("SceneSingleton - Using instance already created: " + T::FullTypeName());
      return static_cast<T*>(state.instance);
    }
    return CreatePersistent(state);
  }

  static bool ApplicationIsQuitting() { return Shared().applicationIsQuitting; }
  // A new run: drops the instance made here and clears the quitting mark.
  static void Reset() {
    State& state = Shared();
    std::unique_ptr<T> owned;
    {
      std::lock_guard<std::recursive_mutex> lock(state.mutex);
      owned = std::move(state.owned);
      state.applicationIsQuitting = false;
    }
  }

  void OnDestroyed() override {
    State& state = Shared();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    if (m_object && m_object->IsPersistent()) state.applicationIsQuitting = true;
    if (state.instance == this) state.instance = nullptr;
  }
  void OnApplicationQuit() override { Shared().applicationIsQuitting = true; }

 protected:
  SceneSingleton() {
    State& state = Shared();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    // Kept as the base: T is not constructed yet (nor still, in the destructor).
    state.live.push_back(this);
  }
  ~SceneSingleton() override {
    State& state = Shared();
    std::lock_guard<std::recursive_mutex> lock(state.mutex);
    std::erase(state.live, this);
    if (state.instance == this) state.instance = nullptr;
  }

 private:
  struct State {
    std::recursive_mutex mutex;  // T's constructor registers itself while Instance holds the lock
    SceneSingleton* instance = nullptr;
    std::vector<SceneSingleton*> live;
    // Read before the lock by any thread that asks for the instance.
    std::atomic<bool> applicationIsQuitting{false};
    std::unique_ptr<T> owned;
  };

  static State& Shared() {
    static State state;
    return state;
  }

  static T* CreatePersistent(State& state) {
    auto created = std::make_unique<T>();
    T* raw = created.get();
    if (auto* host = ServicesHost::Get()) {
      // Appended rather than "~" + name: GCC 12 at -O3 reports a false -Wrestrict there.
      static_cast<SceneSingleton*>(raw)->m_object =
          host->CreatePersistentObject(std::string("~").append(T::FullTypeName()), false, raw);
    }
    state.owned = std::move(created);
    state.instance = raw;
    Log::Info("SceneSingleton - An instance of " + T::FullTypeName() +
              " is needed in the scene, so one was created");
    return raw;
  }

  std::unique_ptr<platform::IHostObject> m_object;
};

}  // namespace Orlumi::Tools
