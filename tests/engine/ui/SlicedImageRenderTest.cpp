#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AllocationCounter.h"
#include "UiTestScene.h"

namespace engine::ui {
namespace {

// Every button face is a white rounded picture, 9-sliced and tinted. A pressed button shrinks
// to 85 %, which puts the slices' shared edges on fractional pixels: they must still meet.
class SlicedImageRenderTest : public ::testing::Test {
 protected:
  static constexpr Vec2 kButtonSize{720, 168};
  static constexpr float kPressedScale = 0.85f;
  static constexpr float kBorderUnits = 48;
  static constexpr float kRadiusUnits = 40;

  // The rounded picture as the game rasterises it for a window: 128 reference pixels
  // scaled to the screen, corners of radius 40, edges softened over one pixel.
  static std::shared_ptr<Texture> RoundedPicture(Renderer2D& renderer, float rasterScale) {
    const int size = static_cast<int>(std::lround(128 * rasterScale));
    const float radius = kRadiusUnits * rasterScale;
    engine::Image image(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float cx = std::clamp(px, radius, size - radius), cy = std::clamp(py, radius, size - radius);
        const float coverage = std::clamp(radius - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
        image.SetPixel(x, y, {1, 1, 1, coverage});
      }
    }
    return renderer.CreateTexture(image);
  }

  static Image& AddFace(UiTestScene& ui, Vec2 position, float rasterScale) {
    auto& rect = ui.AddCentered("button", ui.Root(), position, kButtonSize);
    rect.SetLocalScale({kPressedScale, kPressedScale, 1});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    Sprite sprite;
    sprite.texture = RoundedPicture(ui.GetRenderer(), rasterScale);
    sprite.pixelsPerUnit = 100 * rasterScale;
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    const float border = kBorderUnits * rasterScale;
    image.SetSliceBorder({border, border, border, border});
    image.SetColor(Color::FromRgba8(0x4a, 0x6f, 0xa5));
    return image;
  }

  static bool Face(Color c) { return c.b > 0.5f; }
  static bool Background(Color c) { return c.r + c.g + c.b < 0.05f; }
};

TEST_F(SlicedImageRenderTest, PressedFaceHasNoSeamAndKeepsRoundCorners) {
  struct Window {
    int width, height;
  };
  // Positions whose slice edges fall at different fractions of a pixel at both window sizes.
  const Vec2 positions[] = {{0.3f, -10.7f}, {0.5f, 0.5f}, {-13.77f, 41.13f}};
  for (Window window : {Window{540, 960}, Window{1080, 1920}}) {
    const float scale = window.width / 1080.0f;
    for (Vec2 position : positions) {
      SCOPED_TRACE(testing::Message()
                   << window.width << " x " << window.height << " at " << position.x << ", " << position.y);
      UiTestScene ui(window.width, window.height);
      AddFace(ui, position, scale);
      const engine::Image frame = ui.Render();

      const float halfW = kButtonSize.x * kPressedScale * scale / 2;
      const float halfH = kButtonSize.y * kPressedScale * scale / 2;
      const float centreX = window.width / 2.0f + position.x * scale;
      const float centreY = window.height / 2.0f - position.y * scale;
      const int left = static_cast<int>(std::lround(centreX - halfW));
      const int right = static_cast<int>(std::lround(centreX + halfW)) - 1;
      const int top = static_cast<int>(std::lround(centreY - halfH));
      const int bottom = static_cast<int>(std::lround(centreY + halfH)) - 1;
      const int midX = static_cast<int>(centreX), midY = static_cast<int>(centreY);

      // Down the middle and across it, every pixel of the face is the face: no seam row or
      // column where the slices meet, and the face ends where the rect does.
      int gaps = 0;
      for (int y = top; y <= bottom; ++y) gaps += Face(frame.PixelAt(midX, y)) ? 0 : 1;
      for (int x = left; x <= right; ++x) gaps += Face(frame.PixelAt(x, midY)) ? 0 : 1;
      EXPECT_EQ(gaps, 0);
      EXPECT_TRUE(Background(frame.PixelAt(midX, top - 1)));
      EXPECT_TRUE(Background(frame.PixelAt(midX, bottom + 1)));
      EXPECT_TRUE(Background(frame.PixelAt(left - 1, midY)));
      EXPECT_TRUE(Background(frame.PixelAt(right + 1, midY)));

      // Each corner stays round: its outermost pixels are clear, and the face row along
      // each edge starts as far in as the corner's radius says.
      const int inset = static_cast<int>(kRadiusUnits * kPressedScale * scale * 0.25f);
      for (int cornerY : {top, bottom}) {
        for (int cornerX : {left, right}) {
          const int stepX = cornerX == left ? 1 : -1, stepY = cornerY == top ? 1 : -1;
          EXPECT_TRUE(Background(frame.PixelAt(cornerX, cornerY))) << cornerX << ", " << cornerY;
          EXPECT_TRUE(Background(frame.PixelAt(cornerX + stepX * inset, cornerY)));
          EXPECT_TRUE(Background(frame.PixelAt(cornerX, cornerY + stepY * inset)));
          EXPECT_TRUE(Face(frame.PixelAt(cornerX + stepX * 2 * inset, cornerY + stepY * 2 * inset)));
        }
      }
      // Top and bottom of the face mirror each other, row for row (within the pixel a
      // shrunk corner's sampling may take on either side), and narrow towards the edge.
      auto faceWidth = [&](int y) {
        int width = 0;
        for (int x = left; x <= right; ++x) width += Face(frame.PixelAt(x, y)) ? 1 : 0;
        return width;
      };
      EXPECT_LE(faceWidth(top), right - left + 1 - 4 * inset);
      EXPECT_LE(faceWidth(bottom), right - left + 1 - 4 * inset);
      for (int row = 0; row < 4 * inset; ++row) {
        EXPECT_NEAR(faceWidth(top + row), faceWidth(bottom - row), 4) << "row " << row;
      }
    }
  }
}

TEST_F(SlicedImageRenderTest, DrawingAPressedFaceAgainAsksForNoMemory) {
  UiTestScene ui;
  AddFace(ui, {0.3f, -10.7f}, 0.5f);
  ui.Render();
  AllocationCounter counter;
  ui.canvas->Render(ui.GetRenderer());
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace engine::ui
