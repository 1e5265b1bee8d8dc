#include <memory>

#include "RenderSceneFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

const Color kRed = Color::FromRgba8(255, 0, 0);

// 108 x 192 pixels, 19.2 pixels per world unit: a 2 x 2 unit sprite at the
// origin covers x 35..73, y 77..115.
class LiquidHeightTest : public RenderSceneFixture {
 protected:
  SpriteRenderer& AddTube() {
    auto& renderer = Create("tube").AddComponent<SpriteRenderer>();
    renderer.sprite.texture = m_system->Renderer().CreateTexture(Image(20, 20, kRed));
    renderer.sprite.pixelsPerUnit = 10;
    renderer.material = std::make_shared<Material>("liquid");
    return renderer;
  }
};

// The liquid stands from the sprite's bottom edge up to its height, whatever
// fill the renderer itself was given.
TEST_F(LiquidHeightTest, FillsTheSpriteFromItsBottomUpToTheHeight) {
  SpriteRenderer& tube = AddTube();
  tube.fillMethod = FillMethod::Horizontal;
  tube.fillAmount = 0.1f;
  struct Case {
    float height;
    bool bottom, middle, top;
  };
  const Case cases[] = {
      {0.0f, false, false, false}, {0.25f, true, false, false}, {0.6f, true, true, false},
      {1.0f, true, true, true},    {1.5f, true, true, true},  // past the top: the whole picture, no more
  };
  for (const Case& c : cases) {
    tube.material->SetFloat(Material::kLiquidHeight, c.height);
    const Image pixels = Render();
    // Across the whole width: the renderer's horizontal fill is overruled.
    EXPECT_EQ(Near(pixels.PixelAt(70, 112), kRed), c.bottom) << "height " << c.height;
    EXPECT_EQ(Near(pixels.PixelAt(40, 94), kRed), c.middle) << "height " << c.height;
    EXPECT_EQ(Near(pixels.PixelAt(54, 80), kRed), c.top) << "height " << c.height;
  }
}

TEST_F(LiquidHeightTest, AMaterialWithoutTheHeightKeepsTheRenderersFill) {
  SpriteRenderer& tube = AddTube();
  tube.fillMethod = FillMethod::Horizontal;
  tube.fillAmount = 0.5f;
  const Image pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(40, 80), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(70, 112), Color::Black()));
}

}  // namespace
}  // namespace engine
