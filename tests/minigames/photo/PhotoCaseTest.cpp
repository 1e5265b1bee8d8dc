/*
 * Plays shipped cases in the full main scene, from the launch through the photo step to the find
 * step, with touches as the player's means of acting. SetUp starts the root and loads the scene,
 * Launch opens the case behind a fade, and PlayStep runs a kind's strategy until the level's step
 * index changes. Time moves through Seconds, which ticks the touch driver before each frame. A
 * derived fixture turns on drawing, and renders just the frames it saves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "minigames/common/IAutoplayStrategy.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/find/FindKind.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/photo/PhotoKind.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "harness/HarnessTouch.h"
#include "ui/GameFonts.h"
#include "ui/MainSceneUIManager.h"

namespace {

using Vantor::CaseType;
using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::Level;

// A shipped photo case in the main scene as the game builds it: the built-in
// player's strategies, touching through the harness's pointer alone, take the
// photos and pick the weapon, and the case moves on to its next step.
class PhotoCaseTest : public apptest::RootRig {
 protected:
  // Systems, fonts and assets are prepared before the root starts, and both scenes are registered
  // before they are loaded. A failed fatal check here makes the test body be skipped.
  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    // The order numbers are input -10, physics -8 and pointer events -5, though the calls come in
    // a different order.
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(pointerEvents, -5);
    harness.App().AddSystem(physics, -8);
    // The virtual call reaches the derived fixture's answer because SetUp runs after construction;
    // in a constructor it would not.
    if (Drawn()) {
      engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
      Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
      texts = std::make_unique<engine::Localization>(std::filesystem::path(CASEFILE_ASSETS_DIR) / "i18n",
                                                     "en", engine::NumberCulture::ForLanguage("en"));
      // The renderer is created but not added to the app, so ordinary frames are not drawn; Save
      // adds it for a single frame.
      rendering = engine::RenderSystem::CreateFor(harness.App());
      assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
      assets->SetRenderer(&rendering->Renderer());
      assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
    }
    RegisterFirstScene();
    // The asset pointer is read when the scene is built, not when it is registered. It stays null
    // in the fixture that does not draw.
    harness.Scenes().RegisterScene("MainScene", [this](engine::Scene& scene) {
      Vantor::GameScenes::BuildMainScene(scene, assets.get());
    });
    StartRoot();
    TakeTodaysGift();
    harness.Scenes().LoadSceneAsync("MainScene");
    Seconds(1.5);
    // The cast also proves that the load has finished: a different current scene manager gives
    // null and stops the test.
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    ASSERT_NE(scene, nullptr);
    ui = scene->UI();
  }
  virtual bool Drawn() const { return false; }

  // The three systems are members of this fixture and were given to the app by reference, so they
  // are taken out before the base tears down and the members are destroyed.
  void TearDown() override {
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
    harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(pointerEvents);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
  }

  // Rounds to whole frames: 1.5 seconds runs 90. The added 0.5 also keeps a request for 1.0 / 60.0
  // at one frame, where truncation could give none.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      touch.Tick();
      harness.RunFrames(1);
    }
  }

  // Returns the position in the shipped list, or -1 when no case has this file, so callers should
  // check before launching.
  int CaseIndex(const std::string& file) const {
    const auto& cases = content.assets.newLevels;
    for (std::size_t i = 0; i < cases.size(); ++i)
      if (cases[i].file == file) return static_cast<int>(i);
    return -1;
  }

  // The case is opened from the callback at the end of the fade-in, so the switch of screens
  // happens behind the fade. The callback is added before the fade starts, and the 1.5 seconds
  // leave time for the 0.5 second fade-in and the start of the fade-out.
  void Launch(int index) {
    FXManager* fx = FXManager::Instance();
    fx->onFadeInFinished.push_back([this, index, fx] {
      ui->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false).Init(index, CaseType::NormalCase);
      // A failed assertion leaves only this callback, and the fade-out below is then not started.
      ASSERT_TRUE(GameManager::Instance()->StartGame(index, CaseType::NormalCase));
      fx->FadeOut();
    });
    fx->FadeIn(0.5f);
    Seconds(1.5);
  }

  // Dereferences the current level, so it may be used only once a launch has succeeded.
  Level& CurrentLevel() const { return *GameManager::Instance()->currentLevel(); }

  // Plays the current step with its kind's strategy until the case leaves it.
  void PlayStep(const Vantor::MinigameKind& kind, int index) {
    const Vantor::MinigameTemplate& step = content.assets.newLevels[0].minigames.front();
    std::unique_ptr<Vantor::IAutoplayStrategy> player = kind.CreateAutoplay()(step);
    // Stops after 1800 frames at the latest. Running out of time is not reported here; the caller
    // sees it in the step index.
    for (int i = 0; i < 60 * 30 && CurrentLevel().currentMinigameIndex() == index; ++i) {
      // The strategy is held back while a fade runs, but the frames go on so that the fade can
      // end.
      if (!FXManager::IsFading())
        player->Play(*CurrentLevel().minigames[static_cast<std::size_t>(index)], touch, false);
      Seconds(1.0 / 60.0);
    }
  }

  // Members are destroyed in reverse order, so the asset manager goes before the renderer it
  // points to.
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  engine::Input input;
  engine::ui::EventSystem pointerEvents;
  engine::Physics2D physics;
  harness::HarnessTouch touch{harness};
  Vantor::Scene::MainScene::UI::MainSceneUIManager* ui = nullptr;
};

// Step 0 must be a photo step and step 1 a find step. The index going from 0 to 1 and then to 2 is
// the proof that each was completed, since PlayStep itself reports nothing.
TEST_F(PhotoCaseTest, TheCornerDinerIsPhotographedAndItsWeaponPickedThroughTouchesAlone) {
  const int index = CaseIndex("cases/classic/corner_diner.json");
  ASSERT_GE(index, 0);
  Launch(index);
  ASSERT_NE(GameManager::Instance()->currentLevel(), nullptr);
  ASSERT_NE(dynamic_cast<Vantor::PhotoMinigameManager*>(CurrentLevel().minigames[0]), nullptr);
  PlayStep(Vantor::PhotoKind(), 0);
  ASSERT_EQ(CurrentLevel().currentMinigameIndex(), 1) << "every piece photographed, the case moves on";
  // The next step begins under a fade, so the test waits up to 600 frames for it to clear.
  for (int i = 0; i < 600 && FXManager::IsFading(); ++i) Seconds(1.0 / 60.0);
  ASSERT_NE(dynamic_cast<Vantor::FindMinigameManager*>(CurrentLevel().minigames[1]), nullptr);
  PlayStep(Vantor::FindKind(), 1);
  EXPECT_EQ(CurrentLevel().currentMinigameIndex(), 2) << "the right weapon picked, on to the choice";
}

// The same case drawn: the crime scene shows in the in-case screen, not the office.
class PhotoCaseScreenTest : public PhotoCaseTest {
 protected:
  bool Drawn() const override { return true; }
  // Drawn only for the picture: the software renderer is slow in a debug build.
  void Save(const std::string& name) {
    // The renderer is in the app for exactly one frame, then taken out again, and the picture of
    // that frame is written to the working directory.
    harness.App().AddSystem(*rendering, 1000);
    Seconds(1.0 / 60.0);
    harness.App().RemoveSystem(*rendering);
    ASSERT_TRUE(rendering->Renderer().SavePng((std::filesystem::current_path() / (name + ".png")).string()));
  }
};

// Saves one picture in the photo step and one after it has been played. The extra second before
// each gives the screen time to settle after the fade.
TEST_F(PhotoCaseScreenTest, TheCrimeSceneShowsInTheCase) {
  Launch(CaseIndex("cases/classic/garage_getaway.json"));
  Seconds(1.0);
  Save("photo-in-case");
  PlayStep(Vantor::PhotoKind(), 0);
  for (int i = 0; i < 600 && FXManager::IsFading(); ++i) Seconds(1.0 / 60.0);
  Seconds(1.0);
  Save("find-in-case");
}

}  // namespace
