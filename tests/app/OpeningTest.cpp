#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameScenes.h"
#include "app/InitSceneManager.h"
#include "app/MainBackdrop.h"
#include "app/MainSceneManager.h"
#include "app/OpeningScreen.h"
#include "app/OpeningSequence.h"
#include "app/RootRig.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshots.h"
#include "engine/tween/TweenManager.h"
#include "ui/GamePalette.h"
#include "ui/MainSceneUIManager.h"
#include "ui/MoneyTopCanvas.h"

namespace apptest {
namespace {

using Vantor::ApplicationManager;
using Vantor::GamePalette;
using Vantor::OpeningScreen;
using Vantor::OpeningSequence;

// The office the test draws: one flat colour, so any pixel of it tells.
constexpr engine::Color kOffice = engine::Color::FromRgba8(0x8d, 0x5a, 0x3b);

bool Near(engine::Color a, engine::Color b) {
  const float tolerance = 4.0f / 255.0f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The game's two scenes with real rendering, tweens and pictures, over a
// content folder that has the office but no logo yet.
class OpeningTest : public RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    pictures = folder / "assets";
    std::filesystem::create_directories(pictures / "sprites" / "backgrounds");
    std::ofstream(pictures / "sprites" / "backgrounds" / "office.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)"
        << R"(<rect width="1080" height="1920" fill="#8d5a3b"/></svg>)";
    shots = folder / "shots";
    std::filesystem::create_directories(shots);
    engine::Screenshots::SetDirectory(shots);

    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    assets = std::make_unique<engine::AssetManager>(pictures, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
    Vantor::GameScenes::Register(harness.Scenes(), services, assets.get());
  }

  void TearDown() override {
    RootRig::TearDown();
    engine::Screenshots::SetDirectory({});
    harness.App().RemoveSystem(*rendering);
  }

  engine::Color PixelAt(engine::Vec2 canvasPoint) {
    const engine::Image frame = rendering->Renderer().ReadPixels();
    // The canvas matches the 1080-unit width; y runs up from the screen's centre.
    const float scale = static_cast<float>(frame.Width()) / 1080.0f;
    const int x = static_cast<int>(frame.Width() / 2.0f + canvasPoint.x * scale);
    const int y = static_cast<int>(frame.Height() / 2.0f - canvasPoint.y * scale);
    return frame.PixelAt(x, y);
  }

  std::vector<std::filesystem::path> ShotsNamed(const std::string& suffix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
      if (entry.path().filename().string().ends_with(suffix)) found.push_back(entry.path());
    }
    return found;
  }

  std::filesystem::path pictures;
  std::filesystem::path shots;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::AssetManager> assets;
};

TEST_F(OpeningTest, HandsOverToTheMainSceneOnlyOnceTheFadeHasEnded) {
  harness.Scenes().LoadScene("InitScene");
  auto* screen = engine::GameObject::Find("OpeningCanvas")->GetComponent<OpeningScreen>();
  auto* sequence = engine::GameObject::Find("InitSceneManager")->GetComponent<OpeningSequence>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(sequence, nullptr);

  Seconds(0.5);
  // The start-up is done by now, yet the bar keeps to the minimum showing time.
  EXPECT_TRUE(ApplicationManager::utcInitialized());
  EXPECT_GT(screen->Progress(), 0.0f);
  EXPECT_LT(screen->Progress(), 1.0f);
  // No logo drawn yet: its place shows the backdrop, not a blank image.
  EXPECT_FALSE(screen->HasLogo());
  EXPECT_TRUE(Near(PixelAt(OpeningScreen::kLogoPosition), GamePalette::kInk));

  std::optional<double> fadeStart;
  std::optional<double> handOver;
  float coverBeforeHandOver = 0.0f;
  for (int frame = 1; frame <= 240 && !handOver; ++frame) {
    const bool stillOpening =
        dynamic_cast<Vantor::InitSceneManager*>(ApplicationManager::currentSceneManager());
    if (stillOpening) coverBeforeHandOver = screen->CoverAlpha();
    Frames(1);
    const double now = 0.5 + frame / 60.0;
    if (stillOpening && !fadeStart && sequence->stage() != OpeningSequence::Stage::Loading) {
      fadeStart = now;
      EXPECT_FLOAT_EQ(screen->Progress(), 1.0f);
    }
    if (dynamic_cast<Vantor::MainSceneManager*>(ApplicationManager::currentSceneManager())) handOver = now;
  }
  ASSERT_TRUE(fadeStart.has_value());
  ASSERT_TRUE(handOver.has_value());
  EXPECT_GE(*fadeStart, OpeningSequence::kMinimumSeconds - 1e-6);
  EXPECT_GE(*handOver - *fadeStart, OpeningSequence::kFadeSeconds - 1e-6);
  EXPECT_FLOAT_EQ(coverBeforeHandOver, 1.0f);
  // One picture of the finished opening, taken as the fade starts.
  EXPECT_EQ(ShotsNamed("-opening.png").size(), 1u);
}

TEST_F(OpeningTest, MainSceneCameraDrawsTheOfficeOverTheWholeScreen) {
  harness.Scenes().LoadScene("InitScene");
  Seconds(2.5);
  ASSERT_NE(dynamic_cast<Vantor::MainSceneManager*>(ApplicationManager::currentSceneManager()), nullptr);
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(harness.Scenes().FindScene("MainScene"), nullptr);
  EXPECT_EQ(&camera->GetGameObject().GetScene(), harness.Scenes().FindScene("MainScene"));
  auto* backdrop = engine::GameObject::Find("BackdropCanvas")->GetComponent<Vantor::MainBackdrop>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->HasPicture());
  // The room, not the screens laid over it, is what this looks at.
  for (const char* canvas : {"MainSceneUI", "MoneyTopCanvas"}) {
    if (engine::GameObject* object = engine::GameObject::Find(canvas)) object->SetActive(false);
  }
  Seconds(0.1);

