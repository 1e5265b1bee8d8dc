#include <filesystem>

#include "RenderSceneFixture.h"
#include "engine/render/BandQuadRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshots.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "harness/HeadlessHarness.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

const Color kRed = Color::FromRgba8(255, 0, 0);
const Color kGreen = Color::FromRgba8(0, 255, 0);
const Color kBlue = Color::FromRgba8(0, 0, 255);

// 108 x 192 pixels, 19.2 pixels per world unit, world origin at (54, 96).
class RenderSystemTest : public RenderSceneFixture {
 protected:
  Sprite Solid(Color color, int pixels = 20) {
    Sprite sprite;
    sprite.texture = m_system->Renderer().CreateTexture(Image(pixels, pixels, color));
    sprite.pixelsPerUnit = 10;  // 2 x 2 world units
    return sprite;
  }
  SpriteRenderer& AddSprite(const char* name, Color color, int layer, int order, float z = 0) {
    auto& renderer = Create(name, {0, 0, z}).AddComponent<SpriteRenderer>();
    renderer.sprite = Solid(color);
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
  }
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenDistance) {
  auto& red = AddSprite("red", kRed, 1, 0);
  auto& green = AddSprite("green", kGreen, 0, 5);
  auto& blue = AddSprite("blue", kBlue, 1, 0, 5.0f);  // same layer and order as red, but farther
  struct Case {
    int redOrder, greenLayer;
    float blueZ;
    Color top;
  };
  const Case cases[] = {
      {0, 0, 5.0f, kRed},     // equal layer and order: the nearer one covers
      {0, 0, -5.0f, kBlue},   // blue moved in front of the camera's way
      {-1, 0, 5.0f, kBlue},   // lower order draws first
      {-1, 2, 5.0f, kGreen},  // a higher layer beats any order
  };
  for (const Case& c : cases) {
    red.sortingOrder = c.redOrder;
    green.sortingLayer = c.greenLayer;
    blue.GetTransform().SetPosition({0, 0, c.blueZ});
    EXPECT_TRUE(Near(Render().PixelAt(54, 96), c.top))
        << "red order " << c.redOrder << ", green layer " << c.greenLayer << ", blue z " << c.blueZ;
  }
}

TEST_F(RenderSystemTest, SpriteSitsByItsPivotAndCameraCullsLayers) {
  auto& sprite = AddSprite("red", kRed, 0, 0);
  sprite.sprite.pivot = {0, 0};  // lower-left corner on the object: x 54..92, y 58..96
  Image pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(56, 94), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(90, 60), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(52, 94), Color::Black()));
  EXPECT_TRUE(Near(pixels.PixelAt(56, 98), Color::Black()));
  sprite.GetGameObject().SetLayer(3);
  m_camera->cullingMask = ~(1u << 3);
  EXPECT_TRUE(Near(Render().PixelAt(56, 94), Color::Black()));
}

TEST_F(RenderSystemTest, AOneSidedSpriteShowsOnlyTheSideItFaces) {
  auto& sprite = AddSprite("label", kRed, 0, 0);
  sprite.twoSided = false;
  struct Case {
    bool perspective;
    float yaw;  // degrees the label is turned about the vertical axis
    bool shown;
  };
  const Case cases[] = {
      {false, 0.0f, true}, {false, 60.0f, true}, {false, 180.0f, false}, {false, 100.0f, false},
      {true, 0.0f, true},  {true, -70.0f, true}, {true, 180.0f, false},  {true, 95.0f, false},
  };
  for (const Case& c : cases) {
    m_camera->orthographic = !c.perspective;
    sprite.GetTransform().SetEulerAngles({0, c.yaw, 0});
    EXPECT_EQ(!Near(Render().PixelAt(54, 96), Color::Black()), c.shown)
        << (c.perspective ? "perspective" : "orthographic") << ", turned " << c.yaw;
  }
  // Two-sided (the default) shows its back as well.
  sprite.twoSided = true;
  EXPECT_TRUE(Near(Render().PixelAt(54, 96), kRed));
}

