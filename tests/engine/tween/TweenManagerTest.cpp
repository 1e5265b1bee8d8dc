/*
 * Drives tweens and sequences on local floats by calling the manager's Update by hand, then
 * compares values, callback order and handle state with times worked out beforehand. Handles set
 * up and steer the tweens, while the fixture's manager advances them. Values and callbacks are
 * captured by reference, so a tween must be finished or killed before its variables go away if the
 * manager is to be updated again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

// The timing rules of tweens and sequences, on plain values and a manager
// advanced by hand: no scene needed.

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;

namespace {

class TweenTiming : public ::testing::Test {
 protected:
  // The getter supplies the start value and the setter receives each new one. Linear easing makes
  // the expected values plain fractions of the way; a test may set another ease afterwards, which
  // replaces it. No manager is passed in, yet m_tweens advances the tween.
  TweenHandle FloatTween(float& value, float to, float duration) {
    return Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
  // Advances `seconds` of game (and real) time in steps of `step`; the default
  // step is exact in binary, so times add up without rounding.
  void Advance(float seconds, float step = 0.125f) {
    // Rounds to whole frames, so the time passed can differ from the time asked for: 0.1 / 0.125 =
    // 0.8 becomes one frame of 0.125 s.
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i) m_tweens.Update(step, step);
  }

  engine::TweenManager m_tweens;
  std::vector<std::string> m_calls;
};

}  // namespace

TEST_F(TweenTiming, EndsExactlyOnItsTargetWithCallbacksInOrder) {
  float value = 2.0f;
  auto tween = FloatTween(value, 10.0f, 1.0f)
                   .SetEase(Ease::OutElastic)
                   .OnStart([&] { m_calls.push_back("start"); })
                   .OnStepComplete([&] { m_calls.push_back("step"); })
                   .OnComplete([&] { m_calls.push_back("complete"); });
  int updates = 0;
  tween.OnUpdate([&] { ++updates; });
  Advance(0.375f);
  EXPECT_TRUE(tween.IsActive());
  // Ten frames have now run, but the tween ends on the eighth (8 * 0.125 = 1). The last two must
  // neither update it nor call back again.
  Advance(0.875f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(updates, 8);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"start", "step", "complete"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(m_tweens.ActiveCount(), 0);
}

TEST_F(TweenTiming, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  float value = 0.0f;
  FloatTween(value, 10.0f, 1.0f).SetDelay(0.5f);
  Advance(0.375f);
  EXPECT_EQ(value, 0.0f);
  value = 5.0f;  // changed during the delay: the tween starts from here
  Advance(0.625f);
  // At 1.0 s the tween is half way, since 0.5 s went to the delay: 5 + (10 - 5) * 0.5 = 7.5.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
  Advance(0.5f);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, RestartAndYoyoLoops) {
  struct Case {
    LoopType type;
    int loops;
    float at;
    float expected;
  };
  // In a Yoyo the second loop runs backwards, so 1.25 s gives 1 - 0.25 = 0.75, and the third runs
  // forwards again. An even loop count therefore ends at the start value and an odd one at the
  // target.
  const Case cases[] = {
      {LoopType::Restart, 3, 1.25f, 0.25f}, {LoopType::Restart, 3, 2.5f, 0.5f},
      {LoopType::Restart, 3, 5.0f, 1.0f},   {LoopType::Yoyo, 3, 1.25f, 0.75f},
      {LoopType::Yoyo, 3, 2.5f, 0.5f},      {LoopType::Yoyo, 2, 5.0f, 0.0f},
      {LoopType::Yoyo, 3, 5.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " x" << c.loops
                                    << " @" << c.at);
    float value = 0.0f;
    int steps = 0, completes = 0;
    FloatTween(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completes;
    });
    Advance(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    // A finished tween has one step per loop however long it is advanced: 5 s still gives 3 for
    // three loops. Before that the whole seconds count, so 2.5 s gives 2.
    const bool finished = c.at >= static_cast<float>(c.loops);
    EXPECT_EQ(steps, finished ? c.loops : static_cast<int>(c.at));
    EXPECT_EQ(completes, finished ? 1 : 0);
    // The value and counters live only for this pass of the loop. A tween left running would write
    // to them during the next case.
    m_tweens.KillAll();
  }
}

TEST_F(TweenTiming, InfiniteLoopsNeverCompleteUntilAskedThenEndTheirLoop) {
  float value = 0.0f;
  int completes = 0;
  auto tween = FloatTween(value, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // Ten loops of 1 s are done and the eleventh, which plays forwards, is at 0.25.
  Advance(10.25f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_NEAR(value, 0.25f, 1e-4f);
  EXPECT_EQ(completes, 0);
  tween.Complete();
  EXPECT_NEAR(value, 1.0f, 1e-4f);  // the end of loop 11, played forward
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, CompletingAnEndlessRestartLoopShowsTheEndOfThatLoop) {
  // A pulsing badge told to finish must rest on its end value, not snap back.
  float single = 0.0f, timeline = 0.0f;
  int callbacks = 0;
  auto tween = FloatTween(single, 1.0f, 1.0f).SetLoops(-1, LoopType::Restart);
  auto sequence = Tween::Sequence()
                      .Append(FloatTween(timeline, 1.0f, 1.0f))
                      .AppendCallback([&] { ++callbacks; })
                      .SetLoops(-1, LoopType::Restart);
  Advance(2.25f);
  EXPECT_NEAR(single, 0.25f, 1e-4f);
  // The callback sits at the end of the timeline, so two full loops have run it twice. Complete
  // plays the third loop to its end and runs it once more.
  EXPECT_EQ(callbacks, 2);
  tween.Complete();
  sequence.Complete();
  EXPECT_NEAR(single, 1.0f, 1e-4f);
  EXPECT_NEAR(timeline, 1.0f, 1e-4f);
  EXPECT_EQ(callbacks, 3);
}

TEST_F(TweenTiming, UnscaledTweensPlayAtTimeScaleZero) {
  float scaled = 0.0f, unscaled = 0.0f;
  FloatTween(scaled, 1.0f, 1.0f);
  FloatTween(unscaled, 1.0f, 1.0f).SetUnscaledTime();
  // The first argument is scaled time and the second real time. The unscaled tween gets 5 * 0.1 =
  // 0.5 s.
  for (int i = 0; i < 5; ++i) m_tweens.Update(0.0f, 0.1f);  // time scale 0: no game time passes
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTiming, PausedTweensHoldAndStaleHandlesControlNothing) {
  float a = 0.0f, b = 0.0f;
  auto first = FloatTween(a, 1.0f, 0.2f);
  first.Pause();
  Advance(0.5f);
  EXPECT_EQ(a, 0.0f);
  first.Play();
  Advance(0.5f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_FALSE(first.IsActive());
  // The finished tween's record now serves another one; the old handle must not reach it.
  auto second = FloatTween(b, 1.0f, 1.0f);
  // Both handles carry the same index, so the index alone cannot tell the old tween from the new
  // one.
  EXPECT_EQ(second.Id().index, first.Id().index);
  first.Kill();
  // If this reached the second tween, it would still be active after 1 s instead of done.
  first.SetLoops(5);
  Advance(1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTiming, CallbacksMayKillAndStartTweens) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  TweenHandle other = FloatTween(b, 1.0f, 1.0f);
  // Lasts less than one frame, so it completes inside the first Update. Its callback then kills
  // one tween and adds another while the manager is still working through them.
  FloatTween(a, 1.0f, 0.1f).OnComplete([&] {
    other.Kill();
    FloatTween(c, 1.0f, 0.1f).OnComplete([&] { m_calls.push_back("chained"); });
  });
  auto self = FloatTween(a, 1.0f, 1.0f);
  self.OnUpdate([&] { self.Kill(); });  // killing itself while its callback runs
  Advance(0.5f);
  EXPECT_FALSE(other.IsActive());
  EXPECT_LT(b, 1.0f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(m_calls, std::vector<std::string>{"chained"});
  // Without the kill from its own callback, self would still be running here, half way through its
  // 1 s.
  EXPECT_EQ(m_tweens.ActiveCount(), 0);
}

TEST_F(TweenTiming, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
  float move = 0.0f, scale = 0.0f, late = 0.0f;
  std::vector<std::pair<std::string, float>> events;
  float clock = 0.0f;
  auto sequence = Tween::Sequence()
                      .Append(FloatTween(move, 1.0f, 1.0f))  // 0 .. 1
                      .Join(FloatTween(scale, 1.0f, 0.5f))   // 0 .. 0.5
                      .AppendInterval(0.5f)                  // 1 .. 1.5
                      .AppendCallback([&] {
                        events.push_back({"callback", clock});
                      })                                            // 1.5
                      .Insert(1.25f, FloatTween(late, 1.0f, 0.5f))  // 1.25 .. 1.75
                      .InsertCallback(0.5f,
                                      [&] {
                                        events.push_back({"half", clock});
                                      })
                      .OnComplete([&] {
                        events.push_back({"done", clock});
                      });
  // The length is the latest end on the timeline: the inserted tween ends at 1.25 + 0.5 = 1.75,
  // after the callback at 1.5.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
  auto step = [&] {
    // The clock moves before the update, so events record the time at the end of the step. Steps
    // of 0.25 land exactly on 0.5, 1.5 and 1.75.
    clock += 0.25f;
    m_tweens.Update(0.25f, 0.25f);
  };
  for (int i = 0; i < 3; ++i) step();  // 0.75 s
  EXPECT_EQ(move, 0.75f);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(late, 0.0f);
  step();
  step();
  step();  // 1.5 s
  // At 1.5 s the inserted tween is 0.25 s into its 0.5 s.
  EXPECT_EQ(late, 0.5f);
  for (int i = 0; i < 4; ++i) step();
  EXPECT_EQ(move, 1.0f);
  EXPECT_EQ(late, 1.0f);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].first, "half");
  EXPECT_EQ(events[0].second, 0.5f);
  EXPECT_EQ(events[1].first, "callback");
  EXPECT_EQ(events[1].second, 1.5f);
  EXPECT_EQ(events[2].first, "done");
  EXPECT_EQ(events[2].second, 1.75f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTiming, ChainedTweensOnOneValueTakeTheirStartWhenTheyBegin) {
  float value = 0.0f;
  Tween::Sequence()
      .Append(FloatTween(value, 10.0f, 1.0f))
      .Append(FloatTween(value, 20.0f, 1.0f).SetRelative())  // +20 from wherever the first left it
      .SetLoops(2, LoopType::Restart);
  Advance(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  Advance(1.0f);
  // Half way through the relative tween: it began at 10 and adds 20 * 0.5.
  EXPECT_NEAR(value, 20.0f, 1e-3f);
  Advance(0.75f);  // second loop: back to the start, not from 30
  EXPECT_NEAR(value, 2.5f, 1e-3f);
  Advance(5.0f);
  EXPECT_EQ(value, 30.0f);
}

TEST_F(TweenTiming, YoyoSequencePlaysBackAndEndsWhereItBegan) {
  float value = 0.0f;
  int callbacks = 0;
  Tween::Sequence()
      .Append(FloatTween(value, 1.0f, 1.0f))
      .Append(FloatTween(value, 3.0f, 1.0f))
      .AppendCallback([&] { ++callbacks; })
      .SetLoops(2, LoopType::Yoyo);
  Advance(2.5f);
  // The timeline is 2 s long, so 2.5 s is position 1.5 on the way back: 1 + (3 - 1) * 0.5 = 2.
  EXPECT_NEAR(value, 2.0f, 1e-3f);  // halfway back down the second tween
  Advance(1.0f);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  Advance(1.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(callbacks, 1);  // callbacks run on the forward pass only
}

TEST_F(TweenTiming, SequencesRefuseChangesOnceStartedAndTweensAlreadyPlaying) {
  float a = 0.0f, b = 0.0f;
  auto playing = FloatTween(a, 1.0f, 1.0f);
  // One frame is enough for the tween to count as playing, so the sequence below refuses it and
  // stays 0 long.
  Advance(0.1f);
  auto sequence = Tween::Sequence().Append(playing);
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
  sequence.AppendInterval(1.0f);
  // Starts the sequence. Its interval was accepted because no frame had run since it was made, but
  // the next Append comes too late.
  Advance(0.1f);
  sequence.Append(FloatTween(b, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  Advance(2.0f);
  // Both refused: each played on its own instead.
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
}
