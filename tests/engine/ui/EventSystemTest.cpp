/*
 * Sends taps, presses and drags through the event system and checks which widget reacts. A pointer
 * position is tested against the canvases, the topmost target takes the press, and the result
 * shows up in the counters of Clicks, the text of DragLog or the button's state. Pointer positions
 * are window pixels while widget sizes are canvas units, two to a pixel here, so a 400 wide button
 * covers 200 pixels.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

// Counts what reaches a button; records the drag events of a drag handler.
struct Clicks {
  int presses = 0, releases = 0, clicks = 0;
  std::vector<Vantor::Utils::Event<>::Subscription> subscriptions;
  // The handlers capture this, so the object must not be copied or moved once it is watching.
  // Watching several buttons would add their events into the same counters.
  void Watch(Button& button) {
    subscriptions.push_back(button.OnPress().Subscribe([this] { ++presses; }));
    subscriptions.push_back(button.OnRelease().Subscribe([this] { ++releases; }));
    subscriptions.push_back(button.OnClick().Subscribe([this] { ++clicks; }));
  }
};

// Writes the events into one string, so a single comparison checks their order, their number and
// the distance of each drag step.
class DragLog : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(const PointerEventData&) override { log += "begin "; }
  void OnDrag(const PointerEventData& event) override {
    log += "drag(" + std::to_string(int(event.delta.x)) + ") ";
  }
  void OnEndDrag(const PointerEventData&) override { log += "end"; }
  std::string log;
};

class EventSystemTest : public ::testing::Test {
 protected:
  // Two 400 x 400 buttons overlapping at the screen's centre (270, 480 in window pixels).
  Button& MakeButton(const char* name, Transform& parent, Vec2 position) {
    auto& rect = ui.AddCentered(name, parent, position, {400, 400});
    rect.GetGameObject().AddComponent<Image>();
    return rect.GetGameObject().AddComponent<Button>();
  }

  UiTestScene ui;
  const Vec2 kCentre{270, 480};
};

TEST_F(EventSystemTest, TopmostTargetGetsTheClick) {
  Button& below = MakeButton("below", ui.Root(), {0, 0});
  Button& above = MakeButton("above", ui.Root(), {100, 0});
  Clicks belowClicks, aboveClicks;
  belowClicks.Watch(below);
  aboveClicks.Watch(above);
  // In canvas units the lower button spans x 340..740 and the upper one 440..840. The centre, 540,
  // lies in both, and the one added later is on top.
  ui.Tap(kCentre);
  EXPECT_EQ(aboveClicks.clicks, 1);
  EXPECT_EQ(belowClicks.clicks, 0);
  ui.Tap({170, 480});  // canvas x = 340: only the lower button is there
  EXPECT_EQ(belowClicks.clicks, 1);

  // A child label on top of the button does not steal the tap; the click bubbles up.
  auto& label = ui.AddCentered("label", above.GetTransform(), {0, 0}, {100, 100});
  label.GetGameObject().AddComponent<Image>();
  // Pixel x 320 is canvas x 640, the middle of the label. The label has no click handler, so the
  // click passes to its parent button.
  ui.Tap(kCentre + Vec2{50, 0});
  EXPECT_EQ(aboveClicks.clicks, 2);
  EXPECT_TRUE(ui.events.IsPointOverUI(kCentre));
  EXPECT_FALSE(ui.events.IsPointOverUI({5, 5}));
}

TEST_F(EventSystemTest, HigherSortOrderCanvasWinsOverHierarchy) {
  Button& main = MakeButton("main", ui.Root(), {0, 0});
  Clicks mainClicks;
  mainClicks.Watch(main);
  GameObject& overlayObject = ui.Root().GetGameObject().GetScene().CreateObject("Overlay");
  overlayObject.AddComponent<RectTransform>();
  auto& overlay = overlayObject.AddComponent<Canvas>();
  overlay.SetScreenSize({540, 960});
  overlay.SetSortOrder(5);
  Button& popup = MakeButton("popup", overlay.GetTransform(), {0, 0});
  Clicks popupClicks;
  popupClicks.Watch(popup);
  ui.Tap(kCentre);
  EXPECT_EQ(popupClicks.clicks, 1);
  EXPECT_EQ(mainClicks.clicks, 0);
  // The order of creation stays the same. Only the sort order changes, dropping the overlay below
  // the main canvas.
  overlay.SetSortOrder(-5);
  ui.Tap(kCentre);
  EXPECT_EQ(mainClicks.clicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsLetThroughOrSwallow) {
  Button& back = MakeButton("back", ui.Root(), {0, 0});
  auto& panel = ui.AddCentered("panel", ui.Root(), {0, 0}, {1080, 1920});
  auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
  Button& front = MakeButton("front", panel, {0, 0});
  Clicks backClicks, frontClicks;
  backClicks.Watch(back);
  frontClicks.Watch(front);

  // The setting on the panel's group also covers the button inside it, so the tap reaches the
  // button behind.
  group.SetBlocksRaycasts(false);
  ui.Tap(kCentre);
  EXPECT_EQ(backClicks.clicks, 1) << "a non-blocking group lets the tap through";
  EXPECT_EQ(frontClicks.clicks, 0);

  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  ui.Tap(kCentre);
  EXPECT_EQ(frontClicks.presses + frontClicks.clicks, 0) << "a frozen group's widgets do not react";
  EXPECT_EQ(backClicks.clicks, 1) << "and nothing behind them does either";
  // The button itself was never disabled; it takes this state from the group above it.
  EXPECT_EQ(front.CurrentState(), Button::State::Disabled);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOnTheSameTargetWithoutDragging) {
  Button& button = MakeButton("button", ui.Root(), {0, 0});
  auto& drag = button.GetGameObject().AddComponent<DragLog>();
  Clicks clicks;
  clicks.Watch(button);

  ui.Press(kCentre);
  // Four pixels stay under the distance that starts a drag and the 30 used below exceed it, so the
  // threshold lies between them.
  ui.MoveTo(kCentre + Vec2{4, 0});  // a wobbling finger is still a tap
  ui.Release(kCentre + Vec2{4, 0});
  EXPECT_EQ(clicks.clicks, 1);
  EXPECT_EQ(drag.log, "");

  ui.Press(kCentre);
  ui.MoveTo(kCentre + Vec2{30, 0});
  ui.MoveTo(kCentre + Vec2{50, 0});
  ui.Release(kCentre + Vec2{50, 0});
  // Each step is measured from the previous position in window pixels: 30, then 50 - 30 = 20. The
  // move that begins the drag also delivers its first step.
  EXPECT_EQ(drag.log, "begin drag(30) drag(20) end");
  EXPECT_EQ(clicks.clicks, 1) << "a drag is no click";
  EXPECT_EQ(clicks.presses, 2);
  // A press that turns into a drag still gets its release, so the button does not stay pressed.
  EXPECT_EQ(clicks.releases, 2);

  ui.Press(kCentre);
  ui.Release({5, 5});  // slid off the button and let go outside
  EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(EventSystemTest, PressHeldAcrossBackgroundIsCancelled) {
  Button& button = MakeButton("button", ui.Root(), {0, 0});
  Clicks clicks;
  clicks.Watch(button);
  ui.Press(kCentre);
  EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
  // Pausing ends the press at once: the button is released without a click. The finger's real
  // release afterwards finds no press to finish.
  ui.events.OnApplicationPause(true);
  ui.events.OnApplicationPause(false);
  EXPECT_EQ(clicks.releases, 1);
  EXPECT_EQ(button.CurrentState(), Button::State::Normal);
  ui.Release(kCentre);
  EXPECT_EQ(clicks.clicks, 0);
  EXPECT_FALSE(ui.events.IsPointerDown(0));
}

TEST_F(EventSystemTest, MaskedOutPartsCannotBeTapped) {
  auto& viewport = ui.AddCentered("viewport", ui.Root(), {0, 0}, {200, 200});
  viewport.GetGameObject().AddComponent<RectMask>();
  Button& item = MakeButton("item", viewport, {0, 0});  // 400 wide inside a 200 wide mask
  Clicks clicks;
  clicks.Watch(item);
  // The mask reaches 100 canvas units from the centre and the item 200, so an offset of 160 hits
  // only the hidden part.
  ui.Tap(kCentre + Vec2{80, 0});  // canvas x offset 160: outside the mask, inside the item
  EXPECT_EQ(clicks.clicks, 0);
  // An offset of 40 canvas units lies inside both, which shows that the mask does not block the
  // visible part.
  ui.Tap(kCentre + Vec2{20, 0});
  EXPECT_EQ(clicks.clicks, 1);
}

}  // namespace
}  // namespace engine::ui
