/*
 * Keeps the engine's clocks in one shared struct. BeginFrame moves them on once per frame, and the
 * getters hand out what it stored until the next frame. Frame times are stored as double and
 * narrowed to float only on return, so the running sums keep their precision.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

struct Clocks {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  std::uint64_t frameCount = 0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 1.0f / 60.0f;
  int targetFrameRate = 60;
  bool vSync = true;
  bool inFixedStep = false;
};

Clocks g_clocks;

}  // namespace

float Time::DeltaTime() {
  // During a fixed step the same call answers with the step length, so code using DeltaTime()
  // works in both kinds of update.
  if (g_clocks.inFixedStep) return g_clocks.fixedDeltaTime;
  return static_cast<float>(g_clocks.deltaTime);
}
float Time::UnscaledDeltaTime() { return static_cast<float>(g_clocks.unscaledDeltaTime); }
double Time::GameTime() { return g_clocks.gameTime; }
double Time::UnscaledTime() { return g_clocks.unscaledTime; }
double Time::RealtimeSinceStartup() { return g_clocks.realtime; }
std::uint64_t Time::FrameCount() { return g_clocks.frameCount; }

float Time::TimeScale() { return g_clocks.timeScale; }
void Time::SetTimeScale(float scale) { g_clocks.timeScale = std::max(0.0f, scale); }

float Time::FixedDeltaTime() { return g_clocks.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0.0f) g_clocks.fixedDeltaTime = seconds;
}
bool Time::InFixedStep() { return g_clocks.inFixedStep; }

int Time::TargetFrameRate() { return g_clocks.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) {
  g_clocks.targetFrameRate = framesPerSecond;
  // A rate of 0 or less leaves the previous fixed step in force, which also avoids dividing by
  // zero.
  if (framesPerSecond > 0) g_clocks.fixedDeltaTime = 1.0f / static_cast<float>(framesPerSecond);
}
bool Time::VSync() { return g_clocks.vSync; }
void Time::SetVSync(bool enabled) { g_clocks.vSync = enabled; }

void Time::Reset() { g_clocks = Clocks{}; }

void Time::BeginFrame(double unscaledSeconds, bool capStalls) {
  // Without the cap the upper bound is the frame's own length, kept at 0 or more so that clamp
  // gets a valid range. A capped frame of 0.5 s gives dt = 1/3; at time scale 0.5, game time gains
  // 1/6 while realtime gains the full 0.5.
  const double cap = capStalls ? static_cast<double>(kMaximumDeltaTime) : std::max(0.0, unscaledSeconds);
  const double dt = std::clamp(unscaledSeconds, 0.0, cap);
  g_clocks.realtime += std::max(0.0, unscaledSeconds);
  g_clocks.unscaledDeltaTime = dt;
  g_clocks.unscaledTime += dt;
  g_clocks.deltaTime = dt * g_clocks.timeScale;
  g_clocks.gameTime += g_clocks.deltaTime;
  ++g_clocks.frameCount;
}

void Time::AddRealTime(double seconds) { g_clocks.realtime += std::max(0.0, seconds); }
void Time::SetInFixedStep(bool inFixedStep) { g_clocks.inFixedStep = inFixedStep; }

}  // namespace engine
