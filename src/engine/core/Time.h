#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, read anywhere as Time::DeltaTime() and so on.
//
// Game time is real time scaled by the time scale: it stops at scale 0 (the
// game sets 0 while an ad plays). Real time runs regardless. With a fixed
// frame time (--fixed-dt) every frame advances both by exactly that much, so
// a run repeats frame for frame.
class Time {
 public:
  // Seconds of game time of this frame; inside FixedUpdate, the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Game time since start (scaled), and the same without scaling.
  static double GameTime();
  static double UnscaledTime();
  // Real time since the application started, paused time included.
  static double RealtimeSinceStartup();
  static std::uint64_t FrameCount();

  static float TimeScale();
  // Negative scales are taken as 0.
  static void SetTimeScale(float scale);

  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static bool InFixedStep();

  // Also sets the fixed step to 1 / rate. 0 or less: no frame limit.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool VSync();
  static void SetVSync(bool enabled);

  // A frame's time is capped so a stall (a debugger, a slow disk) does not
  // become a burst of fixed steps.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  // ---- driven by the Application ----
  static void Reset();
  // Starts frame N+1, `unscaledSeconds` after the previous one. A fixed frame
  // time is chosen, not a stall, so it is not capped.
  static void BeginFrame(double unscaledSeconds, bool capStalls = true);
  // Real time moves on its own between frames while paused.
  static void AddRealTime(double seconds);
  static void SetInFixedStep(bool inFixedStep);
};

}  // namespace engine
