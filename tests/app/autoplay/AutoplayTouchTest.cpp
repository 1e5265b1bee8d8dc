/*
 * Drives the scripted finger frame by frame and checks the pointer events it sends and the screen
 * points it aims at. Gestures are queued by calls such as Tap or Drag and sent by Tick, and the
 * fixture opens a new list for each tick so a test can tell in which frame an event fell. Cancel
 * does not wait for a tick and sends its release at once. The last test compares mapped world and
 * canvas points with positions worked out for a 540 x 960 screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/AutoplayTouch.h"
#include "engine/core/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "harness/HeadlessHarness.h"

namespace Vantor {
namespace {

using Type = engine::InputEvent::Type;

// Records what the finger sends, frame by frame.
class AutoplayTouchTest : public ::testing::Test {
 protected:
  // Events go into the newest frame list, so one must exist before the finger sends anything;
  // RunOut adds it ahead of each Tick.
  AutoplayTouchTest() : touch([this](const engine::InputEvent& event) { frames.back().push_back(event); }) {}

  // Ticks until the queue is empty (at most `limit` frames); returns the frames used.
  int RunOut(float seconds = 1.0f / 60.0f, int limit = 1000) {
    int used = 0;
    // The limit keeps a queue that never empties from hanging the test.
    while (touch.Busy() && used < limit) {
      frames.emplace_back();
      touch.Tick(seconds);
      ++used;
    }
    return used;
  }

  // Declared before touch, so the lists exist before the finger that writes to them and are
  // destroyed after it.
  std::vector<std::vector<engine::InputEvent>> frames;
  AutoplayTouch touch;
};

TEST_F(AutoplayTouchTest, TapPressesAndReleasesOnTwoFramesAtOnePoint) {
  touch.Tap({100, 200});
  EXPECT_TRUE(touch.Busy());
  RunOut();
  // Only the first two frames are fixed; the finger may stay busy for some frames after the
  // release.
  ASSERT_GE(frames.size(), 2u);
  ASSERT_EQ(frames[0].size(), 1u);
  EXPECT_EQ(frames[0][0], engine::InputEvent::PointerDown(AutoplayTouch::kPointerId, {100, 200}));
  ASSERT_EQ(frames[1].size(), 1u);
  EXPECT_EQ(frames[1][0], engine::InputEvent::PointerUp(AutoplayTouch::kPointerId, {100, 200}));
  EXPECT_FALSE(touch.Busy());
  EXPECT_FALSE(touch.IsPressed());
}

TEST_F(AutoplayTouchTest, EveryFrameCarriesOnePointerEventAtMost) {
  touch.Tap({1, 1});
  // Queued back to back, so the joints are tested too: one gesture's release and the next one's
  // press must fall in different frames.
  touch.Drag({0, 0}, {10, 0}, 0.05f);
  touch.Hold({5, 5}, 0.1f);
  RunOut();
  for (const auto& frame : frames) EXPECT_LE(frame.size(), 1u);
}

TEST_F(AutoplayTouchTest, DragMovesInAStraightLineOverItsTimeAndEndsWhereAsked) {
  touch.Drag({0, 100}, {60, 100}, 0.1f);
  RunOut(0.02f);
  std::vector<engine::InputEvent> events;
  for (const auto& frame : frames) events.insert(events.end(), frame.begin(), frame.end());
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events.front().type, Type::PointerDown);
  EXPECT_EQ(events.back(), engine::InputEvent::PointerUp(AutoplayTouch::kPointerId, {60, 100}));
  float lastX = 0.0f;
  int moves = 0;
  for (const auto& event : events) {
    if (event.type != Type::PointerMove) continue;
    ++moves;
    EXPECT_GE(event.position.x, lastX);
    EXPECT_FLOAT_EQ(event.position.y, 100.0f);
    lastX = event.position.x;
  }
  // 0.1 s at 0.02 s a frame: five steps, the last on the target.
  EXPECT_EQ(moves, 5);
  EXPECT_FLOAT_EQ(lastX, 60.0f);
}

TEST_F(AutoplayTouchTest, HoldKeepsTheFingerDownForItsTime) {
  touch.Hold({7, 8}, 0.5f);
  RunOut(0.1f);
  // -1 means not seen: a missing press fails the assert below, and a missing release gives a
  // negative difference instead of 5.
  int downAt = -1;
  int upAt = -1;
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    for (const auto& event : frames[static_cast<std::size_t>(i)]) {
      if (event.type == Type::PointerDown) downAt = i;
      if (event.type == Type::PointerUp) upAt = i;
    }
  }
  ASSERT_GE(downAt, 0);
  EXPECT_EQ(upAt - downAt, 5);  // five frames of 0.1 s after the landing one
}

TEST_F(AutoplayTouchTest, OpenGesturesFollowPressMoveRelease) {
  touch.Press({1, 2});
  // Already true although no Tick has run: the state follows the gestures asked for, not the
  // events sent so far. Release turns it false in the same way.
  EXPECT_TRUE(touch.IsPressed());
  touch.MoveTo({3, 4});
  touch.MoveTo({5, 6});
  touch.Release();
  EXPECT_FALSE(touch.IsPressed());
  RunOut();
  std::vector<engine::InputEvent> events;
  for (const auto& frame : frames) events.insert(events.end(), frame.begin(), frame.end());
  const int id = AutoplayTouch::kPointerId;
  // Release takes no point, so the finger lifts at the last MoveTo, {5, 6}.
  EXPECT_EQ(events,
            (std::vector<engine::InputEvent>{
                engine::InputEvent::PointerDown(id, {1, 2}), engine::InputEvent::PointerMove(id, {3, 4}),
                engine::InputEvent::PointerMove(id, {5, 6}), engine::InputEvent::PointerUp(id, {5, 6})}));
}

TEST_F(AutoplayTouchTest, CancelLiftsAFingerThatIsDownAndForgetsTheRest) {
  touch.Hold({9, 9}, 5.0f);
  // RunOut is not used here, so the list is opened by hand. The press from Tick and the lift from
  // Cancel both land in it, which makes two events.
  frames.emplace_back();
  touch.Tick(0.1f);
  touch.Cancel();
  EXPECT_FALSE(touch.Busy());
  ASSERT_EQ(frames.back().size(), 2u);
  EXPECT_EQ(frames.back()[1], engine::InputEvent::PointerUp(AutoplayTouch::kPointerId, {9, 9}));
  // A second press without a release lifts the first finger first.
  touch.Press({1, 1});
  touch.Press({2, 2});
  RunOut();
  std::vector<Type> types;
  for (const auto& frame : frames)
    for (const auto& event : frame) types.push_back(event.type);
  // Only the last three are compared, because frames still holds the press and lift of the
  // cancelled hold.
  EXPECT_EQ(std::vector<Type>(types.end() - 3, types.end()),
            (std::vector<Type>{Type::PointerDown, Type::PointerUp, Type::PointerDown}));
}

TEST(AutoplayTouchPlacesTest, WorldAndUiPointsLandWhereTheyAreDrawn) {
  harness::HeadlessHarness app;  // 540 x 960
  engine::Scene& scene = app.Scenes().CreateScene("touch");
  auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
  camera.orthographicSize = 5.0f;
  camera.GetGameObject().GetTransform().SetPosition({0, 0, -10});
  engine::Camera::SetScreenSize({540, 960});
  AutoplayTouch touch([](const engine::InputEvent&) {});
  // The camera's centre is the screen's centre; 5 units up is the top edge.
  const engine::Vec2 centre = touch.ScreenPointOfWorld({0, 0, 0});
  EXPECT_NEAR(centre.x, 270.0f, 0.5f);
  EXPECT_NEAR(centre.y, 480.0f, 0.5f);
  // Ten units fill 960 pixels, so one unit is 96 pixels and 2.5 units up is 240 pixels above the
  // centre: 480 - 240 = 240.
  EXPECT_NEAR(touch.ScreenPointOfWorld({0, 2.5f, 0}).y, 240.0f, 0.5f);

  engine::GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<engine::ui::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.SetScreenSize({540, 960});
  engine::GameObject& box = scene.CreateObject("Box", &canvasObject.GetTransform());
  auto& rect = box.AddComponent<engine::ui::RectTransform>();
  // Lower-left quarter of the reference canvas, y up.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({540, 960});
  // The canvas is drawn at half scale here, so the box covers 270 x 480 pixels from the lower-left
  // corner. Its middle is 135 from the left and 240 from the bottom, and with screen y running
  // down that is 960 - 240 = 720.
  const engine::Vec2 point = touch.ScreenPointOfUI(rect);
  EXPECT_NEAR(point.x, 135.0f, 0.5f);
  EXPECT_NEAR(point.y, 720.0f, 0.5f);
}

}  // namespace
}  // namespace Vantor
