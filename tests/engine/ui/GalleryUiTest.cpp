/*
 * Builds one canvas full of widgets, renders it once, writes the frame out as a picture and then
 * checks a few of its pixels. The Add helpers create a widget under a parent and hang it from the
 * parent's top centre, so the test reads as a list of offsets down the page. Order matters: later
 * siblings cover earlier ones, layout has to run before a rect is read, and the press comes before
 * the render so that the picture shows it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// The widgets on one screen, saved as tests/fixtures/gallery_ui.png to be looked at.
class GalleryUiTest : public ::testing::Test {
 protected:
  // The default font is shared by the Text widgets, so it is loaded once before the first label is
  // added and dropped again at the end.
  static void SetUpTestSuite() { Text::SetDefaultFont(Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts")); }
  static void TearDownTestSuite() { Text::SetDefaultFont(nullptr); }

  // Anchors and pivot all sit at the top centre, so position runs from the parent's top centre to
  // the widget's own, with y negative going down: {0, -40} puts the top edge at 1880 on a canvas
  // 1920 high.
  Text& AddText(Transform& parent, Vec2 position, Vec2 size, const char* text, float fontSize,
                Alignment alignment = Alignment::MiddleCenter) {
    auto& rect = ui.Add("text", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, position, size);
    auto& label = rect.GetGameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(Color::FromRgba8(40, 36, 48));
    return label;
  }

  Image& AddImage(Transform& parent, Vec2 position, Vec2 size, Color color) {
    auto& rect = ui.Add("image", parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, position, size);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  // Needs m_panelSprite to be filled in first, because the face is given its sprite during this
  // call.
  Button& AddButton(Transform& parent, Vec2 position, const char* label) {
    Image& image = AddImage(parent, position, {300, 110}, Color::FromRgba8(52, 120, 220));
    image.SetType(Image::Type::Sliced);
    image.SetSprite(m_panelSprite);
    // Twelve pixels take in the whole 8-pixel corner curve and the 3-pixel outline, so a corner
    // slice holds its full curve and the stretched slices hold straight runs.
    image.SetSliceBorder({12, 12, 12, 12});
    auto& button = image.GetGameObject().AddComponent<Button>();
    auto& text = AddText(image.GetTransform(), {0, 0}, {300, 110}, label, 44);
    // AddText hangs the label from the top edge; anchors on opposite corners with a zero size
    // delta make it cover the face instead, whatever size the face has.
    text.GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    text.GetRectTransform()->SetSizeDelta({0, 0});
    text.GetRectTransform()->SetPivot({0.5f, 0.5f});
    text.SetBold(true);
    text.SetColor(Color::White());
    return button;
  }

  // A rounded-corner panel picture: light border, white inside, for 9-slicing.
  Sprite MakePanelSprite() {
    engine::Image pixels(32, 32, Color::White());
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Distance past the nearest corner centre, zero along the straight sides: x = 0 and x = 31
        // both give 8, x = 8 to 23 give 0. A squared sum above 64 lies outside the corner's
        // circle, and one above 36 in its outer ring. Pixel (0, 0) gives 128 and is cleared.
        int dx = std::max({0, 8 - x, x - 23});
        int dy = std::max({0, 8 - y, y - 23});
        if (dx * dx + dy * dy > 64)
          pixels.SetPixel(x, y, Color::Clear());
        else if (x < 3 || y < 3 || x > 28 || y > 28 || dx * dx + dy * dy > 36)
          pixels.SetPixel(x, y, Color::FromRgba8(30, 30, 40));
      }
    Sprite sprite;
    sprite.texture = ui.GetRenderer().CreateTexture(pixels);
    return sprite;
  }

  // The window is half the size of the 1080 x 1920 canvas, so a canvas unit covers half a pixel.
  UiTestScene ui{540, 960};
  Sprite m_panelSprite;
};

TEST_F(GalleryUiTest, RendersTheWidgetsToAFixture) {
  m_panelSprite = MakePanelSprite();
  Transform& root = ui.Root();
  Image& background = AddImage(root, {0, 0}, {1080, 1920}, Color::FromRgba8(236, 230, 214));
  // Added before the other widgets so that it lies behind them.
  background.GetRectTransform()->Stretch();

  AddText(root, {0, -40}, {1000, 110}, "<b>Case File</b>: the widgets", 72);
  AddText(root, {0, -150}, {1000, 150},
          "The suspect left the room at midnight; the <color=#C0392B>knife</color> was never found.", 40,
          Alignment::UpperLeft);
  AddText(
      root, {0, -300}, {1000, 150},
      "Le suspect a quitté la pièce à minuit ; le <color=#C0392B><b>couteau</b></color> reste introuvable.",
      40, Alignment::UpperLeft);
  // The eight-digit colour carries alpha in its last pair: 88 hex is 136 of 255, a little over
  // half.
  AddText(root, {0, -440}, {1000, 70},
          "<size=30>small</size> normal <size=60>big</size> <color=#2E86C188>faded blue</color>", 44);

  // Buttons: normal, pressed, disabled.
  auto& row = ui.Add("buttons", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -540}, {1000, 110});
  auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(30);
  layout.SetChildAlignment(Alignment::MiddleCenter);
  // The zero positions are placeholders; the row's layout group sets the real ones.
  AddButton(row, {0, 0}, "Play");
  Button& pressed = AddButton(row, {0, 0}, "Pressed");
  Button& disabled = AddButton(row, {0, 0}, "Locked");
  disabled.SetInteractable(false);
  // Until layout has run, the three buttons share one spot. The row then centres 3 x 300 + 2 x 30
  // = 960 units in its 1000, which puts the middle button at x = 390.
  ui.canvas->UpdateLayout();
  Rect pressedRect = pressed.GetGameObject().GetComponent<Image>()->GetRectTransform()->CanvasRect();
  ui.Press(ui.canvas->CanvasToScreen({pressedRect.x + 20, pressedRect.y + 20}));
  EXPECT_EQ(pressed.CurrentState(), Button::State::Pressed);

  // Fills: a radial timer at 65 %, a horizontal gauge, a vertical gauge.
  Image& radialBack = AddImage(root, {-330, -720}, {240, 240}, Color::FromRgba8(200, 195, 180));
  // A child of the grey square and of the same size, so the unfilled part lets the square show
  // through.
  Image& radial = AddImage(radialBack.GetTransform(), {0, 0}, {240, 240}, Color::FromRgba8(230, 126, 34));
  radial.GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  radial.GetRectTransform()->SetPivot({0.5f, 0.5f});
  radial.SetType(Image::Type::Filled);
  radial.SetFillMethod(FillMethod::Radial360);
  radial.SetFillOrigin(FillOrigin::Top);
  radial.SetFillAmount(0.65f);
  AddImage(root, {90, -750}, {520, 60}, Color::FromRgba8(200, 195, 180));
  // Same rect as the grey bar added just before, which stays visible beyond the filled 0.4 x 520 =
  // 208 units.
  Image& gauge = AddImage(root, {90, -750}, {520, 60}, Color::FromRgba8(39, 174, 96));
  gauge.SetType(Image::Type::Filled);
  gauge.SetFillMethod(FillMethod::Horizontal);
  gauge.SetFillOrigin(FillOrigin::Left);
  gauge.SetFillAmount(0.4f);
  AddImage(root, {430, -720}, {60, 240}, Color::FromRgba8(200, 195, 180));
  Image& vertical = AddImage(root, {430, -720}, {60, 240}, Color::FromRgba8(142, 68, 173));
  vertical.SetType(Image::Type::Filled);
  vertical.SetFillMethod(FillMethod::Vertical);
  vertical.SetFillAmount(0.7f);

  // A grid of evidence slots inside a mask that cuts the last row in half, faded by a group.
  auto& viewport = ui.Add("viewport", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-250, -1000}, {500, 330});
  viewport.GetGameObject().AddComponent<RectMask>();
  viewport.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.8f);
  // Anchored at the viewport's upper-left corner and taller than it, so the rows start at the top
  // and run out past the lower edge.
  auto& content = ui.Add("content", viewport, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 600});
  auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({110, 110});
  grid.SetSpacing({20, 20});
  // Four cells and three gaps fill the width exactly: 4 x 110 + 3 x 20 = 500. The third row spans
  // 260 to 370 from the top, of which the 330-high viewport shows the first 70.
  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 4);
  Color slots[] = {Color::FromRgba8(192, 57, 43), Color::FromRgba8(41, 128, 185),
                   Color::FromRgba8(39, 174, 96), Color::FromRgba8(243, 156, 18)};
  // The grid gives each slot its cell size, so a zero size will do here. Four colours over four
  // columns make each column one colour.
  for (int i = 0; i < 12; ++i) AddImage(content, {0, 0}, {0, 0}, slots[i % 4]);

  // A raw image showing a render target a camera would draw into.
  auto target = ui.GetRenderer().CreateRenderTarget(200, 200);
  // Drawing goes to the target until the matching pop, which has to come before the scene is
  // rendered.
  ui.GetRenderer().PushRenderTarget(target.get());
  ui.GetRenderer().Clear(Color::FromRgba8(20, 30, 60));
  Vec2 star[] = {{100, 20}, {180, 100}, {100, 180}, {20, 100}};
  ui.GetRenderer().FillPolygon(star, Color::FromRgba8(250, 215, 70));
  ui.GetRenderer().PopRenderTarget();
  auto& rawRect = ui.Add("raw", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {280, -1000}, {330, 330});
  rawRect.GetGameObject().AddComponent<RawImage>().SetTexture(target);
  AddText(root, {280, -1340}, {400, 60}, "render target", 34);

  engine::Image screen = ui.Render();
  std::filesystem::path fixture =
      std::filesystem::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/gallery_ui.png";
  std::filesystem::create_directories(fixture.parent_path());
  ASSERT_TRUE(ui.GetRenderer().SavePng(fixture.string()));

  // Spot checks of what the picture must show.
  auto at = [&](Vec2 canvas) {
    Vec2 p = ui.canvas->CanvasToScreen(canvas);
    return screen.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // Top-centre anchor plus offset, then half the 240 height down: (210, 1080).
  Vec2 radialCentre{540 - 330, 1920 - 720 - 120};
  EXPECT_GT(at(radialCentre + Vec2{80, 0}).r, 0.8f) << "the timer fills clockwise from the top";
  // This point lies about 291 degrees clockwise from the top, past the 234 degrees that 65 %
  // covers, so the grey square's red of 200 / 255 = 0.78 shows.
  EXPECT_LT(at(radialCentre + Vec2{-80, 30}).r, 0.85f);
  Vec2 rawCentre{540 + 280, 1920 - 1000 - 165};
  EXPECT_GT(at(rawCentre).r, 0.9f) << "the render target's star shows";
  // 150 units is about 91 of the target's pixels each way from its centre, well outside the star,
  // so the dark clear colour shows.
  EXPECT_LT(at(rawCentre + Vec2{150, 150}).r, 0.2f);
}

}  // namespace
}  // namespace engine::ui
