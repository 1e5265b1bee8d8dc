#include "../ui/AllocationCounter.h"
#include "RenderSceneFixture.h"
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

const Color kRed = Color::FromRgba8(255, 0, 0);
const Color kBlue = Color::FromRgba8(0, 0, 255);

// 216 x 384 pixels, 38.4 pixels per world unit, world origin at (108, 192).
class LineRendererTest : public RenderSceneFixture {
 protected:
  IVec2 ScreenPixels() const override { return {216, 384}; }

  static Vec2 Pixel(float x, float y) { return {108.0f + x * 38.4f, 192.0f - y * 38.4f}; }
  Color At(const Image& image, float x, float y) const {
    const Vec2 p = Pixel(x, y);
    return image.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // Red on the first half of u, blue on the second: which half a pixel shows
  // tells where along the texture it is.
  std::shared_ptr<Material> HalvesMaterial() {
    Image halves(16, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 16; ++x) halves.SetPixel(x, y, x < 8 ? kRed : kBlue);
    }
    auto material = std::make_shared<Material>("halves");
    material->SetTexture(Material::kMainTex, m_system->Renderer().CreateTexture(halves));
    return material;
  }

  // A straight line from x = -2 to x = 2 through joints that fall between the
  // texture's repeats, half a unit wide.
  LineRenderer& Line(LineTextureMode mode) {
    auto& line = Create("line").AddComponent<LineRenderer>();
    line.points = {{-2.0f, 0, 0}, {-1.3f, 0, 0}, {-0.1f, 0, 0}, {0.7f, 0, 0}, {2.0f, 0, 0}};
    line.startWidth = line.endWidth = 0.5f;
    line.material = HalvesMaterial();
    line.textureMode = mode;
    return line;
  }
};

TEST_F(LineRendererTest, StretchLaysTheTextureOnceOverTheWholeLine) {
  Line(LineTextureMode::Stretch);
  const Image pixels = Render();
  for (float x : {-1.8f, -1.0f, -0.2f}) EXPECT_TRUE(Near(At(pixels, x, 0.0f), kRed)) << x;
  for (float x : {0.2f, 1.0f, 1.8f}) EXPECT_TRUE(Near(At(pixels, x, 0.0f), kBlue)) << x;
  // Across the width: inside near both edges, nothing beyond them.
  EXPECT_TRUE(Near(At(pixels, -1.0f, 0.2f), kRed));
  EXPECT_TRUE(Near(At(pixels, -1.0f, -0.2f), kRed));
  EXPECT_TRUE(Near(At(pixels, -1.0f, 0.35f), Color::Black()));
}

TEST_F(LineRendererTest, TileRepeatsTheTextureEveryTileLengthAcrossJoints) {
  auto& line = Line(LineTextureMode::Tile);
  line.tileLength = 1.0f;
  const Image pixels = Render();
  for (int repeat = 0; repeat < 4; ++repeat) {
    const float start = -2.0f + static_cast<float>(repeat);
    EXPECT_TRUE(Near(At(pixels, start + 0.25f, 0.0f), kRed)) << "repeat " << repeat;
    EXPECT_TRUE(Near(At(pixels, start + 0.75f, 0.0f), kBlue)) << "repeat " << repeat;
  }
  // Half the tile length: twice as many repeats.
  line.tileLength = 0.5f;
  const Image finer = Render();
  EXPECT_TRUE(Near(At(finer, -1.4f, 0.0f), kRed));
  EXPECT_TRUE(Near(At(finer, -1.1f, 0.0f), kBlue));
}

TEST_F(LineRendererTest, TheLineColourTintsTheTextureAndAGrowingLineAllocatesNothingOnceWarm) {
  auto& line = Line(LineTextureMode::Tile);
  line.SetColor(Color{1.0f, 1.0f, 1.0f, 0.5f});
  EXPECT_TRUE(Near(At(Render(), -1.75f, 0.0f), Color{0.5f, 0.0f, 0.0f, 1.0f}, 0.02f));
  line.points.reserve(64);
  for (int i = 0; i < 32; ++i) line.AddPosition({2.0f, 0.1f * static_cast<float>(i), 0.0f});
  m_system->RenderFrame();
  line.points.resize(line.points.size() - 16);
  ui::AllocationCounter counter;
  for (int i = 0; i < 16; ++i) {
    line.AddPosition({2.0f, 1.6f + 0.1f * static_cast<float>(i), 0.0f});
    m_system->RenderFrame();
  }
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace engine
