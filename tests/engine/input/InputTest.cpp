/*
 * Feeds hand-made event lists straight into Input::OnEvents, one call per frame, and checks the
 * state that Input derives from them. Presses and releases are true for the one frame in which
 * they happen, while held pointers and keys last until a release, a pause call or a loss of focus
 * clears them. No queue, window or application is involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;

namespace {

// An empty list stands for a frame without events, which still matters because it ends the
// one-frame states.
void Frame(Input& input, std::vector<InputEvent> events) { input.OnEvents(events); }

}  // namespace

TEST(Input, PointerDownHeldUpAcrossFrames) {
  Input input;
  EXPECT_EQ(Input::Instance(), &input);
  Frame(input, {InputEvent::PointerDown(0, {10, 20}), InputEvent::PointerDown(1, {30, 40})});
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerCount(), 2u);
  // With two fingers down, the position follows the first one pressed.
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(10, 20));

  Frame(input, {InputEvent::PointerMove(0, {15, 25})});
  EXPECT_FALSE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(15, 25));

  Frame(input, {InputEvent::PointerUp(0, {16, 26})});
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerCount(), 1u);
  // Once pointer 0 is lifted, the position moves to the finger still down, not to the place of the
  // release at (16, 26).
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(30, 40));

  // Pointer 7 was never pressed. Its release must not take the unsigned count below zero, yet the
  // position ends at its (0, 0) and not at (31, 41).
  Frame(input, {InputEvent::PointerUp(1, {31, 41}), InputEvent::PointerUp(7, {0, 0})});
  EXPECT_EQ(input.PointerCount(), 0u);
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(0, 0));  // where the last event was
  Frame(input, {});
  EXPECT_FALSE(input.PointerUp());
}

TEST(Input, AxesAndBackKey) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel out to 0, and the two axes do not affect each other: Up with Left gives
  // -1 and 1, with no scaling for the diagonal.
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{KeyCode::Right}, 1, 0},
      {{KeyCode::Left}, -1, 0},
      {{KeyCode::Left, KeyCode::Right}, 0, 0},
      {{KeyCode::Up, KeyCode::Left}, -1, 1},
      {{KeyCode::Down}, 0, -1},
  };
  for (const auto& c : cases) {
    // A new Input for each case, since held keys would otherwise carry over into the next one.
    Input input;
    std::vector<InputEvent> events;
    for (KeyCode key : c.held) events.push_back(InputEvent::KeyDown(key));
    Frame(input, events);
    EXPECT_EQ(input.HorizontalAxis(), c.horizontal);
    EXPECT_EQ(input.VerticalAxis(), c.vertical);
  }

  Input input;
  Frame(input, {InputEvent::KeyDown(KeyCode::Right), InputEvent::KeyDown(KeyCode::Back)});
  EXPECT_TRUE(input.BackPressed());
  Frame(input, {InputEvent::KeyDown(KeyCode::Back, true)});  // auto-repeat is no new press
  EXPECT_FALSE(input.BackPressed());
  // Right was pressed two frames ago and not released, so the axis stays at 1 although this frame
  // brought only a Back event.
  EXPECT_EQ(input.HorizontalAxis(), 1);
  Frame(input, {InputEvent::KeyUp(KeyCode::Right)});
  EXPECT_EQ(input.HorizontalAxis(), 0);
}

TEST(Input, ReturnFromBackgroundStartsWithNothingHeld) {
  // Both going to the background and coming back clear the held state, so a release missed while
  // away cannot leave a finger or key stuck.
  for (bool paused : {true, false}) {
    Input input;
    Frame(input, {InputEvent::PointerDown(0, {5, 5}), InputEvent::KeyDown(KeyCode::Up)});
    input.OnApplicationPause(paused);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerCount(), 0u);
    EXPECT_EQ(input.VerticalAxis(), 0);
    // The release that arrives for the forgotten finger changes nothing.
    Frame(input, {InputEvent::PointerUp(0, {5, 5})});
    EXPECT_FALSE(input.PointerUp());
    EXPECT_EQ(input.PointerCount(), 0u);
  }
}

TEST(Input, LosingTheWindowFocusForgetsHeldPointers) {
  Input input;
  bool focused = true;
  // The probe reads the local variable by reference, so setting it below changes what Input sees
  // on the next frame.
  input.SetFocusProbe([&] { return focused; });
  Frame(input, {InputEvent::PointerDown(-1, {5, 5})});
  Frame(input, {});
  EXPECT_TRUE(input.PointerHeld());
  focused = false;
  Frame(input, {});
  EXPECT_FALSE(input.PointerHeld());
  // Without focus (a headless window) injected pointers stay held.
  Frame(input, {InputEvent::PointerDown(0, {1, 1})});
  Frame(input, {});
  // Pointers are dropped on the change from focused to unfocused, not on each unfocused frame: the
  // probe has been false since before this press, and the pointer survives the following frame.
  EXPECT_TRUE(input.PointerHeld());
}
