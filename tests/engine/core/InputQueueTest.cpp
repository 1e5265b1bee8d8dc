/*
 * Feeds raw platform input (mouse, fingers, keys, lifecycle changes) into the headless app and
 * checks the events a system receives from it. Posted input waits until a frame runs, so a test
 * posts first, calls RunFrames, then compares the events the collector holds. By then mouse and
 * touch have become one kind of pointer event, with positions in screen units and small pointer
 * ids. The last test hooks in a journal, which sits between the queue and the systems and can
 * rewrite a frame's events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ISystem.h"
#include "engine/core/PlatformEventInjector.h"
#include "harness/HeadlessHarness.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using Injector = engine::PlatformEventInjector;

class Collector : public engine::ISystem {
 public:
  // Holds just the latest delivery: assign replaces the previous contents, so a test that runs
  // several frames sees the events of the last call and not a running total.
  std::vector<InputEvent> events;
  void OnEvents(std::span<const InputEvent> frame) override { events.assign(frame.begin(), frame.end()); }
};

class InputQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { h.App().AddSystem(collector); }
  // The collector is a plain member of the fixture, declared after the harness and so destroyed
  // before it. It is unregistered here, while both still exist.
  void TearDown() override { h.App().RemoveSystem(collector); }
  harness::HeadlessHarness h;
  Collector collector;
};

TEST_F(InputQueueTest, MouseAndTouchBecomePointersAndSdlCopiesAreDropped) {
  // The mouse is pointer -1, which keeps it apart from fingers, whose numbers start at 0.
  Injector::PostMouseButton(1, true, {100, 200});
  Injector::PostFinger(Injector::FingerPhase::Down, 77, {0.5f, 0.25f}, /*synthesizedFromMouse=*/true);
  Injector::PostMouseMotion({110, 210}, true);
  Injector::PostMouseButton(1, false, {110, 210});
  // Finger positions are fractions of the screen: on 540 x 960, (0.5, 0.25) becomes (270, 240).
  // The flagged mouse press that follows is the copy of this same touch and must not add a second
  // pointer.
  Injector::PostFinger(Injector::FingerPhase::Down, 42, {0.5f, 0.25f});
  Injector::PostMouseButton(1, true, {270, 240}, /*synthesizedFromTouch=*/true);
  Injector::PostFinger(Injector::FingerPhase::Move, 42, {0.5f, 0.5f});
  Injector::PostFinger(Injector::FingerPhase::Up, 42, {0.5f, 0.5f});
  h.RunFrames(1);

  EXPECT_EQ(collector.events, (std::vector<InputEvent>{
                                  InputEvent::PointerDown(-1, {100, 200}),
                                  InputEvent::PointerMove(-1, {110, 210}),
                                  InputEvent::PointerUp(-1, {110, 210}),
                                  InputEvent::PointerDown(0, {270, 240}),
                                  InputEvent::PointerMove(0, {270, 480}),
                                  InputEvent::PointerUp(0, {270, 480}),
                              }));
}

TEST_F(InputQueueTest, FingersGetSmallIdsThatAreReused) {
  Injector::PostFinger(Injector::FingerPhase::Down, 1000, {0, 0});
  Injector::PostFinger(Injector::FingerPhase::Down, 2000, {0, 0});
  // Finger 1000 holds number 0 and finger 2000 holds 1. Releasing 1000 frees 0, so finger 3000
  // gets 0 although 2000 is still down.
  Injector::PostFinger(Injector::FingerPhase::Up, 1000, {0, 0});
  Injector::PostFinger(Injector::FingerPhase::Down, 3000, {0, 0});
  h.RunFrames(1);
  ASSERT_EQ(collector.events.size(), 4u);
  EXPECT_EQ(collector.events[1].pointerId, 1);
  EXPECT_EQ(collector.events[3].pointerId, 0);
}

TEST_F(InputQueueTest, EscapeAndAndroidBackAreBothTheBackKey) {
  Injector::PostKey(KeyCode::Back, true);
  // No release comes between the two presses, and both still arrive: equal key presses from
  // different sources are not merged.
  Injector::PostAndroidBack(true);
  Injector::PostKey(KeyCode::Left, false);
  h.RunFrames(1);
  EXPECT_EQ(collector.events,
            (std::vector<InputEvent>{InputEvent::KeyDown(KeyCode::Back), InputEvent::KeyDown(KeyCode::Back),
                                     InputEvent::KeyUp(KeyCode::Left)}));
}

TEST_F(InputQueueTest, TouchesFromBeforeTheBackgroundAreNotDeliveredOnReturn) {
  // The finger lands in the frame the phone goes away; its release is lost
  // in the background. On return it must not read as a finger still down,
  // nor keep its pointer number.
  Injector::PostFinger(Injector::FingerPhase::Down, 5, {0.25f, 0.25f});
  Injector::PostLifecycle(Injector::Lifecycle::WillEnterBackground);
  h.RunFrames(1);
  // A touch during the background is dropped as well. Finger 6 then gets number 0, which shows
  // that neither finger 5 nor finger 7 still holds it.
  Injector::PostFinger(Injector::FingerPhase::Down, 7, {0.25f, 0.25f});
  h.RunFrames(1);
  Injector::PostLifecycle(Injector::Lifecycle::DidEnterForeground);
  Injector::PostFinger(Injector::FingerPhase::Down, 6, {0.5f, 0.5f});
  h.RunFrames(1);
  ASSERT_FALSE(h.App().IsPaused());
  EXPECT_EQ(collector.events, (std::vector<InputEvent>{InputEvent::PointerDown(0, {270, 480})}));
}

TEST_F(InputQueueTest, AJournalSeesPlatformThenInjectedEventsAndMayReplaceThem) {
  struct Replayer : engine::IInputJournal {
    std::vector<InputEvent> seen;
    std::uint64_t frame = 0;
    void OnFrameEvents(std::uint64_t f, std::vector<InputEvent>& events) override {
      frame = f;
      seen = events;
      events = {InputEvent::KeyDown(KeyCode::Space)};
    }
  } journal;
  h.App().Input().SetJournal(&journal);
  h.PointerDown({1, 2}, 3);
  // Posted after the injected pointer press, yet the journal sees it first: platform events come
  // ahead of injected ones whatever the order of the calls.
  Injector::PostKey(KeyCode::Enter, true);
  h.RunFrames(1);
  // The journal is a local of this test while the app lives until the fixture goes, so it must be
  // detached before the test returns.
  h.App().Input().SetJournal(nullptr);

  EXPECT_EQ(journal.frame, 1u);
  EXPECT_EQ(journal.seen, (std::vector<InputEvent>{InputEvent::KeyDown(KeyCode::Enter),
                                                   InputEvent::PointerDown(3, {1, 2})}));
  EXPECT_EQ(collector.events, (std::vector<InputEvent>{InputEvent::KeyDown(KeyCode::Space)}));
}

}  // namespace
