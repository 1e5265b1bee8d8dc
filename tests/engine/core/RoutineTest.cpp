/*
 * Runs coroutines on a component and checks when they resume, how they end and that their locals
 * are freed. Host supplies the routines, which write a label with the frame number to its log, so
 * that one comparison checks both order and timing. Guards inside some of them count live
 * coroutine frames through a counter owned by the fixture. With a fixed 0.1 seconds per frame,
 * waits turn into exact frame numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "harness/HeadlessHarness.h"

namespace {

using engine::Routine;

// Counts its instances, to prove a stopped routine's locals are destroyed.
struct Guard {
  explicit Guard(int& live) : live(live) { ++live; }
  ~Guard() { --live; }
  int& live;
};

class Host : public engine::Component {
 public:
  explicit Host(int& guards) : liveGuards(guards) {}
  std::vector<std::string> log;
  int& liveGuards;  // outlives the host, to check after it is destroyed

  Routine WaitGame(double seconds) {
    // Lives in the coroutine frame, so the count stays up for as long as the routine is suspended.
    // A routine stopped during the wait lowers the count without ever writing its log line.
    Guard guard(liveGuards);
    co_await engine::WaitForSeconds(seconds);
    log.push_back("game@" + std::to_string(engine::Time::FrameCount()));
  }
  Routine WaitReal(double seconds) {
    Guard guard(liveGuards);
    co_await engine::WaitForSecondsRealtime(seconds);
    log.push_back("real@" + std::to_string(engine::Time::FrameCount()));
  }
  Routine Frames() {
    log.push_back("begin@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::NextFrame();
    log.push_back("next@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitForEndOfFrame();
    log.push_back("end@" + std::to_string(engine::Time::FrameCount()));
  }
  Routine Inner() {
    co_await engine::NextFrame();
    log.push_back("inner");
  }
  Routine Outer() {
    // The inner routine is a temporary held by this frame. This routine goes on once the inner one
    // has run to its end, one frame later.
    co_await Inner();
    log.push_back("outer");
  }
  Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  }
  Routine ThrowingCondition() {
    Guard guard(liveGuards);
    co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
    log.push_back("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  int liveGuards = 0;  // before the harness: written to until it goes
  // 10 frames per second of fixed frame time.
  harness::HeadlessHarness h{harness::HeadlessHarness::Options{0.1, {540, 960}, 60}};
  // Members are initialised in order of declaration, so the harness is already up when this object
  // is created in its scene.
  Host& host = engine::GameObject::Create("host").AddComponent<Host>(liveGuards);
};

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeGoesOn) {
  host.StartRoutine(host.WaitGame(0.5));
  host.StartRoutine(host.WaitReal(0.5));
  engine::Time::SetTimeScale(0.0f);
  // At 0.1 seconds per frame the real-time wait of 0.5 ends on frame 5. The game-time wait gathers
  // nothing during these ten frames and needs frames 11 to 15 once the scale is back to 1, hence
  // "game@15".
  h.RunFrames(10);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real@5"}));

  engine::Time::SetTimeScale(1.0f);
  h.RunFrames(5);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real@5", "game@15"}));
  EXPECT_EQ(liveGuards, 0);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeWhereTheLoopSays) {
  h.RunFrames(1);
  // The routine runs up to its first await inside StartRoutine, so "begin" carries frame 1, before
  // the next frame starts. Waiting for the end of the frame then resumes within frame 2 and does
  // not cost another frame.
  host.StartRoutine(host.Frames());
  h.RunFrames(2);
  EXPECT_EQ(host.log, (std::vector<std::string>{"begin@1", "next@2", "end@2"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
  auto first = host.StartRoutine(host.Inner());
  // The lambda takes what it needs as parameters because those are copied into the coroutine
  // frame. Captures would stay in the lambda object, a temporary that is gone before the routine
  // resumes.
  host.StartRoutine([](engine::RoutineHandle other, Host& self) -> Routine {
    co_await other;
    self.log.push_back("after-other");
  }(first, host));
  host.StartRoutine(host.Outer());
  h.RunFrames(3);
  // A waiter resumes in the same pass as the routine it waits for, when it comes later.
  EXPECT_EQ(host.log, (std::vector<std::string>{"inner", "after-other", "inner", "outer"}));
  EXPECT_FALSE(first.IsRunning());
}

TEST_F(RoutineTest, WaitUntilChecksItsPredicateEachFrame) {
  bool open = false;
  host.StartRoutine([](bool& flag, Host& self) -> Routine {
    co_await engine::WaitUntil([&flag] { return flag; });
    self.log.push_back("open");
  }(open, host));
  h.RunFrames(3);
  EXPECT_TRUE(host.log.empty());
  open = true;
  h.RunFrames(1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"open"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerBeingDisabledOrDestroyed) {
  auto waiting = host.StartRoutine(host.WaitGame(10));
  EXPECT_EQ(liveGuards, 1);
  host.SetEnabled(false);
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_EQ(liveGuards, 0);
  EXPECT_FALSE(host.StartRoutine(host.WaitGame(1)).IsRunning()) << "refused while disabled";

  host.SetEnabled(true);
  auto other = host.StartRoutine(host.WaitReal(10));
  // Disabling stopped the routine on the spot, but after Destroy the outcome is checked once a
  // frame has run.
  host.GetGameObject().Destroy();
  h.RunFrames(1);
  EXPECT_FALSE(other.IsRunning());
  EXPECT_EQ(liveGuards, 0);
  EXPECT_EQ(h.Scenes().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineEndsAloneAndNestedFramesAreFreedOnStop) {
  auto failing = host.StartRoutine(host.Throws());
  auto nested = host.StartRoutine([](Host& self) -> Routine { co_await self.WaitGame(100); }(host));
  auto badCondition = host.StartRoutine(host.ThrowingCondition());
  // Two guards are alive: one in the WaitGame awaited by the nested routine and one in
  // ThrowingCondition. Throws holds none.
  EXPECT_EQ(liveGuards, 2);
  ASSERT_NO_THROW(h.RunFrames(2)) << "a failing wait condition is the routine's error, not the frame's";
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_FALSE(badCondition.IsRunning());
  EXPECT_EQ(liveGuards, 1);
  EXPECT_TRUE(nested.IsRunning());
  // Stopping the outer routine must also free the inner frame it awaits, since the remaining guard
  // lives there.
  nested.Stop();
  EXPECT_EQ(liveGuards, 0);
}

}  // namespace
