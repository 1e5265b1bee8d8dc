/*
 * Draws small scenes in software and reads the pixels back to check text runs, masks and group
 * alpha, and also checks text layout and memory requests. A drawing test builds widgets in canvas
 * units, renders, then counts or samples window pixels. In the default 540 x 960 window a canvas
 * unit is half a pixel, so 1000 units cover 500 pixels and the canvas centre lands on (270, 480).
 * The suite shares one default font, while each test gets a new scene.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class UiRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Text::SetDefaultFont(Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts")); }
  static void TearDownTestSuite() { Text::SetDefaultFont(nullptr); }

  // Scans a half-open area: {220, 430, 100, 100} reads x 220..319 and y 430..529. The predicate is
  // a plain function pointer, so a lambda passed here must capture nothing. engine::Image is the
  // pixel picture, while the bare Image in the tests is the widget.
  static int CountPixels(const engine::Image& image, const Rect& area, bool (*match)(Color)) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
        count += match(image.PixelAt(x, y)) ? 1 : 0;
    return count;
  }
  // White fails on green and blue, and an edge pixel blended down to r 0.5 is not counted, so the
  // counts cover nearly solid pixels.
  static bool Reddish(Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }
  static bool Bluish(Color c) { return c.b > 0.6f && c.r < 0.3f && c.g < 0.3f; }
  static bool Lit(Color c) { return c.r + c.g + c.b > 0.3f; }

  UiTestScene ui;
};

TEST_F(UiRenderTest, TextWrapsToMoreLinesInANarrowerRect) {
  auto& rect = ui.AddCentered("text", ui.Root(), {0, 0}, {900, 600});
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText("The butler says he was in the garden when the lights went out.");
  text.SetFontSize(60);
  size_t wide = text.Layout(0.5f, {900, 600}).Lines().size();
  size_t narrow = text.Layout(0.5f, {400, 600}).Lines().size();
  // About 62 characters of 60-unit text: three lines in 900 units, at least twice that in 400.
  EXPECT_EQ(wide, 3u);
  EXPECT_GE(narrow, 2 * wide);

  // The 200 units of height are too few for three lines at size 60, so best fit has to settle
  // between 10 and 60.
  text.SetBestFit(true, 10, 200);
  text.Layout(0.5f, {900, 200});
  EXPECT_LT(text.ResolvedFontSize(), 60.0f) << "best fit shrinks text that overflows";
  EXPECT_GE(text.ResolvedFontSize(), 10.0f);
}

// Once a screen has been drawn, drawing it again asks for no memory: pictures of every
// kind, a long label, a mask and a faded group, and the pointer raycast over them.
TEST_F(UiRenderTest, SteadyFrameAndRaycastAskForNoMemory) {
  auto& panel = ui.AddCentered("panel", ui.Root(), {0, 0}, {1000, 1600});
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.8f);
  panel.GetGameObject().AddComponent<RectMask>();
  for (int i = 0; i < 20; ++i) {
    // Five columns and four rows, 200 units apart. Picture 17 is in column 2 and row 3, which puts
    // it at (0, 0), under the window point (270, 480) probed below.
    auto& rect = ui.AddCentered("picture", panel, {-400.0f + (i % 5) * 200.0f, -600.0f + (i / 5) * 200.0f},
                                {160, 160});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(Color::FromRgba8(40, 90, 200));
    if (i % 4 == 1) {
      image.SetType(Image::Type::Filled);
      image.SetFillAmount(0.6f);
    } else if (i % 4 == 2) {
      image.SetType(Image::Type::Filled);
      image.SetFillMethod(FillMethod::Horizontal);
      image.SetFillAmount(0.3f);
    }
  }
  auto& label = ui.AddCentered("label", panel, {0, 700}, {1000, 200}).GetGameObject().AddComponent<Text>();
  label.SetText("Level up! Welcome back, Inspector");
  ui.Render();  // lays out and rasterises once
  ASSERT_TRUE(ui.events.IsPointOverUI({270, 480}));

  AllocationCounter counter;
  // Calls the canvas directly, because ui.Render() would add the pixel read-back to the count.
  ui.canvas->Render(ui.GetRenderer());
  ui.canvas->Render(ui.GetRenderer());
  EXPECT_EQ(counter.Count(), 0u) << "drawing";
  AllocationCounter raycast;
  EXPECT_TRUE(ui.events.IsPointOverUI({270, 480}));
  // The panel covers x 20..520 and y 80..880, so (2, 2) misses it.
  EXPECT_FALSE(ui.events.IsPointOverUI({2, 2}));
  EXPECT_EQ(raycast.Count(), 0u) << "raycasting";
}

TEST_F(UiRenderTest, RichTextColoursItsRuns) {
  auto& rect = ui.AddCentered("text", ui.Root(), {0, 0}, {1000, 200});
  auto& text = rect.GetGameObject().AddComponent<Text>();
  text.SetText("<color=#FF0000>MMMM</color><b><color=#0000FF>MMMM</color></b>");
  text.SetFontSize(120);
  // Neither run is green, so a glyph that ignored its markup would show up in the green count.
  text.SetColor(Color::FromRgba8(0, 255, 0));
  text.SetAlignment(Alignment::MiddleLeft);
  engine::Image image = ui.Render();
  // The rect spans window x 20..520, y 430..530; the red run comes first.
  Rect band{20, 430, 500, 100};
  int red = CountPixels(image, band, Reddish);
  int blue = CountPixels(image, band, Bluish);
  EXPECT_GT(red, 500);
  EXPECT_GT(blue, red) << "the bold run is wider and inkier";
  EXPECT_EQ(CountPixels(image, band, [](Color c) { return c.g > 0.6f; }), 0)
      << "marked runs do not use the text colour";
  // Takes 140 of the band's 500 pixels, narrow enough to stay inside the four red letters.
  Rect firstHalf{20, 430, 140, 100};
  EXPECT_GT(CountPixels(image, firstHalf, Reddish), 200);
  EXPECT_EQ(CountPixels(image, firstHalf, Bluish), 0);
}

TEST_F(UiRenderTest, RectMaskClipsItsSubtree) {
  auto& viewport = ui.AddCentered("viewport", ui.Root(), {0, 0}, {200, 200});
  viewport.GetGameObject().AddComponent<RectMask>();
  auto& content = ui.AddCentered("content", viewport, {0, 0}, {600, 600});
  content.GetGameObject().AddComponent<Image>().SetColor(Color::FromRgba8(255, 0, 0));
  engine::Image image = ui.Render();
  // The mask is 100 x 100 window pixels around (270, 480).
  EXPECT_EQ(CountPixels(image, {220, 430, 100, 100}, Reddish), 100 * 100);
  // Unclipped, the content would cover 300 x 300 pixels. Finding the same count in the whole
  // window shows that no red falls outside the mask.
  EXPECT_EQ(CountPixels(image, {0, 0, 540, 960}, Reddish), 100 * 100);
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesTheSubtree) {
  auto& panel = ui.AddCentered("panel", ui.Root(), {0, 0}, {400, 400});
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  auto& child = ui.AddCentered("child", panel, {0, 0}, {200, 200});
  auto& image = child.GetGameObject().AddComponent<Image>();
  image.SetColor(Color::White().WithAlpha(0.5f));
  engine::Image pixels = ui.Render();
  // White at image alpha 0.5 under group alpha 0.5, over black: 1 x 0.5 x 0.5 = 0.25.
  EXPECT_NEAR(pixels.PixelAt(270, 480).r, 0.25f, 0.02f);
  EXPECT_FALSE(Lit(pixels.PixelAt(100, 100)));
}

}  // namespace
}  // namespace engine::ui