TEST_F(RenderSystemTest, BandQuadShowsOnlyItsBandOfTheMaterialTexture) {
  Image stripes(8, 40);
  const Color bands[4] = {kRed, kGreen, kBlue, Color::White()};
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 8; ++x) stripes.SetPixel(x, y, bands[y / 10]);
  }
  auto material = std::make_shared<Material>("strips");
  material->SetTexture(Material::kMainTex, m_system->Renderer().CreateTexture(stripes));
  material->SetColor(Material::kColor, Color{1, 1, 1, 1});
  auto& quad = Create("strip").AddComponent<BandQuadRenderer>();
  quad.material = material;
  quad.size = {4, 2};
  quad.bandStart = 0.25f;
  quad.bandHeight = 0.25f;
  Image pixels = Render();
  int wrong = 0;
  for (int y = 79; y < 113; ++y) {
    for (int x = 17; x < 91; ++x) wrong += Near(pixels.PixelAt(x, y), kGreen) ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0);
  // A tint on the shared material reaches every quad that uses it.
  material->SetColor(Material::kColor, Color{0, 0.5f, 0, 1});
  EXPECT_TRUE(Near(Render().PixelAt(54, 96), Color{0, 0.5f, 0, 1}, 0.02f));
}

TEST_F(RenderSystemTest, CameraDrawsIntoARenderTextureOthersShow) {
  auto target = std::make_shared<RenderTexture>(32, 32);
  GameObject& photoCamera = Create("photo camera", {100, 0, -10});
  Camera& photo = photoCamera.AddComponent<Camera>();
  photo.targetTexture = target;
  photo.backgroundColor = kBlue;
  photo.orthographicSize = 1;
  auto& subject = AddSprite("subject", kRed, 0, 0);
  subject.GetTransform().SetPosition({100, 0, 0});
  subject.GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // 1 x 1 unit: the middle half of the photo
  // The main camera shows the photo on a sprite in front of it.
  auto& print = Create("print").AddComponent<SpriteRenderer>();
  Image pixels = Render();
  ASSERT_NE(target->Get(), nullptr);
  print.sprite.texture = target->Get();
  print.sprite.pixelsPerUnit = 8;  // 4 x 4 units
  pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(54, 96), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(54 - 30, 96), kBlue));
}

TEST_F(RenderSystemTest, MaskAndFillsLimitWhatASpriteShows) {
  auto& sprite = AddSprite("gauge", kRed, 0, 0);  // x 35..73, y 77..115
  sprite.fillMethod = FillMethod::Horizontal;
  sprite.fillAmount = 0.5f;
  Image pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(40, 96), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(68, 96), Color::Black()));

  sprite.fillMethod = FillMethod::Radial360;
  sprite.fillOrigin = 2;  // from the top, clockwise: a quarter covers the upper right
  sprite.fillAmount = 0.25f;
  pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(64, 86), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(44, 86), Color::Black()));
  EXPECT_TRUE(Near(pixels.PixelAt(64, 106), Color::Black()));

  sprite.fillMethod = FillMethod::None;
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  EXPECT_TRUE(Near(Render().PixelAt(54, 96), Color::Black()));  // no mask: nothing is inside
  auto& mask = Create("window", {1, 0, 0}).AddComponent<SpriteMask>();
  mask.sprite = Solid(Color::White(), 10);  // 1 x 1 unit around (1, 0): x 64..83
  sprite.mask = &mask;
  pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(68, 96), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(50, 96), Color::Black()));
}

// A round window: only what lies inside the ellipse in the mask's rectangle
// shows, with the picture where it belongs (texture coordinates cut along).
TEST_F(RenderSystemTest, EllipseMaskShowsOnlyInsideTheLens) {
  Image halves(40, 40);  // green left, blue right: 4 x 4 units around the origin
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) halves.SetPixel(x, y, x < 20 ? kGreen : kBlue);
  }
  auto& picture = Create("hidden").AddComponent<SpriteRenderer>();
  picture.sprite.texture = m_system->Renderer().CreateTexture(halves);
  picture.sprite.pixelsPerUnit = 10;
  picture.maskInteraction = MaskInteraction::VisibleInsideMask;
  auto& lens = Create("lens").AddComponent<SpriteMask>();
  lens.sprite = Solid(Color::White());  // 2 x 2 units: a circle of 19.2 pixels around (54, 96)
  lens.shape = MaskShape::Ellipse;
  picture.mask = &lens;

  Image pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(54 - 10, 96), kGreen));
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 10, 96), kBlue));
  EXPECT_TRUE(Near(pixels.PixelAt(54, 96 + 17), kGreen)) << "just inside the rim, below the centre";
  // Inside the mask's rectangle but outside its circle: nothing.
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 16, 96 + 16), Color::Black()));
  EXPECT_TRUE(Near(pixels.PixelAt(54 - 16, 96 - 16), Color::Black()));

  // Stretched and moved with its object: an ellipse 4 units wide, 2 high, at (0.5, 0).
  lens.GetTransform().SetLocalScale({2, 1, 1});
  lens.GetTransform().SetPosition({0.5f, 0, 0});
  pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 9 + 25, 96), kBlue));
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 9 - 30, 96), kGreen));
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 9, 96 + 24), Color::Black()));

  // A fill through the lens keeps both limits: a quarter from the top, clockwise.
  lens.GetTransform().SetLocalScale({1, 1, 1});
  lens.GetTransform().SetPosition({0, 0, 0});
  picture.fillMethod = FillMethod::Radial360;
  picture.fillOrigin = 2;
  picture.fillAmount = 0.25f;
  pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 8, 96 - 8), kBlue));
  EXPECT_TRUE(Near(pixels.PixelAt(54 - 8, 96 - 8), Color::Black()));
  EXPECT_TRUE(Near(pixels.PixelAt(54 + 17, 96 - 17), Color::Black()))
      << "the quarter's corner lies outside the lens";
}

