/*
 * Checks how anchors, pivot, offsets, scale and rotation turn into canvas rects, and how the
 * window size sets the canvas size. Canvas coordinates start at the lower left with y up, and the
 * expected rects are written as sums so that each term can be matched to an anchor or an offset.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Compares with a small tolerance, since the rects come out of float arithmetic; the label tells
// which rect and window failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}

// The same tree on a 9:16 window and on a taller phone: matching the width keeps the
// canvas 1080 wide, so only what hangs from the top edge or stretches moves.
TEST(RectTransformTest, LayoutTableAtTwoWindowSizes) {
  struct Window {
    int width, height;
    float canvasHeight;
  } windows[] = {{540, 960, 1920}, {540, 1200, 2400}};
  for (const Window& window : windows) {
    UiTestScene ui(window.width, window.height);
    float h = window.canvasHeight;
    EXPECT_NEAR(ui.canvas->ScaleFactor(), 0.5f, 1e-5f);
    EXPECT_NEAR(ui.canvas->CanvasSize().y, h, 0.01f);
    auto& centred = ui.AddCentered("centred", ui.Root(), {10, -20}, {200, 100});
    auto& stretched = ui.Add("stretched", ui.Root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The offsets move the lower-left and upper-right corners, which leaves 1080 - 80 = 1000 by h
    // - 110.
    stretched.Stretch({40, 50}, {-40, -60});
    auto& topRight = ui.Add("topRight", ui.Root(), {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {300, 120});
    // Anchored to the left half of topRight over its full height, so it is 300 / 2 = 150 wide and
    // 120 - 20 = 100 high.
    auto& nested = ui.Add("nested", topRight, {0, 0}, {0.5f, 1}, {0, 0}, {10, 0}, {0, -20});
    auto& bottomBar = ui.Add("bottomBar", ui.Root(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 180});
    std::string size = std::to_string(window.width) + "x" + std::to_string(window.height) + " ";
    ExpectRect(centred.CanvasRect(), {540 + 10 - 100, h / 2 - 20 - 50, 200, 100}, size + "centred");
    ExpectRect(stretched.CanvasRect(), {40, 50, 1000, h - 110}, size + "stretched");
    ExpectRect(topRight.CanvasRect(), {1080 - 30 - 300, h - 30 - 120, 300, 120}, size + "topRight");
    ExpectRect(nested.CanvasRect(), {1080 - 330 + 10, h - 150, 150, 100}, size + "nested");
    ExpectRect(bottomBar.CanvasRect(), {0, 0, 1080, 180}, size + "bottomBar");
  }
}

TEST(RectTransformTest, ScaleAndRotationTurnAroundThePivot) {
  UiTestScene ui;
  auto& rect = ui.AddCentered("box", ui.Root(), {0, 0}, {200, 100});
  // With the pivot at the lower left, that corner sits on the canvas centre (540, 960), and it
  // must stay there through the scale and the turn.
  rect.SetPivot({0, 0});
  rect.SetLocalScale({2, 2, 1});
  ExpectRect(rect.CanvasRect(), {540, 960, 400, 200}, "scaled about its lower-left pivot");
  rect.SetLocalScale({1, 1, 1});
  rect.SetLocalEulerAngles({0, 0, 90});
  ExpectRect(rect.CanvasRect(), {440, 960, 100, 200}, "turned a quarter counter-clockwise");
  EXPECT_TRUE(rect.ContainsCanvasPoint({490, 1100}));
  // This point would be inside the box before the turn, which shows that the hit test follows the
  // rotation.
  EXPECT_FALSE(rect.ContainsCanvasPoint({600, 1000}));
}

TEST(RectTransformTest, MatchingHeightScalesByTheWindowHeight) {
  UiTestScene ui(1080, 1080);
  ui.canvas->SetMatchWidthOrHeight(1.0f);
  // 1080 / 1920 = 0.5625. Matching the width instead gives a scale of 1 and a canvas 1080 high.
  EXPECT_NEAR(ui.canvas->ScaleFactor(), 0.5625f, 1e-5f);
  EXPECT_NEAR(ui.canvas->CanvasSize().y, 1920.0f, 0.01f);
  ui.canvas->SetMatchWidthOrHeight(0.0f);
  EXPECT_NEAR(ui.canvas->CanvasSize().x, 1080.0f, 0.01f);
  EXPECT_NEAR(ui.canvas->ScreenToCanvas({0, 0}).y, 1080.0f, 0.01f) << "the screen's top is the canvas's top";
}

}  // namespace
}  // namespace engine::ui
