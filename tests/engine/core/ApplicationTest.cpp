/*
 * Checks the main loop's contract: phase order within a frame, fixed steps against frames, time
 * scaling, pause, resume, quit and the frame limit. A probe component and named systems append to
 * one shared log as the loop calls them, and tests compare that log with the expected sequence.
 * Most tests drive frames through the headless harness; the last one runs the loop itself until
 * its limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ISystem.h"
#include "engine/core/PlatformEventInjector.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "harness/HeadlessHarness.h"

namespace {

// Shared by the probe and the systems, so their calls interleave in true order. The fixture clears
// it before each of its tests.
std::vector<std::string> g_log;

class PhaseProbe : public engine::Component {
 protected:
  void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
  void Update() override { g_log.push_back("Update"); }
  void LateUpdate() override { g_log.push_back("LateUpdate"); }
  void OnApplicationPause(bool paused) override { g_log.push_back(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { g_log.push_back("Quit"); }
};

class PhaseSystem : public engine::ISystem {
 public:
  explicit PhaseSystem(std::string name) : m_name(std::move(name)) {}
  void OnEvents(std::span<const engine::InputEvent> events) override {
    g_log.push_back(m_name + ".Events" + std::to_string(events.size()));
  }
  void OnFixedStep(float) override { g_log.push_back(m_name + ".FixedStep"); }
  void OnUpdate() override { g_log.push_back(m_name + ".Update"); }
  void OnTweens() override { g_log.push_back(m_name + ".Tweens"); }
  void OnLateUpdate() override { g_log.push_back(m_name + ".LateUpdate"); }
  void OnRender() override { g_log.push_back(m_name + ".Render"); }
  void OnAfterFrame() override { g_log.push_back(m_name + ".AfterFrame"); }
  void OnEndOfFrame() override { g_log.push_back(m_name + ".EndOfFrame"); }

 private:
  std::string m_name;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  harness::HeadlessHarness h;
};

TEST_F(ApplicationTest, OneFrameRunsThePhasesInTheirOrder) {
  PhaseSystem late("b");
  PhaseSystem early("a");
  // The system with the higher number is added first, so "a" before "b" in the log can only come
  // from the order number, not from the order of adding.
  h.App().AddSystem(late, 10);
  h.App().AddSystem(early, -10);
  engine::GameObject::Create("probe").AddComponent<PhaseProbe>();
  h.PointerDown({10, 10});
  h.RunFrames(1);
  // The one pointer press appears as Events1 for both systems. Systems run before components in
  // the fixed step, but after them in Update and LateUpdate; the remaining phases belong to
  // systems alone.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a.Events1", "b.Events1", "a.FixedStep", "b.FixedStep", "FixedUpdate",
                                      "Update", "a.Update", "b.Update", "a.Tweens", "b.Tweens", "LateUpdate",
                                      "a.LateUpdate", "b.LateUpdate", "a.Render", "b.Render", "a.AfterFrame",
                                      "b.AfterFrame", "a.EndOfFrame", "b.EndOfFrame"}));
  // The systems are locals while the application lives in the fixture, so they must be taken out
  // before this scope ends and their storage goes.
  h.App().RemoveSystem(early);
  h.App().RemoveSystem(late);
}

TEST_F(ApplicationTest, FixedStepsFollowGameTimeAndTheClocksAdvanceByTheFixedFrameTime) {
  engine::GameObject::Create("probe").AddComponent<PhaseProbe>();
  engine::Time::SetTargetFrameRate(120);  // two fixed steps per 1/60 s frame
  h.RunFrames(3);
  // At 120 steps a second, a 1/60 s frame holds two steps, so three frames give six.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "FixedUpdate"), 6);
  EXPECT_EQ(engine::Time::FrameCount(), 3u);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 3.0 / 60.0, 1e-9);

  g_log.clear();
  // With scale 0 no game time builds up, so no fixed step falls due, yet Update still runs once a
  // frame. Game time stays at 3/60 while unscaled time goes on to 6/60.
  engine::Time::SetTimeScale(0.0f);
  h.RunFrames(3);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "FixedUpdate"), 0);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Update"), 3);
  EXPECT_NEAR(engine::Time::GameTime(), 3.0 / 60.0, 1e-9);
  EXPECT_NEAR(engine::Time::UnscaledTime(), 6.0 / 60.0, 1e-9);
}

TEST(ApplicationFixedFrameTest, AFixedFrameTimeLongerThanTheStallCapIsKeptWhole) {
  // A slow-motion capture with --fixed-dt 0.5 is not a stall: every clock moves by 0.5.
  harness::HeadlessHarness slow(harness::HeadlessHarness::Options{0.5, {540, 960}, 60});
  // Two frames of 0.5 s must give exactly 1.0 on the three clocks; a cap on long frames would
  // leave them short.
  slow.RunFrames(2);
  EXPECT_NEAR(engine::Time::GameTime(), 1.0, 1e-9);
  EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0, 1e-9);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_NEAR(engine::Time::DeltaTime(), 0.5f, 1e-6f);
}

TEST_F(ApplicationTest, BackgroundAndCloseReachEveryComponent) {
  engine::GameObject::Create("probe").AddComponent<PhaseProbe>();
  h.RunFrames(1);
  g_log.clear();

  h.Pause();
  EXPECT_TRUE(h.App().IsPaused());
  h.RunFrames(2);  // nothing runs in the background
  const auto framesWhilePaused = engine::Time::FrameCount();
  h.Resume();
  // Resume runs one frame by itself: the count grows by one without a RunFrames call, and the log
  // shows a single FixedUpdate, Update and LateUpdate after "Resume".
  EXPECT_EQ(engine::Time::FrameCount(), framesWhilePaused + 1);
  h.Quit();
  EXPECT_TRUE(h.App().IsQuitting());
  // After Quit no further frame may run, so RunFrames returns false and the log ends with "Quit".
  EXPECT_FALSE(h.RunFrames(1));
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"Pause", "Resume", "FixedUpdate", "Update", "LateUpdate", "Quit"}));
}

TEST_F(ApplicationTest, MinimisingTheWindowPausesAndRestoringResumes) {
  engine::GameObject::Create("probe").AddComponent<PhaseProbe>();
  engine::PlatformEventInjector::PostLifecycle(engine::PlatformEventInjector::Lifecycle::WindowMinimized);
  // The posted event takes effect when a frame is run, so a RunFrames call must follow each post
  // before the state is checked.
  h.RunFrames(1);
  EXPECT_TRUE(h.App().IsPaused());
  engine::PlatformEventInjector::PostLifecycle(engine::PlatformEventInjector::Lifecycle::WindowRestored);
  h.RunFrames(1);
  EXPECT_FALSE(h.App().IsPaused());
  EXPECT_EQ(g_log.front(), "Pause");
  EXPECT_EQ(g_log[1], "Resume");
}

TEST_F(ApplicationTest, TheWallClockIsTheTestClockAndTheWindowHasItsSize) {
  h.Clock().AdvanceDays(1);
  // One day is 24 * 60 * 60 * 1000 = 86,400,000 ms, added to the test clock's start.
  EXPECT_EQ(engine::WallClock::UtcNowMs(), fakes::TestClock::kDefaultStartMs + 86'400'000);
  EXPECT_NE(h.App().NativeWindow(), nullptr);
  EXPECT_EQ(h.App().WindowPixelSize(), engine::IVec2(540, 960));
}

TEST(ApplicationLimitTest, MaxFramesEndsTheLoop) {
  engine::ApplicationSettings settings;
  settings.headless = true;
  settings.fixedDeltaTime = 0.01;
  settings.maxFrames = 5;
  engine::Application app(settings);
  // Run returns by itself here, with 0, once five frames have been counted; nothing in the test
  // asks it to quit.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(engine::Time::FrameCount(), 5u);
}

}  // namespace