// A countdown ring at any amount keeps the picture's corners that the sweep has passed.
TEST_F(RenderSystemTest, RadialFillKeepsTheCornersItHasPassed) {
  auto& sprite = AddSprite("timer", kRed, 0, 0);
  sprite.sprite.pixelsPerUnit = 4;  // 5 x 5 units: x 5..101, y 48..143
  sprite.fillMethod = FillMethod::Radial360;
  sprite.fillOrigin = 0;  // from the bottom, clockwise: 0.3 covers the lower left quarter and more
  sprite.fillAmount = 0.3f;
  const Image pixels = Render();
  EXPECT_TRUE(Near(pixels.PixelAt(6, 142), kRed)) << "the lower left corner";
  EXPECT_TRUE(Near(pixels.PixelAt(7, 97), kRed));
  EXPECT_TRUE(Near(pixels.PixelAt(100, 142), Color::Black()));
}

TEST_F(RenderSystemTest, ScreenshotsAreSavedOnlyWhenAskedAndNamedSafely) {
  const harness::TempFolder temp("casefile-shots");
  const auto folder = temp.Path() / "shots";
  Screenshots::Request("ignored");  // no folder yet
  EXPECT_EQ(Screenshots::PendingCount(), 0u);
  Screenshots::SetDirectory(folder);
  AddSprite("red", kRed, 0, 0);
  m_system->OnRender();
  EXPECT_FALSE(std::filesystem::exists(folder));
  Screenshots::Request("MainPanel");
  Screenshots::Request("../escape");
  m_system->RenderFrame();
  const auto files = Screenshots::Flush(m_system->Renderer());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].parent_path(), folder);
  EXPECT_EQ(files[0].filename().string().substr(4), "-MainPanel.png");
  EXPECT_EQ(files[1].filename().string().substr(4), "-.._escape.png");
  EXPECT_EQ(files[1].parent_path(), folder);
  EXPECT_GT(std::filesystem::file_size(files[0]), 100u);
  Screenshots::SetDirectory({});
}

// What one application registered (its drawing render system, cameras, renderers,
// canvases) ends with it: the next one starts from nothing, even while the old render
// system object is still around.
TEST(RenderRegistriesTest, EndWithTheirApplication) {
  std::unique_ptr<RenderSystem> survivor;
  {
    harness::HeadlessHarness first;
    survivor = RenderSystem::CreateFor(first.App());
    GameObject& eye = GameObject::Create("camera");
    Camera& camera = eye.AddComponent<Camera>();
    GameObject::Create("sprite").AddComponent<SpriteRenderer>();
    GameObject& root = GameObject::Create("canvas");
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    EXPECT_EQ(RenderSystem::Current(), survivor.get());
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(ARenderer::All().size(), 1u);
    EXPECT_EQ(ui::Canvas::ActiveCanvasesTopFirst().size(), 1u);
  }
  harness::HeadlessHarness second;
  EXPECT_EQ(RenderSystem::Current(), nullptr);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_TRUE(ARenderer::All().empty());
  EXPECT_TRUE(ui::Canvas::ActiveCanvasesTopFirst().empty());
  survivor.reset();  // its world is gone: it leaves nothing behind in the new one
  auto fresh = RenderSystem::CreateFor(second.App());
  EXPECT_EQ(RenderSystem::Current(), fresh.get());
}

}  // namespace
}  // namespace engine
