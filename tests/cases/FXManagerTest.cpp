/*
 * Drives the effects director and its camera fitter headlessly and checks fades, haptic timing,
 * celebrations, camera moves, particles and screen fitting. FXRig builds the world: its
 * constructor adds the systems, registers a scene whose builder fills the raw pointers, loads it
 * and runs one frame, so a test can use those pointers at once. Tests then call the director,
 * advance time in fixed steps and read the state back. Clicks and haptic pulses are written into
 * the rig, whose destructor therefore unloads the scene before its members go.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cases/Camera2DResizer.h"
#include "cases/FXManager.h"
#include "content/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/HeadlessHarness.h"
#include "platform/IHaptics.h"
#include "ui/ViewBuilder.h"

namespace fxtest {
namespace {

using Vantor::Camera2DResizer;
using Vantor::FXManager;

// The vibration motor, as the frames it was asked to pulse on.
class RecordingHaptics : public platform::IHaptics {
 public:
  void Play(platform::HapticImpact impact) override {
    frames.push_back(engine::Time::FrameCount());
    impacts.push_back(impact);
  }
  std::vector<std::uint64_t> frames;
  std::vector<platform::HapticImpact> impacts;
};

// A continuous action: asks for its haptic pulse every frame it lasts.
class HoldAction : public engine::Component {
 public:
  explicit HoldAction(FXManager& fx) : m_fx(fx) {}

 protected:
  void Update() override { m_fx.UpdateHapticTimer(platform::HapticImpact::Light); }

 private:
  FXManager& m_fx;
};

// Fixes how much game time one frame adds, so timing does not depend on the machine: at 0.05, one
// second is 20 frames.
harness::HeadlessHarness::Options Frames(double seconds) {
  harness::HeadlessHarness::Options options;
  options.fixedDeltaTime = seconds;
  return options;
}

// The effects director in a scene of its own, with tweens, the pointer and,
// for pictures, the real software renderer and the shipped art.
class FXRig {
 public:
  explicit FXRig(double frameSeconds = 1.0 / 60.0, bool withPictures = false)
      : harness(Frames(frameSeconds)) {
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(pointer, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    if (withPictures) {
      rendering = engine::RenderSystem::CreateFor(harness.App());
      harness.App().AddSystem(*rendering, 1000);
      engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
      cacheDir = std::filesystem::temp_directory_path() / "casefile-fx-cache";
      assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, cacheDir);
      assets->SetRenderer(&rendering->Renderer());
      // Scales artwork from a 1920-high design to the real screen: a 960-high screen would give
      // 0.5.
      assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
    }
    // The builder runs when the scene is loaded below; camera, resizer, fx and button are null
    // before that.
    harness.Scenes().RegisterScene("FX", [this](engine::Scene& scene) {
      engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
      cameraObject.SetTag("MainCamera");
      cameraObject.GetTransform().SetPosition({0, 0, -10});
      camera = &cameraObject.AddComponent<engine::Camera>();
      resizer = &cameraObject.AddComponent<Camera2DResizer>();
      resizer->targetAspectRatio = {9, 16};
      // Without pictures assets is null, so the director is made with no asset manager. It gets
      // the address of settings, which lets a test change a setting after the rig is built.
      fx = &FXManager::Create(scene, assets.get(), &settings);
      fx->SetCamera(camera, resizer);
      fx->SetHaptics(&haptics);
      // A screen's button under the fade.
      engine::GameObject& screen = scene.CreateObject("Screen");
      screen.AddComponent<engine::ui::RectTransform>();
      screen.AddComponent<engine::ui::Canvas>();
      button = &Vantor::UI::ViewBuilder::AddButton(screen.GetTransform(), "Play", "Play", {0, 0}, {600, 300},
                                                   engine::Color::White(), engine::Color::Black());
      clicks = button->OnClick().Subscribe([this] { ++clicked; });
    });
    harness.Scenes().LoadScene("FX");
    harness.RunFrames(1);
  }

  // Takes the scene down first, while the input, pointer, tween and render systems still exist,
  // and then removes the systems. The default font is set through a static call and would carry
  // over into the next rig, so it is cleared here.
  ~FXRig() {
    harness.Scenes().UnloadAll();
    if (rendering) {
      harness.App().RemoveSystem(*rendering);
      engine::ui::Text::SetDefaultFont(nullptr);
    }
    harness.App().RemoveSystem(pointer);
    harness.App().RemoveSystem(input);
  }

  // Frames until `done` holds, at most `seconds`; the seconds it took.
  double RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame: if it already holds, no frame runs and the result
    // is 0. Running out of time is not reported, so a caller that depends on the condition has to
    // check it afterwards.
    const double start = engine::Time::GameTime();
    while (!done() && engine::Time::GameTime() - start < seconds) harness.RunFrames(1);
    return engine::Time::GameTime() - start;
  }

  void TapButton() {
    auto* rect = button->GetGameObject().GetComponent<engine::ui::RectTransform>();
    // Aims at the middle of the button: a rect from x -300 with width 600 gives 0. The point is in
    // canvas units and has to be converted before the tap.
    const engine::Rect r = rect->CanvasRect();
    harness.Tap(rect->GetCanvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
  }

  // Declared first so that it is destroyed last: the tween manager and the renderer are built on
  // its application.
  harness::HeadlessHarness harness;
  engine::Input input;
  engine::ui::EventSystem pointer;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::filesystem::path cacheDir;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::GameSettings settings;
  RecordingHaptics haptics;
  engine::Camera* camera = nullptr;
  Camera2DResizer* resizer = nullptr;
  FXManager* fx = nullptr;
  Vantor::UI::ViewButton* button = nullptr;
  Vantor::Utils::Event<>::Subscription clicks;
  int clicked = 0;
};

TEST(FXManagerTest, FadeToBlackRunsEachCallbackOnceInOrderAfterItsDelay) {
  FXRig rig;
  std::vector<std::string> ran;
  rig.fx->onFadeInFinished.push_back([&] { ran.push_back("panel"); });
  rig.fx->onFadeInFinished.push_back([&] { ran.push_back("case"); });
  rig.fx->FadeIn(0.5f);
  EXPECT_TRUE(FXManager::IsFading());

  rig.harness.RunSeconds(0.5);
  // The delay has passed in full but the darkening has not begun, so alpha is still exactly 0.
  EXPECT_EQ(rig.fx->FadeAlpha(), 0.0f);
  const double toBlack = rig.RunUntil([&] { return !ran.empty(); }, 2.0);
  // The 0.5 on both sides cancels out, so this compares the time since the delay with
  // kFadeSeconds, allowing two frames, about 0.033 s.
  EXPECT_NEAR(0.5 + toBlack, 0.5 + FXManager::kFadeSeconds, 2.0 / 60.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"panel", "case"}));
  EXPECT_TRUE(rig.fx->IsBlack());
  EXPECT_FLOAT_EQ(rig.fx->FadeAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(rig.resizer->GetOrtographicSize(), FXManager::kDefaultViewSize);

  rig.fx->FadeOut();
  EXPECT_TRUE(FXManager::IsFading());
  const double back = rig.RunUntil([] { return !FXManager::IsFading(); }, 2.0);
  EXPECT_NEAR(back, FXManager::kFadeSeconds, 2.0 / 60.0);
  EXPECT_EQ(rig.fx->FadeAlpha(), 0.0f);

  // A second fade with nothing queued: the size stays 2 only if the callbacks were dropped after
  // their first run.
  rig.fx->FadeIn(0.0f);
  rig.harness.RunSeconds(1.0);
  EXPECT_EQ(ran.size(), 2u);
}

TEST(FXManagerTest, TapsAreCaughtFromTheFadeCallUntilTheSceneIsBack) {
  FXRig rig;
  rig.TapButton();
  ASSERT_EQ(rig.clicked, 1);
  rig.fx->FadeIn(0.5f);
  // This tap falls in the 0.5 s delay, before any darkening, and the next one just after it;
  // neither may reach the button, so the count stays 1.
  rig.TapButton();
  rig.harness.RunSeconds(0.6);
  rig.TapButton();
  EXPECT_EQ(rig.clicked, 1);

  rig.RunUntil([&] { return rig.fx->IsBlack(); }, 2.0);
  rig.fx->FadeOut();
  rig.RunUntil([] { return !FXManager::IsFading(); }, 2.0);
  rig.TapButton();
  EXPECT_EQ(rig.clicked, 2);
}

TEST(FXManagerTest, ContinuousHapticsPulseOncePerInterval) {
  struct Case {
    double frameSeconds;
    float interval;
    std::vector<std::uint64_t> pulseFrames;  // counted from the first held frame, which is 1
  };
  // The pulse frames are multiples of the interval divided by the frame time: 0.2 / 0.05 = 4 gives
  // 4, 8, 12; 0.2 s at 60 frames per second gives 12; 0.1 / 0.05 = 2 gives every second frame.
  for (const Case& c :
       {Case{0.05, 0.2f, {4, 8, 12}}, Case{1.0 / 60.0, 0.2f, {12}}, Case{0.05, 0.1f, {2, 4, 6, 8, 10, 12}}}) {
    FXRig rig(c.frameSeconds);
    rig.settings.hapticTimer = c.interval;
    rig.fx->GetGameObject().AddComponent<HoldAction>(*rig.fx);
    // The rig has already run a frame, so frames are counted relative to this number; the first
    // update of HoldAction is then frame 1.
    const std::uint64_t before = engine::Time::FrameCount();
    rig.harness.RunFrames(12);
    std::vector<std::uint64_t> frames;
    for (std::uint64_t frame : rig.haptics.frames) frames.push_back(frame - before);
    EXPECT_EQ(frames, c.pulseFrames) << "frames of " << c.frameSeconds << " s, interval " << c.interval;
  }
}

TEST(FXManagerTest, EachCelebrationPlaysOverBlackThenFadesBackByItself) {
  struct Case {
    const char* name;
    std::function<void(FXManager&)> start;
    std::function<engine::Animator&(FXManager&)> animator;
  };
  // Each row pairs the call that starts a celebration with the animator it has to drive. The
  // lambdas spell out a reference return, because a plain auto would deduce a value and copy the
  // animator.
  const std::vector<Case> cases = {{"clue", [](FXManager& fx) { fx.ClueFound(); },
                                    [](FXManager & fx) -> auto& {return fx.ClueFoundAnimator();
}
}  // namespace
, {"weapon", [](FXManager& fx) { fx.WeaponFound(); },
   [](FXManager& fx) -> auto& {return fx.WeaponFoundAnimator();
}  // namespace fxtest
}
, {"evidence", [](FXManager& fx) { fx.EvidenceFound(); },
   [](FXManager& fx) -> auto& {return fx.EvidenceFoundAnimator();
}
}
, {"suspect", [](FXManager& fx) { fx.ConvertToSuspect({}, {}); },
   [](FXManager& fx) -> auto& {return fx.ConvertToSuspectAnimator();
}
}
,
}
;
for (const Case& c : cases) {
  FXRig rig(0.05);
  rig.fx->onFadeInFinished.push_back([&] { c.start(*rig.fx); });
  rig.fx->FadeIn(0.0f);
  rig.RunUntil([&] { return rig.fx->IsBlack(); }, 2.0);
  // These two frames, 0.1 s, let the animator enter Show. They also use up part of the overlay
  // time before the measurement starts, which the 0.15 s tolerance below absorbs.
  rig.harness.RunFrames(2);
  EXPECT_TRUE(c.animator(*rig.fx).IsInState("Show")) << c.name;
  const double shown = rig.RunUntil([] { return !FXManager::IsFading(); }, 5.0);
  EXPECT_FALSE(FXManager::IsFading()) << c.name;
  EXPECT_NEAR(shown, FXManager::kOverlaySeconds + FXManager::kFadeSeconds, 0.15) << c.name;
  EXPECT_TRUE(c.animator(*rig.fx).IsInState("Hidden")) << c.name;
  EXPECT_EQ(rig.fx->FadeAlpha(), 0.0f) << c.name;
}
}

TEST(FXManagerTest, CameraGoesToItsPlaceAtDepthMinusThreeAtOnceOrOverASecond) {
  FXRig rig;
  rig.fx->SetCameraPos({2, -1}, false);
  EXPECT_EQ(rig.camera->GetTransform().Position(), engine::Vec3(2, -1, -3));

  rig.fx->SetCameraPos({4, 1}, true);
  rig.harness.RunSeconds(0.5);
  const engine::Vec3 midway = rig.camera->GetTransform().Position();
  // The limits only require the camera to be well between 2 and 4 at half time, which leaves the
  // easing curve open.
  EXPECT_GT(midway.x, 2.2f);
  EXPECT_LT(midway.x, 3.8f);
  // 0.5 + 0.55 = 1.05 s, just past the one-second move, so the end position can be compared
  // exactly.
  rig.harness.RunSeconds(0.55);
  EXPECT_EQ(rig.camera->GetTransform().Position(), engine::Vec3(4, 1, -3));
}

TEST(FXManagerTest, CoinBurstsFollowTheRewardKind) {
  FXRig rig;
  rig.fx->PlayMoney(false);
  ASSERT_EQ(rig.fx->MoneyParticles().bursts.size(), 1u);
  rig.harness.RunSeconds(0.45);
  EXPECT_EQ(rig.fx->MoneyParticles().ParticleCount(), 80u);

  rig.fx->PlayMoney(true);
  // The larger reward has a second burst, 20 coins at 0.25 s. ASSERT stops the test before
  // bursts[1] is read if that burst is absent.
  ASSERT_EQ(rig.fx->MoneyParticles().bursts.size(), 2u);
  EXPECT_FLOAT_EQ(rig.fx->MoneyParticles().bursts[1].time, 0.25f);
  EXPECT_EQ(rig.fx->MoneyParticles().bursts[1].count, 20);
}

TEST(FXManagerTest, UnlockSparksGoAwayByThemselves) {
  FXRig rig;
  rig.fx->SpawnUnlockSparkFx({1, 2, 0});
  rig.harness.RunFrames(2);
  engine::GameObject* sparks = engine::GameObject::Find("UnlockSparkFx");
  ASSERT_NE(sparks, nullptr);
  EXPECT_GT(sparks->GetComponent<engine::ParticleSystem>()->ParticleCount(), 0u);
  // The object is destroyed during this run, which leaves sparks dangling; that is why the next
  // check looks it up by name again.
  rig.harness.RunSeconds(FXManager::kSparkSeconds + 0.1);
  EXPECT_EQ(engine::GameObject::Find("UnlockSparkFx"), nullptr);
}

TEST(FXManagerTest, ASecondDirectorRemovesItself) {
  FXRig rig;
  FXManager& second = FXManager::Create(rig.harness.Scenes().ActiveScene(), nullptr, nullptr);
  EXPECT_EQ(FXManager::Instance(), rig.fx);
  EXPECT_TRUE(second.GetGameObject().IsDestroying());
}

TEST(Camera2DResizerTest, FitsTheViewToTheScreenShape) {
  struct Case {
    engine::IVec2 screen;
    Camera2DResizer::ResizeMode mode;
    float size;
    engine::Rect viewport;
  };
  using Mode = Camera2DResizer::ResizeMode;
  // The target is 16:9, about 1.778. At 1024x768 the aspect is 1.333, which is 0.75 of that. Zoom
  // keeps the visible width by dividing the size by 0.75: 5 becomes 6.667. Crop keeps the size and
  // shortens the viewport to 0.75, centred by (1 - 0.75) / 2 = 0.125. At 2560x1080, aspect 2.370,
  // Zoom gives 5 * 1.778 / 2.370 = 3.75, again the same width.
  const std::vector<Case> cases = {
      {{1024, 768}, Mode::Zoom, 5.0f / 0.75f, {0, 0, 1, 1}},
      {{1024, 768}, Mode::Crop, 5.0f, {0, 0.125f, 1, 0.75f}},
      {{1024, 768}, Mode::None, 5.0f, {0, 0, 1, 1}},
      {{1920, 1080}, Mode::Zoom, 5.0f, {0, 0, 1, 1}},
      {{1920, 1080}, Mode::Crop, 5.0f, {0, 0, 1, 1}},
      {{2560, 1080}, Mode::Zoom, 5.0f * (16.0f / 9.0f) / (2560.0f / 1080.0f), {0, 0, 1, 1}},
  };
  FXRig rig;
  for (const Case& c : cases) {
    rig.resizer->targetAspectRatio = {16, 9};
    rig.resizer->targetOrthographicSize = 5;
    // Both modes are set alike, so a row need not say whether its screen is narrower or wider than
    // the target.
    rig.resizer->narrowResizeMode = c.mode;
    rig.resizer->largestResizeMode = c.mode;
    rig.resizer->FitTo(c.screen);
    EXPECT_NEAR(rig.camera->orthographicSize, c.size, 1e-3f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(rig.camera->viewport.y, c.viewport.y, 1e-5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(rig.camera->viewport.height, c.viewport.height, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
  // A minimised window: the camera stays as it was.
  rig.camera->orthographicSize = 3;
  rig.resizer->FitTo({800, 0});
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 3);
}

// Pictures of the fade midway and of each celebration at its height, at the
// size of a small phone. They land in CASEFILE_FX_SHOTS when set.
TEST(FXManagerTest, CelebrationsDrawTheirPictureOverTheBlackScreen) {
  FXRig rig(0.05, true);
  const char* wanted = std::getenv("CASEFILE_FX_SHOTS");
  const std::filesystem::path shots = wanted != nullptr
                                          ? std::filesystem::path(wanted)
                                          : std::filesystem::temp_directory_path() / "casefile-fx-shots";
  std::filesystem::create_directories(shots);
  // Renders first, so that the file and the returned pixels both show the state at the time of the
  // call.
  auto save = [&](const std::string& name) {
    rig.rendering->RenderFrame();
    EXPECT_TRUE(rig.rendering->Renderer().SavePng((shots / (name + ".png")).string()));
    return rig.rendering->Renderer().ReadPixels();
  };

  rig.fx->FadeIn(0.0f);
  rig.harness.RunSeconds(FXManager::kFadeSeconds / 2);
  save("fade_midway");
  rig.RunUntil([&] { return rig.fx->IsBlack(); }, 2.0);

  const engine::Sprite suspect = rig.assets->LoadSprite("sprites/suspects/suspect_02.svg");
  const engine::Sprite clue = rig.assets->LoadSprite("sprites/prints/fingerprint_whorl.svg");
  const std::vector<std::pair<std::string, std::function<void()>>> overlays = {
      {"clue_found", [&] { rig.fx->ClueFound(); }},
      {"weapon_found", [&] { rig.fx->WeaponFound(); }},
      {"evidence_found", [&] { rig.fx->EvidenceFound(); }},
      {"convert_to_suspect", [&] { rig.fx->ConvertToSuspect(suspect, clue); }},
  };
  for (const auto& [name, start] : overlays) {
    start();
    rig.harness.RunSeconds(0.8);
    const engine::Image frame = save(name);
    // The picture is lit around its middle; the corners stay black.
    float lit = 0.0f;
    const int cx = frame.Width() / 2;
    const int cy = frame.Height() * 2 / 5;
    // Samples an 11 by 11 grid, every 8 pixels from -40 to 40 around a point two fifths down the
    // screen, hence the division by 121 below.
    for (int y = cy - 40; y <= cy + 40; y += 8) {
      for (int x = cx - 40; x <= cx + 40; x += 8) lit += frame.PixelAt(x, y).g;
    }
    EXPECT_GT(lit / 121.0f, 0.4f) << name;
    EXPECT_LT(frame.PixelAt(4, 4).r, 0.05f) << name;
    rig.RunUntil([] { return !FXManager::IsFading(); }, 5.0);
    // The celebration has faded back to the scene by itself, so the screen has to be made black
    // again for the next row.
    rig.fx->FadeIn(0.0f);
    rig.RunUntil([&] { return rig.fx->IsBlack(); }, 2.0);
  }
}

}  // namespace
}  // namespace fxtest
