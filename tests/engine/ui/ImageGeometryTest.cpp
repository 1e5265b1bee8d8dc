/*
 * Checks the vertex lists that ImageGeometry makes for filled and sliced images by drawing them
 * and looking at the pixels, not at the vertices. Draw turns the y-up geometry into the renderer's
 * y-down pixels, clears to black and returns the frame, and Lit or a direct pixel read then judges
 * it. A last test checks the aspect fit by its numbers alone, with no drawing.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

namespace engine::ui {
namespace {

// Surface and test rect share this size, so one geometry unit is one pixel.
constexpr int kSize = 100;

// Draws geometry built in y-up units on the real software renderer and reads it back.
class ImageGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_renderer = Renderer2D::CreateSoftware(kSize, kSize);
    // Plain white, so that the vertex colours reach the frame unchanged.
    m_white = m_renderer->CreateTexture(Image(4, 4, Color::White()));
  }

  // Takes the vertices by value because it flips them in place. Without a texture the white one is
  // used, and the black clear is what makes undrawn pixels read as unlit.
  Image Draw(std::vector<Vertex2D> vertices, const Texture* texture = nullptr) {
    for (Vertex2D& v : vertices) v.position.y = kSize - v.position.y;
    m_renderer->Clear(Color::Black());
    m_renderer->DrawGeometry(texture ? texture : m_white.get(), vertices);
    return m_renderer->ReadPixels();
  }

  static bool Lit(const Image& image, int x, int y) { return image.PixelAt(x, y).r > 0.5f; }

  std::unique_ptr<Renderer2D> m_renderer;
  std::shared_ptr<Texture> m_white;
};

const Rect kRect{0, 0, kSize, kSize};
const Rect kFullUv{0, 0, 1, 1};

// A negative coordinate skips that check: a full fill has no unlit pixel and an empty one no lit
// pixel. Pixels are y-down, so a quarter counter-clockwise from the bottom lights the lower right,
// (75, 75). A 0.3 fill from the left ends at x = 30, between the probes at 25 and 35.
TEST_F(ImageGeometryTest, FillAmountLightsTheExpectedPart) {
  struct Case {
    ImageGeometry::Fill fill;
    Vec2 lit;  // screen pixel, y down
    Vec2 unlit;
  } cases[] = {
      {{FillMethod::Radial360, FillOrigin::Top, 0.5f, true}, {75, 50}, {25, 50}},
      {{FillMethod::Radial360, FillOrigin::Top, 0.5f, false}, {25, 50}, {75, 50}},
      {{FillMethod::Radial360, FillOrigin::Bottom, 0.25f, false}, {75, 75}, {25, 75}},
      {{FillMethod::Radial360, FillOrigin::Left, 0.75f, true}, {75, 75}, {25, 75}},
      {{FillMethod::Radial360, FillOrigin::Top, 1.0f, true}, {2, 2}, {-1, -1}},
      {{FillMethod::Radial360, FillOrigin::Top, 0.0f, true}, {-1, -1}, {50, 20}},
      {{FillMethod::Horizontal, FillOrigin::Left, 0.3f, true}, {25, 50}, {35, 50}},
      {{FillMethod::Horizontal, FillOrigin::Right, 0.3f, true}, {75, 50}, {65, 50}},
      {{FillMethod::Vertical, FillOrigin::Bottom, 0.3f, true}, {50, 75}, {50, 65}},
      {{FillMethod::Vertical, FillOrigin::Top, 0.3f, true}, {50, 25}, {50, 35}},
  };
  for (const Case& c : cases) {
    Image image = Draw(ImageGeometry::Filled(kRect, kFullUv, c.fill, Color::White()));
    int method = static_cast<int>(c.fill.method);
    if (c.lit.x >= 0) {
      EXPECT_TRUE(Lit(image, c.lit.x, c.lit.y)) << method << " amount " << c.fill.amount;
    }
    if (c.unlit.x >= 0) {
      EXPECT_FALSE(Lit(image, c.unlit.x, c.unlit.y)) << method << " amount " << c.fill.amount;
    }
  }
}

TEST_F(ImageGeometryTest, RadialHalfCoversHalfThePixels) {
  Image image = Draw(ImageGeometry::Filled(
      kRect, kFullUv, {FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true}, Color::White()));
  int lit = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) lit += Lit(image, x, y) ? 1 : 0;
  // Half is 5000 pixels; the slack of 200 allows two columns along the dividing line.
  EXPECT_NEAR(lit, kSize * kSize / 2, kSize * 2);
  // Clockwise from the bottom on a y-up screen sweeps through the left half first.
  EXPECT_TRUE(Lit(image, 10, 50));
  EXPECT_FALSE(Lit(image, 90, 50));
}

TEST_F(ImageGeometryTest, SlicedKeepsCornersAndStretchesTheCentre) {
  // A 30 x 30 picture in 10-pixel bands: red corners, green edges, a blue centre.
  Image picture(30, 30, Color::FromRgba8(0, 255, 0));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      bool edgeX = x < 10 || x >= 20;
      bool edgeY = y < 10 || y >= 20;
      if (edgeX && edgeY) picture.SetPixel(x, y, Color::FromRgba8(255, 0, 0));
      if (!edgeX && !edgeY) picture.SetPixel(x, y, Color::FromRgba8(0, 0, 255));
    }
  auto texture = m_renderer->CreateTexture(picture);
  // Nearest sampling keeps each band a pure colour, where blending would mix neighbours at the
  // band edges.
  texture->SetFilter(TextureFilter::Nearest);
  // The texture's borders are fractions of the picture, 10 of 30 pixels, and separate from the
  // 10-unit borders on the rect.
  const float third = 1.0f / 3.0f;
  Image image = Draw(
      ImageGeometry::Sliced(kRect, kFullUv, {10, 10, 10, 10}, {third, third, third, third}, Color::White()),
      texture.get());
  EXPECT_GT(image.PixelAt(5, 5).r, 0.9f);
  EXPECT_GT(image.PixelAt(94, 94).r, 0.9f);
  EXPECT_GT(image.PixelAt(50, 5).g, 0.9f);
  EXPECT_GT(image.PixelAt(50, 50).b, 0.9f);
  // A plain stretch of the picture would carry the red corner out to about 33, so this pixel tells
  // slicing from scaling.
  EXPECT_GT(image.PixelAt(15, 15).b, 0.9f) << "the centre starts right after the 10-unit corner";
}

TEST(ImageGeometryFitTest, FitAspectCentresInsideTheRect) {
  // Aspect is width over height. Here the height limits the result to 100 x 100, leaving (200 -
  // 100) / 2 = 50 on each side; in the next case the width limits it.
  EXPECT_EQ(ImageGeometry::FitAspect({0, 0, 200, 100}, 1.0f), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(ImageGeometry::FitAspect({0, 0, 100, 200}, 2.0f), (Rect{0, 75, 100, 50}));
}

}  // namespace
}  // namespace engine::ui