  // The screens drawn over the office are put aside: only the camera's picture is looked at.
  for (const char* screens : {Vantor::Scene::MainScene::UI::MainSceneUIManager::kCanvasName,
                              Vantor::Scene::MainScene::UI::MoneyTopCanvas::kCanvasName}) {
    if (engine::GameObject* object = engine::GameObject::Find(screens)) object->SetActive(false);
  }
  Frames(1);
  for (engine::Vec2 point : {engine::Vec2{0, 0}, engine::Vec2{-530, 940}, engine::Vec2{530, -940}}) {
    EXPECT_TRUE(Near(PixelAt(point), kOffice)) << point.x << ", " << point.y;
  }
}

TEST(MainBackdropCover, CoversTheAreaAndKeepsThePictureShape) {
  struct Case {
    engine::Vec2 area;
    float aspect;
    engine::Vec2 expected;
  };
  const std::vector<Case> cases = {
      {{1080, 1920}, 1080.0f / 1920.0f, {1080, 1920}},      // the picture's own shape
      {{1080, 1440}, 1080.0f / 1920.0f, {1080, 1920}},      // a wider window crops top and bottom
      {{1080, 2340}, 1080.0f / 1920.0f, {1316.25f, 2340}},  // a taller phone crops the sides
      {{1080, 1920}, 0.0f, {1080, 1920}},                   // no shape known: just the area
  };
  for (const Case& c : cases) {
    const engine::Vec2 size = Vantor::MainBackdrop::CoverSize(c.area, c.aspect);
    EXPECT_NEAR(size.x, c.expected.x, 0.01f) << c.area.x << "x" << c.area.y;
    EXPECT_NEAR(size.y, c.expected.y, 0.01f) << c.area.x << "x" << c.area.y;
  }
}

}  // namespace
}  // namespace apptest
