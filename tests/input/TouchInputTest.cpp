/*
 * Plays injected pointer and key events through a headless app and checks what a SlideArea makes
 * of them and what InputManager then reports. The harness delivers queued input with the next
 * frame, so a test queues events, runs a frame and reads the result. Movement is expected in world
 * units with y up, while the events are in window pixels with y down. Tests read either a surface
 * directly or the manager's static accessors, which follow the active surface and apply the
 * sensitivity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "harness/HeadlessHarness.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"

namespace Vantor {
namespace {

using engine::Vec2;

// A portrait phone screen: with the camera's orthographic size 5, 192 pixels are one world unit.
constexpr engine::IVec2 kScreen{1080, 1920};
constexpr Vec2 kCentre{540, 960};
constexpr float kUnitsPerPixel = 10.0f / 1920.0f;

// Overrides the harness's 540 x 960 default, where the same 192 pixels would make two world units
// and every expected number below would be off.
harness::HeadlessHarness::Options PortraitPhone() {
  harness::HeadlessHarness::Options options;
  options.windowSize = kScreen;
  return options;
}

// The headless app with input, pointer routing and the software renderer; a main camera
// and a canvas holding the fallback surface under the primary one, both wired to the
// input manager.
class TouchInputTest : public ::testing::Test {
 protected:
  TouchInputTest() : m_harness(PortraitPhone()), m_render(engine::RenderSystem::CreateFor(m_harness.App())) {
    // The lower order runs first: input at -10, then pointer routing at -5, and rendering at 100
    // after both.
    m_harness.App().AddSystem(m_input, -10);
    m_harness.App().AddSystem(m_events, -5);
    m_harness.App().AddSystem(*m_render, 100);

    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>();
    // The fallback is created first so that the primary, added after it under the same canvas,
    // lies over it and takes the presses while it is on.
    fallback = &SlideArea::Create(canvasObject.GetTransform(), "SecondSlideArea");
    primary = &SlideArea::Create(canvasObject.GetTransform(), "SlideArea");

    manager = &engine::GameObject::Create("InputManager").AddComponent<InputManager>();
    manager->SetSlideAreas(primary, fallback);
    // One frame passes before the test body, so the new objects have been through a frame when the
    // first input arrives.
    m_harness.RunFrames(1);
  }

  // The app refers to these systems without owning them, and they are destroyed before m_harness,
  // so they have to be taken out here while both sides still exist.
  ~TouchInputTest() override {
    m_harness.App().RemoveSystem(*m_render);
    m_harness.App().RemoveSystem(m_events);
    m_harness.App().RemoveSystem(m_input);
  }

  // Down at `from`, a frame, then one move per point and a frame for all of them.
  void PressAndDrag(Vec2 from, std::initializer_list<Vec2> moves) {
    // The press gets a frame of its own, so the second frame holds the moves alone. The finger is
    // left down; a test that presses again has to lift it first.
    m_harness.PointerDown(from);
    m_harness.RunFrames(1);
    for (Vec2 to : moves) m_harness.PointerMove(to);
    m_harness.RunFrames(1);
  }

  // Must stay the first member: m_render is built from its App(), and members are destroyed in
  // reverse order, so the app outlives the systems.
  harness::HeadlessHarness m_harness;
  engine::Input m_input;
  engine::ui::EventSystem m_events;
  std::unique_ptr<engine::RenderSystem> m_render;
  // Plain pointers to components that belong to the scene's objects; the fixture never deletes
  // them.
  SlideArea* primary = nullptr;
  SlideArea* fallback = nullptr;
  InputManager* manager = nullptr;
};

TEST_F(TouchInputTest, AnUpwardDragOnScreenIsUpwardInTheWorld) {
  // 192 pixels * 10 / 1920 = 1 unit, and the negative screen y turns into a positive world y.
  PressAndDrag(kCentre, {kCentre + Vec2{0, -192}});
  EXPECT_FLOAT_EQ(primary->delta.x, 0.0f);
  EXPECT_FLOAT_EQ(primary->delta.y, 1.0f);
  EXPECT_FLOAT_EQ(primary->position.y, 1.0f);
  EXPECT_TRUE(primary->moved());
  EXPECT_TRUE(InputManager::isMoving());
  EXPECT_FLOAT_EQ(InputManager::moveDelta().y, 1.0f);

  // Sensitivity is applied when the delta is read: no frame runs in between, yet the same drag now
  // reads 1 * 2 = 2.
  manager->SetSensitivity(2.0f);
  EXPECT_FLOAT_EQ(InputManager::moveDelta().y, 2.0f);

  // The drag is spent: a still frame moves nothing, and the finger is still there.
  m_harness.RunFrames(1);
  EXPECT_EQ(primary->delta, Vec2(0.0f));
  EXPECT_FALSE(primary->moved());
  EXPECT_FLOAT_EQ(InputManager::cursorPosition().y, 1.0f);

  m_harness.PointerUp(kCentre + Vec2{0, -192});
  m_harness.RunFrames(1);
  EXPECT_FALSE(InputManager::isMoving());
}

TEST_F(TouchInputTest, PositionIsRelativeToTheScreenCentreInScreenHeights) {
  // Left of centre and below it: x shrinks by the height, not the width, and y flips.
  m_harness.PointerDown({540 - 384, 960 + 96});
  m_harness.RunFrames(1);
  // -384 pixels * 10 / 1920 = -2; dividing by the width of 1080 would give about -3.56. The 96
  // pixels below centre give -0.5.
  EXPECT_FLOAT_EQ(primary->position.x, -2.0f);
  EXPECT_FLOAT_EQ(primary->position.y, -0.5f);
  EXPECT_EQ(primary->pointerDelta, Vec2(0.0f));
  EXPECT_EQ(primary->touchCount(), 1);
}

TEST_F(TouchInputTest, TwoDragsInOneFrameMoveByTheSecondOnly) {
  // The second move goes from 50 to 80, so the delta is 30 pixels (0.15625 units), while the
  // position counts the full 80 from the centre.
  PressAndDrag(kCentre, {kCentre + Vec2{50, 0}, kCentre + Vec2{80, 0}});
  EXPECT_FLOAT_EQ(primary->delta.x, 30 * kUnitsPerPixel);
  EXPECT_FLOAT_EQ(primary->position.x, 80 * kUnitsPerPixel);
}

// A flick that presses, moves and lifts between two frames: the per-frame delta keeps nothing
// of it, the stroke keeps all of it, the dead zone before the first drag included, for one
// frame only.
TEST_F(TouchInputTest, AFlickBetweenTwoFramesLeavesItsWholeStrokeForOneFrame) {
  m_harness.PointerDown(kCentre + Vec2{0, 192});
  m_harness.PointerMove(kCentre + Vec2{6, 192});  // inside the routing's dead zone: no drag yet
  m_harness.PointerMove(kCentre + Vec2{150, 192});
  // The release adds the last 42 pixels: 6 + 144 + 42 = 192, exactly one unit of travel.
  m_harness.PointerUp(kCentre + Vec2{192, 192});
  m_harness.RunFrames(1);
  EXPECT_FALSE(InputManager::isMoving());
  EXPECT_EQ(primary->delta, Vec2(0.0f));
  EXPECT_TRUE(InputManager::touchBegan());
  EXPECT_FLOAT_EQ(InputManager::pressPosition().y, -1.0f);
  EXPECT_FLOAT_EQ(InputManager::frameTravel().x, 1.0f);
  EXPECT_FLOAT_EQ(InputManager::frameTravel().y, 0.0f);
  manager->SetSensitivity(2.0f);
  EXPECT_FLOAT_EQ(InputManager::frameTravel().x, 2.0f);

  m_harness.RunFrames(1);
  EXPECT_FALSE(InputManager::touchBegan());
  EXPECT_EQ(InputManager::frameTravel(), Vec2(0.0f));
}

TEST_F(TouchInputTest, AStrokeOverSeveralFramesTravelsFrameByFrameAndSideways) {
  primary->horizontalOnly = true;
  m_harness.PointerDown(kCentre);
  m_harness.RunFrames(1);
  EXPECT_TRUE(primary->pressedThisFrame());
  for (Vec2 to : {kCentre + Vec2{50, -40}, kCentre + Vec2{80, -40}}) m_harness.PointerMove(to);
  m_harness.RunFrames(1);
  EXPECT_FALSE(primary->pressedThisFrame());
  // Unlike delta, which would hold only the last 30 pixels, the travel sums both moves to 80. The
  // 40 pixels upward are dropped by horizontalOnly.
  EXPECT_FLOAT_EQ(primary->frameTravel().x, 80 * kUnitsPerPixel);
  EXPECT_FLOAT_EQ(primary->frameTravel().y, 0.0f);
  // The release's own movement belongs to the frame it lands in.
  m_harness.PointerUp(kCentre + Vec2{100, -40});
  m_harness.RunFrames(1);
  EXPECT_FLOAT_EQ(primary->frameTravel().x, 20 * kUnitsPerPixel);
}

TEST_F(TouchInputTest, HorizontalOnlyDropsTheVerticalMovementButNotThePosition) {
  struct Case {
    bool horizontalOnly;
    Vec2 expected;
  };
  for (const Case& c : {Case{false, {1.0f, 1.0f}}, Case{true, {1.0f, 0.0f}}}) {
    SCOPED_TRACE(c.horizontalOnly);
    primary->horizontalOnly = c.horizontalOnly;
    PressAndDrag(kCentre, {kCentre + Vec2{192, -192}});
    EXPECT_FLOAT_EQ(primary->delta.x, c.expected.x);
    EXPECT_FLOAT_EQ(primary->delta.y, c.expected.y);
    EXPECT_FLOAT_EQ(primary->position.y, 1.0f);
    // Lifts the finger so that the next case starts with a fresh press.
    m_harness.PointerUp(kCentre + Vec2{192, -192});
    m_harness.RunFrames(1);
  }
}

TEST_F(TouchInputTest, ArrowKeysMoveAtTwoUnitsASecond) {
  primary->horizontalOnly = true;
  m_harness.KeyDown(engine::KeyCode::Right);
  m_harness.KeyDown(engine::KeyCode::Up);
  m_harness.RunFrames(1);
  // Two units a second over one frame: at the harness's default of 1/60 s that is 1/30 of a unit.
  // Up is held as well, so the zero y shows that horizontalOnly covers the keys too.
  EXPECT_FLOAT_EQ(primary->delta.x, engine::Time::DeltaTime() * 2.0f);
  EXPECT_FLOAT_EQ(primary->delta.y, 0.0f);
  m_harness.KeyUp(engine::KeyCode::Right);
  m_harness.KeyUp(engine::KeyCode::Up);
  m_harness.RunFrames(1);
  EXPECT_EQ(primary->delta, Vec2(0.0f));
}

TEST_F(TouchInputTest, ASurfaceSwitchedOnForgetsFingersItNeverSawLift) {
  m_harness.PointerDown(kCentre);
  m_harness.RunFrames(1);
  ASSERT_EQ(primary->touchCount(), 1);
  // No frame runs between the switches and the check, so the count has to be cleared by the
  // switching itself.
  primary->SetEnabled(false);
  primary->SetEnabled(true);
  EXPECT_EQ(primary->touchCount(), 0);

  // That finger's release still reaches the surface: the count stays at 0.
  m_harness.PointerUp(kCentre);
  m_harness.RunFrames(1);
  EXPECT_EQ(primary->touchCount(), 0);
  EXPECT_FALSE(primary->isMoving());
}

TEST_F(TouchInputTest, WithThePrimarySurfaceOffAllThreePropertiesFollowTheFallback) {
  // The lambdas capture nothing, so they convert to plain function pointers.
  struct Switch {
    const char* how;
    void (*off)(SlideArea&);
    void (*on)(SlideArea&);
  };
  const Switch switches[] = {
      {"component disabled", [](SlideArea& s) { s.SetEnabled(false); },
       [](SlideArea& s) { s.SetEnabled(true); }},
      {"object deactivated", [](SlideArea& s) { s.GetGameObject().SetActive(false); },
       [](SlideArea& s) { s.GetGameObject().SetActive(true); }},
  };
  for (const Switch& sw : switches) {
    SCOPED_TRACE(sw.how);
    // Leaves the primary with a remembered y of 1, so that the cursor's y of 0 further down can
    // only come from the fallback.
    PressAndDrag(kCentre, {kCentre + Vec2{0, -192}});
    m_harness.PointerUp(kCentre + Vec2{0, -192});
    m_harness.RunFrames(1);
    ASSERT_FLOAT_EQ(InputManager::cursorPosition().y, 1.0f);

    sw.off(*primary);
    // The choice of surface is made at once, without a frame in between.
    EXPECT_EQ(manager->ActiveSlideArea(), fallback);
    PressAndDrag(kCentre, {kCentre + Vec2{384, 0}});
    EXPECT_EQ(primary->touchCount(), 0);
    EXPECT_EQ(fallback->touchCount(), 1);
    EXPECT_TRUE(InputManager::isMoving());
    EXPECT_FLOAT_EQ(InputManager::moveDelta().x, 2.0f);
    EXPECT_FLOAT_EQ(InputManager::cursorPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(InputManager::cursorPosition().y, 0.0f);

    // The finger is lifted before the primary comes back, so the next round starts with none down.
    m_harness.PointerUp(kCentre + Vec2{384, 0});
    m_harness.RunFrames(1);
    sw.on(*primary);
    EXPECT_EQ(manager->ActiveSlideArea(), primary);
  }
}

TEST_F(TouchInputTest, ReturningFromTheBackgroundClearsTheTouchCount) {
  m_harness.PointerDown(kCentre, 0);
  m_harness.PointerDown(kCentre + Vec2{100, 0}, 1);
  m_harness.RunFrames(1);
  ASSERT_EQ(primary->touchCount(), 2);
  // A press the pointer routing never tracked: only the return itself can clear it.
  primary->OnPointerDown(engine::ui::PointerEventData{});

  // Pause() and Resume() each run a frame of their own, so the count can be checked right away.
  m_harness.Pause();
  m_harness.Resume();
  EXPECT_EQ(primary->touchCount(), 0);
  EXPECT_FALSE(InputManager::isMoving());

  // The test never released the earlier fingers, so a count of exactly 1 shows that nothing of
  // them was carried over.
  m_harness.PointerDown(kCentre);
  m_harness.RunFrames(1);
  EXPECT_EQ(primary->touchCount(), 1);
}

TEST_F(TouchInputTest, ASecondInputManagerRemovesItself) {
  auto& second = engine::GameObject::Create("Another").AddComponent<InputManager>();
  EXPECT_EQ(InputManager::singleton(), manager);
  // The handle is taken before the frame because `second` dangles once the component is gone. Only
  // the component goes; its object stays in the scene.
  engine::Handle<InputManager> handle(second);
  m_harness.RunFrames(1);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_NE(engine::GameObject::Find("Another"), nullptr);
  EXPECT_EQ(InputManager::singleton(), manager);
}

}  // namespace
}  // namespace Vantor
