/*
 * Draws the win popup, the currency bar and the consent popup with the software renderer and saves
 * a picture of each stage. SetUp builds a whole game around a headless harness: fonts, texts,
 * renderer, assets and services first, then the scene with the ApplicationManager, then the main
 * scene. The test moves time to a chosen moment and calls Shot, which saves under a prefix made of
 * language and window size. The only check on the pictures is that the last one was written; how
 * they look is left to a person.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "cases/WinPopup.h"
#include "content/GameContent.h"
#include "data/GameDatas.h"
#include "engine/assets/AssetManager.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshots.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "harness/HeadlessHarness.h"
#include "input/GamePause.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "ui/ConsentPopup.h"
#include "ui/GameFonts.h"
#include "ui/MainSceneUIManager.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::CaseType;
using Vantor::Scene::MainScene::UI::WinPopup;

// One run of the gallery. The language picks the texts, the number format and the system language;
// the window height also sets the scale at which pictures are rasterised.
struct Look {
  engine::IVec2 window;
  const char* lang;
};

// The win popup (coming in, then with its buttons), the currency bar
// counting and the consent popup, drawn with the shipped art by the software
// renderer, in English and French at the smallest and the reference window.
// Saved in win-gallery/ of the folder the tests run in, to be looked at.
class WinScreensGalleryTest : public ::testing::TestWithParam<Look> {
 protected:
  // At 0.05 s a frame, the 0.8 s wait for the currency bar is 16 drawn frames; at 60 frames a
  // second it would be 48.
  static harness::HeadlessHarness::Options Options(engine::IVec2 window) {
    harness::HeadlessHarness::Options options;
    options.windowSize = window;
    options.fixedDeltaTime = 0.05;  // few frames: every one is drawn
    return options;
  }

  void SetUp() override {
    const Look look = GetParam();
    // Gives "en-540x960", for example. It names both the temporary folder and the pictures, so
    // runs with another look do not overwrite them.
    prefix =
        std::string(look.lang) + "-" + std::to_string(look.window.x) + "x" + std::to_string(look.window.y);
    folder = std::filesystem::temp_directory_path() / ("casefile-win-gallery-" + prefix);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    harness = std::make_unique<harness::HeadlessHarness>(Options(look.window));
    tweens = std::make_unique<engine::TweenManager>(&harness->App());
    // Fonts are set before a scene is loaded, so that the texts built with it find them.
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", look.lang,
                                                   engine::NumberCulture::ForLanguage(look.lang));
    rendering = engine::RenderSystem::CreateFor(harness->App());
    harness->App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    // The art is measured against a window 1920 high: a height of 960 gives 0.5, and 1920 gives 1.
    assets->SetRasterScale(static_cast<float>(look.window.y) / 1920.0f);
    shots = std::filesystem::current_path() / "win-gallery";
    std::filesystem::create_directories(shots);
    engine::Screenshots::SetDirectory(shots);

    content =
        Vantor::GameContent::Load(CASEFILE_ASSETS_DIR, Vantor::ContentKinds(Vantor::AllMinigameKinds()));
    content.config.application.enableAds = false;
    // The services point at members of this fixture, which outlive the scenes that use them.
    services.content = &content;
    services.preferences = &preferences;
    services.clock = &harness->Clock();
    services.dataFolder = folder;
    services.systemLanguage = look.lang;
    harness->Scenes().RegisterScene("InitScene", [this](engine::Scene& scene) {
      scene.CreateObject("ApplicationManager").AddComponent<ApplicationManager>(services);
    });
    harness->Scenes().RegisterScene("MainScene", [this](engine::Scene& scene) {
      Vantor::GameScenes::BuildMainScene(scene, assets.get());
    });
    // The ApplicationManager has to be there before the main scene, so its scene is loaded first
    // and given two frames.
    harness->Scenes().LoadScene("InitScene");
    harness->RunFrames(2);
    harness->Scenes().LoadSceneAsync("MainScene");
    harness->RunSeconds(0.5);
  }

  void TearDown() override {
    engine::Screenshots::SetDirectory({});
    // Scenes are unloaded while assets and rendering still exist, since the main scene was built
    // with a pointer to assets.
    harness->Scenes().UnloadAll();
    harness->App().RemoveSystem(*rendering);
    // The pause, the fonts and the screenshot folder are shared by the whole process, so they are
    // put back for the tests that follow.
    Vantor::GamePause::Reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
    texts.reset();
    harness.reset();
    std::filesystem::remove_all(folder);
  }

  // Request only asks for a picture; the frame run after it produces the picture. Each shot
  // therefore also moves the game on by 0.05 s.
  void Shot(const std::string& name) {
    engine::Screenshots::Request(prefix + "-" + name);
    harness->RunFrames(1);
  }

  std::string prefix;
  std::filesystem::path folder;
  std::filesystem::path shots;
  std::unique_ptr<harness::HeadlessHarness> harness;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  fakes::InMemoryPreferenceStore preferences;
  Vantor::GameContent content;
  Vantor::ApplicationServices services;
};

TEST_P(WinScreensGalleryTest, WinPopupCurrencyBarAndConsentPopup) {
  auto* manager = dynamic_cast<Vantor::MainSceneManager*>(ApplicationManager::currentSceneManager());
  ASSERT_NE(manager, nullptr);
  // Fixed balances keep the numbers in the pictures the same from run to run.
  ApplicationManager::datas().SetCoins(12340);
  ApplicationManager::datas().SetHardCurrencies(25);
  ApplicationManager::datas().SetDiamonds(6);
  ApplicationManager::datas().SetXp(4);
  WinPopup& popup = manager->UI()->OpenPopup<WinPopup>();
  popup.Init(0, CaseType::FamousCase);
  harness->RunSeconds(WinPopup::kShowDelay + 0.6);
  Shot("win-mid-show");
  // The 0.6 s already spent after kShowDelay is left over as slack, so both buttons are in by the
  // time of the shot.
  harness->RunSeconds(WinPopup::kButtonsEventTime + WinPopup::kPlainButtonDelay);
  Shot("win-buttons");
  ApplicationManager::AddCoins(popup.GoldToEarn(), true);
  harness->RunSeconds(0.8);
  Shot("currency-counting");
  ASSERT_NE(Vantor::UI::ConsentPopup::Create(assets.get()), nullptr);
  harness->RunFrames(1);
  Shot("consent");
  bool saved = false;
  // Matching the end of the name leaves room for anything the screenshot writer puts in front of
  // the prefix.
  for (const auto& entry : std::filesystem::directory_iterator(shots))
    saved = saved || entry.path().filename().string().ends_with(prefix + "-consent.png");
  EXPECT_TRUE(saved);
}

// Gives "en540" or "fr1080". The prefix would not do here, because GoogleTest allows no dashes in
// parameter names.
std::string LookName(const ::testing::TestParamInfo<Look>& info) {
  return std::string(info.param.lang) + std::to_string(info.param.window.x);
}

INSTANTIATE_TEST_SUITE_P(Phone, WinScreensGalleryTest,
                         ::testing::Values(Look{{540, 960}, "en"}, Look{{540, 960}, "fr"}), LookName);
// The reference window takes seconds a frame in software: run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='DISABLED_Reference*'.
INSTANTIATE_TEST_SUITE_P(DISABLED_Reference, WinScreensGalleryTest,
                         ::testing::Values(Look{{1080, 1920}, "en"}, Look{{1080, 1920}, "fr"}), LookName);

}  // namespace
