#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderSceneFixture.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/render/BandQuadRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/gallery.png";
constexpr int kMeshLayer = 8;

// Every kind of world drawing in one frame, compared with a reviewed picture.
// Set CASEFILE_UPDATE_FIXTURES=1 to write a new picture (then look at it).
class GalleryTest : public RenderSceneFixture {
 protected:
  IVec2 ScreenPixels() const override { return {360, 640}; }

  void SetUp() override {
    RenderSceneFixture::SetUp();
    m_data = fs::temp_directory_path() / ("gallery-" + std::to_string(::getpid()));
    m_assets = std::make_unique<AssetManager>(fs::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/art", m_data);
    m_assets->SetRenderer(&m_system->Renderer());
    m_assets->SetRasterScale(640.0f / 1920.0f);
    m_camera->backgroundColor = Color::FromRgba8(38, 50, 56);
    m_camera->cullingMask = ~(1u << kMeshLayer);
  }
  void TearDown() override {
    m_assets.reset();
    RenderSceneFixture::TearDown();
    fs::remove_all(m_data);
  }

  void BuildWorld() {
    // Sprites: two badges (one tinted, one turned and mirrored) and a magnifier.
    auto& badge = Create("badge", {-2.1f, 4.0f, 0}).AddComponent<SpriteRenderer>();
    badge.sprite = m_assets->LoadSprite("badge.svg", {.pixelsPerUnit = 110, .width = 72});
    auto& tinted = Create("tinted badge", {-0.7f, 4.0f, 0}).AddComponent<SpriteRenderer>();
    tinted.sprite = badge.sprite;
    tinted.color = Color{1.0f, 0.6f, 0.6f, 0.8f};
    tinted.flipX = true;
    tinted.GetTransform().SetEulerAngles({0, 0, 20});
    auto& magnifier = Create("magnifier", {0.7f, 4.0f, 0}).AddComponent<SpriteRenderer>();
    magnifier.sprite = m_assets->LoadSprite("magnifier.svg", {.pixelsPerUnit = 90, .width = 72});
    magnifier.sortingOrder = 1;
    // A gauge and a countdown ring.
    auto& gauge = Create("gauge", {2.1f, 4.0f, 0}).AddComponent<SpriteRenderer>();
    gauge.sprite = badge.sprite;
    gauge.fillMethod = FillMethod::Radial360;
    gauge.fillOrigin = 2;
    gauge.fillAmount = 0.65f;

    // Banded quads: the four rows of the stripes picture, stacked in reverse.
    const Sprite stripes = m_assets->LoadSprite("stripes.svg", {.width = 64, .height = 64});
    for (int row = 0; row < 4; ++row) {
      auto& strip =
          Create("strip", {-1.6f + row * 0.15f, 2.9f - row * 0.5f, 0}).AddComponent<BandQuadRenderer>();
      strip.texture = stripes.texture;
      strip.bandStart = (3 - row) * 0.25f;
      strip.bandHeight = 0.25f;
      strip.size = {2.0f, 0.5f};
    }

    // Lines: a zig-zag fading out and a closed loop.
    auto& zigzag = Create("zigzag").AddComponent<LineRenderer>();
    zigzag.points = {{-2.5f, 0.6f, 0}, {-1.5f, 1.2f, 0}, {-0.5f, 0.6f, 0},
                     {0.5f, 1.2f, 0},  {1.5f, 0.6f, 0},  {2.5f, 1.2f, 0}};
    zigzag.startWidth = 0.25f;
    zigzag.endWidth = 0.05f;
    zigzag.startColor = Color::FromRgba8(255, 214, 0);
    zigzag.endColor = Color::FromRgba8(255, 214, 0, 60);
    auto& loop = Create("loop", {1.6f, 2.3f, 0}).AddComponent<LineRenderer>();
    loop.useWorldSpace = false;
    loop.loop = true;
    loop.points = {{-0.6f, -0.6f, 0}, {0.6f, -0.6f, 0}, {0.6f, 0.6f, 0}, {-0.6f, 0.6f, 0}};
    loop.startWidth = loop.endWidth = 0.1f;
    loop.startColor = loop.endColor = Color::FromRgba8(0, 229, 255);

    // Particles, stepped to a fixed moment.
    auto& sparks = Create("sparks", {1.2f, -1.6f, 0}).AddComponent<ParticleSystem>();
    sparks.Stop();
    sparks.randomSeed = 7;
    sparks.rateOverTime = 40;
    sparks.startLifetime = 1.5f;
    sparks.startSpeed = 2.5f;
    sparks.startSize = 0.12f;
    sparks.gravityModifier = 0.3f;
    sparks.startColor = Color::FromRgba8(255, 112, 67);
    sparks.fadeOut = true;
    sparks.bursts = {{0.0f, 20, 1, 0.0f}};
    sparks.Play();
    for (int i = 0; i < 30; ++i) sparks.Simulate(1.0f / 30.0f);

    // A 3D box and pyramid seen by a perspective camera in the lower right;
    // the lower left stays free for the UI half (texts and widgets).
    GameObject& eye = Create("mesh camera", {0, 1.5f, -6});
    eye.GetTransform().SetEulerAngles({12, 0, 0});
    Camera& meshCamera = eye.AddComponent<Camera>();
    meshCamera.orthographic = false;
    meshCamera.fieldOfView = 50;
    meshCamera.viewport = {0.5f, 0.02f, 0.48f, 0.3f};
    meshCamera.backgroundColor = Color::FromRgba8(69, 90, 100);
    meshCamera.cullingMask = 1u << kMeshLayer;
    meshCamera.depth = 1;
    GameObject& box = Create("box", {-1.0f, 0.6f, 0});
    box.SetLayer(kMeshLayer);
    box.GetTransform().SetEulerAngles({0, 35, 0});
    box.AddComponent<MeshRenderer>().mesh = Mesh::Box({1.2f, 1.2f, 1.2f}, Color::FromRgba8(121, 134, 203));
    GameObject& pyramid = Create("pyramid", {1.0f, 0.0f, 0.5f});
    pyramid.SetLayer(kMeshLayer);
    pyramid.GetTransform().SetEulerAngles({0, 20, 0});
    pyramid.AddComponent<MeshRenderer>().mesh = Mesh::Pyramid(1.4f, 1.6f, Color::FromRgba8(255, 183, 77));

    // A render texture: a camera photographs the badge area; a sprite shows the photo.
    auto photo = std::make_shared<RenderTexture>(96, 96);
    GameObject& photographer = Create("photo camera", {-2.1f, 4.0f, -10});
    Camera& photoCamera = photographer.AddComponent<Camera>();
    photoCamera.orthographicSize = 0.75f;
    photoCamera.targetTexture = photo;
    photoCamera.backgroundColor = Color::FromRgba8(200, 230, 201);
    photoCamera.cullingMask = ~(1u << kMeshLayer);
    m_system->RenderFrame();
    auto& print = Create("photo print", {-1.3f, -0.6f, 0}).AddComponent<SpriteRenderer>();
    print.sprite.texture = photo->Get();
    print.sprite.pixelsPerUnit = 64;
    print.GetTransform().SetEulerAngles({0, 0, -8});
  }

  fs::path m_data;
  std::unique_ptr<AssetManager> m_assets;
};

Image ReadPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return PictureDecoder::DecodeBitmap(bytes, path.string());
}

TEST_F(GalleryTest, MatchesTheReviewedPicture) {
  BuildWorld();
  m_system->RenderFrame();
  const char* update = std::getenv("CASEFILE_UPDATE_FIXTURES");
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(m_system->Renderer().SavePng(kFixture.string()));
    GTEST_SKIP() << "wrote " << kFixture << "; look at it before committing";
  }
  ASSERT_TRUE(fs::exists(kFixture)) << "no fixture: run with CASEFILE_UPDATE_FIXTURES=1 and review it";
  const Image expected = ReadPng(kFixture);
  const Image actual = m_system->Renderer().ReadPixels();
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  // Small differences (rounding in another SDL build) pass; a moved or missing picture does not.
  int different = 0;
  for (std::size_t i = 0; i < actual.ByteSize(); i += 4) {
    for (int c = 0; c < 4; ++c) {
      if (std::abs(int(actual.Data()[i + c]) - int(expected.Data()[i + c])) > 12) {
        ++different;
        break;
      }
    }
  }
  EXPECT_LT(different, actual.Width() * actual.Height() / 200) << different << " pixels differ";
}

}  // namespace
}  // namespace engine
