#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/ISystem.h"
#include "engine/core/InputQueue.h"
#include "engine/core/Math.h"
#include "engine/core/PlatformEventPump.h"
#include "engine/core/SceneManager.h"
#include "util/Event.h"

namespace engine {

// The application: the window, the clocks, the scenes and the frame loop.
// One exists at a time; Current() reaches it.
//
// One frame, in this order:
//   1. platform events and input (systems' OnEvents with the frame's events)
//   2. fixed steps, 0..n per frame from an accumulator of game time, each:
//      systems' OnFixedStep (physics, triggers), then components' FixedUpdate
//   3. pending Start calls, components' Update, then systems' OnUpdate
//      (the main-thread executor's frame queue)
//   4. routines, then systems' OnTweens
//   5. components' LateUpdate, then systems' OnLateUpdate
//   6. systems' OnRender
//   7. end-of-frame routines, then systems' OnAfterFrame (the after-frame queue)
//   8. deferred destruction and scene loads, then systems' OnEndOfFrame
// While paused (in the background) frames only read platform events.
class Application {
 public:
  explicit Application(ApplicationSettings settings = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static Application* TryCurrent();

  // Runs frames until Quit() or the frame limit; returns the exit code.
  int Run();
  // One frame; false once the application is quitting (a quit asked for
  // during a frame is told to the components at the start of the next call).
  bool RunFrame();

  // Ends the loop after the current frame; components hear OnApplicationQuit.
  void Quit();
  bool IsQuitting() const { return m_quitting; }
  // Pause or resume as the platform would (background / foreground).
  void SetPaused(bool paused);
  bool IsPaused() const { return m_paused; }

  // Non-owning; stays registered until removed. Lower orders run first.
  void AddSystem(ISystem& system, int order = 0);
  void RemoveSystem(ISystem& system);

  SceneManager& Scenes() { return *m_scenes; }
  InputQueue& Input() { return m_input; }
  const ApplicationSettings& Settings() const { return m_settings; }
  bool IsHeadless() const { return m_settings.headless; }

  // The window, for the renderer only (an SDL_Window*), and its drawable size.
  void* NativeWindow() const { return m_window; }
  IVec2 WindowPixelSize() const { return m_pixelSize; }

  Vantor::Utils::Event<bool>& Paused() { return m_pausedEvent; }
  Vantor::Utils::Event<>& Quitting() { return m_quittingEvent; }
  Vantor::Utils::Event<IVec2>& WindowResized() { return m_resizedEvent; }

 private:
  struct SystemEntry {
    ISystem* system;
    int order;
  };

  void InitPlatform();
  void ShutdownPlatform();
  void AdvanceClocks();
  void PaceFrame();
  void HandleSignals(const PlatformEventPump::Signals& signals);
  void RunFixedSteps();
  template <typename Hook>
  void ForEachSystem(Hook&& hook);
  void ApplySystemChanges();
  void BroadcastQuit();

  ApplicationSettings m_settings;
  std::unique_ptr<SceneManager> m_scenes;
  InputQueue m_input;
  PlatformEventPump m_pump;
  std::vector<SystemEntry> m_systems;
  std::vector<SystemEntry> m_systemsToAdd;
  int m_systemDepth = 0;
  bool m_systemsHaveHoles = false;

  void* m_window = nullptr;
  IVec2 m_pixelSize{0, 0};
  bool m_platformReady = false;

  double m_fixedAccumulator = 0.0;
  std::uint64_t m_lastCounter = 0;
  std::uint64_t m_frameStartCounter = 0;
  std::uint64_t m_framesRun = 0;
  bool m_paused = false;
  bool m_quitting = false;
  bool m_quitBroadcast = false;

  Vantor::Utils::Event<bool> m_pausedEvent;
  Vantor::Utils::Event<> m_quittingEvent;
  Vantor::Utils::Event<IVec2> m_resizedEvent;
};

}  // namespace engine
