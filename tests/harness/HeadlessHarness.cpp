/*
 * Runs an application frame by frame for tests. Pointer and key calls only inject an event, which
 * the next frame delivers, while lifecycle calls post theirs and run that frame themselves. The
 * application reads its time from the harness's clock, and running frames does not advance that
 * clock.
 */
#include "harness/HeadlessHarness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PlatformEventInjector.h"

namespace harness {

namespace {

engine::ApplicationSettings MakeSettings(const HeadlessHarness::Options& options,
                                         const fakes::TestClock& clock) {
  engine::ApplicationSettings settings;
  settings.title = "Case File (test)";
  settings.headless = true;
  settings.windowSize = options.windowSize;
  settings.fixedDeltaTime = options.fixedDeltaTime;
  settings.targetFrameRate = options.targetFrameRate;
  settings.clock = &clock;
  return settings;
}

}  // namespace

HeadlessHarness::HeadlessHarness() : HeadlessHarness(Options{}) {}

// The clock is declared before m_app, so it exists when the settings take its address, and
// outlives the application that points to it.
HeadlessHarness::HeadlessHarness(Options options)
    : m_options(options), m_app(std::make_unique<engine::Application>(MakeSettings(m_options, m_clock))) {}

HeadlessHarness::~HeadlessHarness() = default;

bool HeadlessHarness::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Ends early on the first frame that reports a quit; later frames are not run.
    if (!m_app->RunFrame()) return false;
  }
  return true;
}

bool HeadlessHarness::RunSeconds(double seconds) {
  // The 1e-9 keeps rounding noise from adding a frame: 0.5 s at 1/60 is 30 frames even if the
  // division gives 30.0000000001. Zero seconds still run one.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / m_options.fixedDeltaTime - 1e-9)));
  return RunFrames(frames);
}

void HeadlessHarness::PointerDown(engine::Vec2 position, int pointerId) {
  m_app->Input().Inject(engine::InputEvent::PointerDown(pointerId, position));
}

void HeadlessHarness::PointerMove(engine::Vec2 position, int pointerId) {
  m_app->Input().Inject(engine::InputEvent::PointerMove(pointerId, position));
}

void HeadlessHarness::PointerUp(engine::Vec2 position, int pointerId) {
  m_app->Input().Inject(engine::InputEvent::PointerUp(pointerId, position));
}

void HeadlessHarness::Tap(engine::Vec2 position, int pointerId) {
  PointerDown(position, pointerId);
  // Separates press from release, so they fall in different frames.
  RunFrames(1);
  PointerUp(position, pointerId);
  RunFrames(1);
}

void HeadlessHarness::KeyDown(engine::KeyCode key) {
  m_app->Input().Inject(engine::InputEvent::KeyDown(key));
}

void HeadlessHarness::KeyUp(engine::KeyCode key) { m_app->Input().Inject(engine::InputEvent::KeyUp(key)); }

void HeadlessHarness::PressKey(engine::KeyCode key) {
  KeyDown(key);
  RunFrames(1);
  KeyUp(key);
  RunFrames(1);
}

void HeadlessHarness::Pause() {
  engine::PlatformEventInjector::PostLifecycle(engine::PlatformEventInjector::Lifecycle::WillEnterBackground);
  RunFrames(1);
}

void HeadlessHarness::Resume() {
  engine::PlatformEventInjector::PostLifecycle(engine::PlatformEventInjector::Lifecycle::DidEnterForeground);
  RunFrames(1);
}

void HeadlessHarness::Quit() {
  engine::PlatformEventInjector::PostLifecycle(engine::PlatformEventInjector::Lifecycle::WindowClose);
  RunFrames(1);
}

}  // namespace harness
