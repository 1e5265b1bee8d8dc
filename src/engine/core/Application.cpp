/*
 * Starts SDL and the window, then turns each RunFrame() call into one pass over input, clocks,
 * fixed steps, updates, rendering and clean-up. Signals from the platform pump become the pause
 * and quit state in HandleSignals, and registered systems hear their hooks through ForEachSystem.
 * Quitting is a flag first and a broadcast later: Quit() only marks it, BroadcastQuit tells the
 * listeners once. Start and shutdown depend on order, because the scenes are built after the
 * platform and torn down before it.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {

// Set only once InitPlatform has returned, so a failed platform start leaves it null and another
// Application can be tried.
Application* g_application = nullptr;

// A tiny fixed step set by mistake must not freeze a frame.
constexpr int kMaxFixedStepsPerFrame = 64;

}  // namespace

Application::Application(ApplicationSettings settings) : m_settings(std::move(settings)) {
  if (g_application != nullptr) throw std::logic_error("Application - only one can exist at a time");
  if (m_settings.fixedDeltaTime &&
      !(*m_settings.fixedDeltaTime > 0.0 && std::isfinite(*m_settings.fixedDeltaTime))) {
    throw std::invalid_argument("Application - the fixed frame time must be a positive number of seconds");
  }
  if (m_settings.windowSize.x <= 0 || m_settings.windowSize.y <= 0) {
    throw std::invalid_argument("Application - the window size must be positive");
  }
  Time::Reset();
  Time::SetTargetFrameRate(m_settings.targetFrameRate);
  Time::SetVSync(m_settings.vSync);
  WallClock::Set(m_settings.clock);
  InitPlatform();
  g_application = this;
  m_scenes = std::make_unique<SceneManager>();
  m_systems.reserve(16);
}

Application::~Application() {
  // The quit hooks go through m_scenes, so they come before the reset; the scenes in turn go while
  // SDL and Current() still work.
  BroadcastQuit();
  m_scenes.reset();
  ShutdownPlatform();
  WallClock::Set(nullptr);
  g_application = nullptr;
}

Application& Application::Current() {
  if (g_application == nullptr) throw std::logic_error("Application - none is running");
  return *g_application;
}

Application* Application::TryCurrent() { return g_application; }

void Application::InitPlatform() {
  if (m_settings.headless) {
    // SDL picks its drivers when a subsystem starts, so the hints have to be set before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint("SDL_AUDIODRIVER", "dummy");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("Application - SDL could not start: ") + SDL_GetError());
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  flags |= m_settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window =
      SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       m_settings.windowSize.x, m_settings.windowSize.y, flags);
  if (window == nullptr) {
    // Copied before the clean-up, since later SDL calls may overwrite the message.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("Application - the window could not be created: " + error);
  }
  m_window = window;
  m_platformReady = true;
  // Events from an earlier Application (tests run many) are not ours.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // No signals, only a first measurement: it fills m_pixelSize from (0, 0) and gives the pump its
  // window without raising the resize event.
  HandleSignals({});
  m_lastCounter = SDL_GetPerformanceCounter();
  m_frameStartCounter = m_lastCounter;
  Log::Info("Application - started, window " + std::to_string(m_pixelSize.x) + "x" +
            std::to_string(m_pixelSize.y) + (m_settings.headless ? ", headless" : ""));
}

void Application::ShutdownPlatform() {
  if (!m_platformReady) return;
  SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
  m_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  m_platformReady = false;
}

int Application::Run() {
  while (RunFrame()) {
    if (m_paused) SDL_Delay(50);  // in the background: just keep listening
  }
  return 0;
}

bool Application::RunFrame() {
  if (m_quitting) {
    BroadcastQuit();
    return false;
  }
  m_frameStartCounter = SDL_GetPerformanceCounter();

  // 1. Platform events and input.
  HandleSignals(m_pump.Poll(m_input));
  // A quit that arrives with this frame's events ends here, before the clocks move or the scenes
  // update.
  if (m_quitting) {
    BroadcastQuit();
    return false;
  }
  // Leaves before the clocks and m_framesRun move, so paused calls do not count towards maxFrames.
  if (m_paused) return true;
  AdvanceClocks();
  m_scenes->BeginFrame();
  m_input.BeginFrame(Time::FrameCount());
  const auto events = m_input.FrameEvents();
  ForEachSystem([&](ISystem& system) { system.OnEvents(events); });

  // 2. Fixed steps: physics and triggers, then FixedUpdate.
  RunFixedSteps();

  // 3. Update, then the executor's frame queue.
  m_scenes->RunUpdate();
  ForEachSystem([](ISystem& system) { system.OnUpdate(); });

  // 4. Routines and tweens.
  m_scenes->Routines().Step();
  ForEachSystem([](ISystem& system) { system.OnTweens(); });

  // 5. LateUpdate.
  m_scenes->RunLateUpdate();
  ForEachSystem([](ISystem& system) { system.OnLateUpdate(); });

  // 6. Rendering.
  ForEachSystem([](ISystem& system) { system.OnRender(); });

  // 7. End-of-frame routines, then the after-frame queue.
  m_scenes->Routines().StepEndOfFrame();
  ForEachSystem([](ISystem& system) { system.OnAfterFrame(); });

  // 8. Deferred destruction and scene loads.
  m_scenes->EndFrame();
  ForEachSystem([](ISystem& system) { system.OnEndOfFrame(); });

  ++m_framesRun;
  // With maxFrames at 3, the third call completes its frame and still returns true; the fourth
  // broadcasts the quit and returns false.
  if (m_settings.maxFrames && m_framesRun >= *m_settings.maxFrames) Quit();
  // A quit asked for during the frame is told at the start of the next call,
  // as a closed window is: the quit hooks (which save) never share a frame
  // with that frame's own work, so no frame writes the save file twice.
  if (!m_quitting) PaceFrame();
  return true;
}

void Application::Quit() { m_quitting = true; }

void Application::BroadcastQuit() {
  // Reached from RunFrame and again from the destructor. The flag is raised before the hooks run,
  // so neither that nor a nested call tells the listeners twice.
  if (m_quitBroadcast) return;
  m_quitting = true;
  m_quitBroadcast = true;
  Log::Info("Application - quitting");
  ForEachSystem([](ISystem& system) { system.OnApplicationQuit(); });
  if (m_scenes) m_scenes->BroadcastApplicationQuit();
  m_quittingEvent.Invoke();
}

void Application::SetPaused(bool paused) {
  if (m_paused == paused) return;
  // Changed before the hooks so they read the new state. A pause in mid-frame does not cut that
  // frame short; the next RunFrame sees it.
  m_paused = paused;
  Log::Info(std::string("Application - ") + (paused ? "paused" : "resumed"));
  ForEachSystem([&](ISystem& system) { system.OnApplicationPause(paused); });
  if (m_scenes) m_scenes->BroadcastApplicationPause(paused);
  m_pausedEvent.Invoke(paused);
}

void Application::HandleSignals(const PlatformEventPump::Signals& signals) {
  auto* window = static_cast<SDL_Window*>(m_window);
  if (window != nullptr) {
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    int pixels = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSizeInPixels(window, &pixels, &pixelsHigh);
    const IVec2 size(pixels, pixelsHigh);
    // A 540x960 window with two pixels per point measures 1080x1920 pixels and gets scale 2; a
    // zero point size falls back to 1 instead of dividing by zero.
    const Vec2 scale(points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f,
                     pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f);
    m_pump.SetWindow(SDL_GetWindowID(window), size, scale);
    if (size != m_pixelSize) {
      const bool first = m_pixelSize == IVec2(0, 0);
      m_pixelSize = size;
      if (!first) m_resizedEvent.Invoke(size);
    }
  }
  if (signals.pause) SetPaused(*signals.pause);
  if (signals.quit) Quit();
}

void Application::AdvanceClocks() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double measured =
      static_cast<double>(now - m_lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  m_lastCounter = now;
  if (m_settings.fixedDeltaTime) {
    Time::BeginFrame(*m_settings.fixedDeltaTime, false);
    return;
  }
  Time::BeginFrame(measured);
}

void Application::RunFixedSteps() {
  const double step = Time::FixedDeltaTime();
  // With a step of 0.02 s and 0.05 s of game time, two steps run and 0.01 s stays; another 0.05 s
  // makes 0.06 s and runs three.
  m_fixedAccumulator += Time::DeltaTime();
  int steps = 0;
  // The slack keeps a frame of exactly one step from rounding to none.
  while (m_fixedAccumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    m_fixedAccumulator -= step;
    ++steps;
    Time::SetInFixedStep(true);
    ForEachSystem([&](ISystem& system) { system.OnFixedStep(static_cast<float>(step)); });
    m_scenes->RunFixedUpdate();
    Time::SetInFixedStep(false);
  }
  // At the cap the backlog is dropped; carried over, it would push the following frames towards
  // the cap as well.
  if (steps == kMaxFixedStepsPerFrame) m_fixedAccumulator = 0.0;
  // The slack can let the last step take slightly more than was there, which leaves a tiny
  // negative remainder.
  m_fixedAccumulator = std::max(0.0, m_fixedAccumulator);
}

void Application::PaceFrame() {
  if (m_settings.headless && m_settings.fixedDeltaTime) return;  // tests and replays run flat out
  const int target = Time::TargetFrameRate();
  if (target <= 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - m_frameStartCounter) / frequency;
  // At 60 frames a second the budget is 16.67 ms; after 5 ms of work 11.67 ms remain, cut to an 11
  // ms delay. A remainder of 1 ms or less is not slept.
  const double remaining = 1.0 / target - elapsed;
  if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

// ---- systems ----

void Application::AddSystem(ISystem& system, int order) {
  // Inserting now would move entries under a running ForEachSystem, so the system waits until the
  // outermost pass ends.
  if (m_systemDepth > 0) {
    m_systemsToAdd.push_back({&system, order});
    return;
  }
  // upper_bound puts a new entry behind those of equal order, so equals run in the order they were
  // added.
  auto at = std::upper_bound(m_systems.begin(), m_systems.end(), order,
                             [](int value, const SystemEntry& entry) { return value < entry.order; });
  m_systems.insert(at, SystemEntry{&system, order});
}

void Application::RemoveSystem(ISystem& system) {
  std::erase_if(m_systemsToAdd, [&](const SystemEntry& entry) { return entry.system == &system; });
  for (auto& entry : m_systems) {
    if (entry.system == &system) {
      // Emptied, not erased: indexes stay valid for a pass under way, which skips the entry from
      // now on.
      entry.system = nullptr;
      m_systemsHaveHoles = true;
    }
  }
  if (m_systemDepth == 0) ApplySystemChanges();
}

template <typename Hook>
void Application::ForEachSystem(Hook&& hook) {
  // A depth, not a flag, because a hook may start another pass, for example through SetPaused;
  // only the outermost one applies changes.
  ++m_systemDepth;
  const std::size_t count = m_systems.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (ISystem* system = m_systems[i].system) hook(*system);
  }
  --m_systemDepth;
  if (m_systemDepth == 0) ApplySystemChanges();
}

void Application::ApplySystemChanges() {
  if (m_systemsHaveHoles) {
    std::erase_if(m_systems, [](const SystemEntry& entry) { return entry.system == nullptr; });
    m_systemsHaveHoles = false;
  }
  if (m_systemsToAdd.empty()) return;
  auto adds = std::move(m_systemsToAdd);
  m_systemsToAdd.clear();
  for (const auto& entry : adds) AddSystem(*entry.system, entry.order);
}

}  // namespace engine
