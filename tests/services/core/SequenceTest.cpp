/*
 * Drives sequences of actions, delays and waits through a simulated host and checks when steps
 * run, how passes repeat and how a run ends. Steps are queued on a sequence first, a run call
 * starts it, and it then advances as the test lets the host produce frames. Game time, time scale
 * and frame count are read from or set on that host, so the timing does not depend on the real
 * clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/ServicesTest.h"
#include "services/core/Sequence.h"

using Orlumi::Services::DevTools::Sequence;

namespace {

class SequenceTest : public servicestest::ServicesTest {};

constexpr double kDt = 0.125;  // exact in binary, so time sums compare exactly

}  // namespace

TEST_F(SequenceTest, StopNowDuringARealTimeDelayEndsAfterTheDelayWithoutTheNextStep) {
  bool called = false;
  auto sequence = Sequence::Create();
  sequence->AddRealTimeDelay(1.0f).AddAction([&] { called = true; });
  sequence->Run();
  host.RunFor(0.5, kDt);
  // The stop comes halfway through the 1 s delay. The next span brings the total to 1.1 s, by
  // which time the delay is over and the sequence has ended without reaching the action.
  sequence->StopNow();
  EXPECT_TRUE(sequence->IsRunning());  // the delay runs to its end
  host.RunFor(0.6, kDt);
  EXPECT_FALSE(sequence->IsRunning());
  EXPECT_FALSE(called);
}

TEST_F(SequenceTest, RunRepeatSpacesPassesByTheRepeatRateInGameTime) {
  std::vector<double> times;
  auto sequence = Sequence::Create();
  sequence->AddAction([&] { times.push_back(host.GameTime()); });
  // Three passes leave two gaps to measure, each 0.5 + 0.125 = 0.625 s of game time.
  sequence->RunRepeat(3, 0.0f, 0.5f);
  host.RunFor(3.0, kDt);
  // ASSERT rather than EXPECT, because the lines below index into times and would read past the
  // end of a shorter vector.
  ASSERT_EQ(times.size(), 3u);
  // 0.5 s apart, plus the frame each action step takes.
  EXPECT_DOUBLE_EQ(times[1] - times[0], 0.5 + kDt);
  EXPECT_DOUBLE_EQ(times[2] - times[1], 0.5 + kDt);
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, GameTimeDelaysStandStillAtTimeScaleZero) {
  bool called = false;
  auto sequence = Sequence::Create();
  sequence->AddDelay(1.0f).AddAction([&] { called = true; });
  sequence->Run();
  host.SetTimeScale(0.0f);
  // Five seconds of frames go by, but game time stands still at scale zero, so none of the 1 s
  // delay is used up. It needs its full length once the scale is back at 1.
  host.RunFor(5.0, kDt);
  EXPECT_FALSE(called);
  host.SetTimeScale(1.0f);
  host.RunFor(1.05, kDt);
  EXPECT_TRUE(called);
}

TEST_F(SequenceTest, RunWhileRunningIsIgnoredAndItCanRunAgainOnceEnded) {
  int calls = 0;
  auto sequence = Sequence::Create();
  sequence->AddAction([&] { ++calls; });
  sequence->Run();
  // This call comes while the first run is still going, so it adds no second pass: calls ends at
  // 1, not 2.
  sequence->Run();
  host.Frames(5);
  EXPECT_EQ(calls, 1);
  sequence->Run();
  host.Frames(5);
  EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, StepsWaitForFramesAndConditions) {
  std::vector<std::uint64_t> frames;
  bool open = false;
  auto sequence = Sequence::Create();
  sequence->AddAction([&] { frames.push_back(host.FrameCount()); })
      .AddFrameDelay(3)
      .AddAction([&] { frames.push_back(host.FrameCount()); })
      .AddFrameDelay(0)
      .WaitUntil([&] { return open; })
      .AddAction([&] { frames.push_back(host.FrameCount()); });
  sequence->Run();
  host.Frames(10);
  // The third action is held back by WaitUntil while open is false, so ten frames record two
  // entries only.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1] - frames[0], 4u);  // one for the action, three waited
  open = true;
  // One frame is enough for the condition to be seen and the action behind it to run.
  host.Frame();
  ASSERT_EQ(frames.size(), 3u);
}

TEST_F(SequenceTest, StopEndsAfterThePassAndRepeatForeverRunsUntilThen) {
  int calls = 0;
  auto sequence = Sequence::Create();
  sequence->AddAction([&] { ++calls; }).AddFrameDelay(1);
  sequence->RunRepeat(-1, 0.0f, 0.0f);
  host.Frames(30);
  EXPECT_GT(calls, 5);
  // A repeat count of -1 has no end of its own, so the run goes on until this call. One pass is an
  // action and a one-frame delay, so five frames are enough to finish the current one.
  sequence->Stop();
  host.Frames(5);
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, AddSequenceTakesTheOtherStepsAsTheyAreThen) {
  std::vector<int> order;
  auto other = Sequence::Create();
  other->AddAction([&] { order.push_back(1); });
  auto sequence = Sequence::Create();
  // Adding the sequence to itself doubles its list from one step to two, so the steps have to be
  // taken as they stand at the call, not while the list grows. The step with 99 joins the other
  // sequence later and stays out.
  sequence->AddSequence(*other).AddSequence(*sequence);
  other->AddAction([&] { order.push_back(99); });
  sequence->Run();
  host.Frames(5);
  EXPECT_EQ(order, (std::vector<int>{1, 1}));
}

TEST_F(SequenceTest, FireAndForgetRunKeepsItsSequenceAliveAndHonoursTheDelay) {
  int calls = 0;
  // The caller keeps no handle, so the sequence must stay alive by itself until its action has
  // run. The 0.3 s delay ends within the second 0.2 s span.
  Sequence::Run([&] { ++calls; }, 0.3f);
  host.RunFor(0.2, kDt);
  EXPECT_EQ(calls, 0);
  host.RunFor(0.2, kDt);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ALoopDroppedWithItsExecutorFreesTheSequence) {
  auto sequence = Sequence::Create();
  sequence->AddDelay(10.0f);
  sequence->Run();
  ASSERT_TRUE(sequence->IsRunning());
  // The running loop lives on this host object. Disabling it drops the loop long before the 10 s
  // delay is over, and the sequence must then stop counting as running.
  host.DisableObject("MainThreadExecuter");
  EXPECT_FALSE(sequence->IsRunning());
}
