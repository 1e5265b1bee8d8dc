/*
 * Opens the main scene inside a test harness so that tests can read its panel, tap its buttons and
 * save pictures of it. SetUp adds the event, input and render systems and sets the clock to noon;
 * OpenMainScreen then starts the root, fills the player record, loads the scene and finds the
 * panel. Until that call `ui` and `panel` are null, so the helpers that use them come after it.
 * Opening a case or the station is recorded in `opened` and `stationOpened` instead of being
 * carried out.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/CaseType.h"
#include "engine/assets/AssetManager.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "menus/MainPanel.h"
#include "menus/OfferCard.h"
#include "ui/GameFonts.h"

namespace menustest {

using Vantor::ApplicationManager;
using Vantor::Scene::MainScene::UI::MainPanel;
using Vantor::Scene::MainScene::UI::OfferCard;

// The main scene as the game builds it (backdrop, panel manager, main screen,
// currency bar, effects) over the real root, drawn by the software renderer.
// `Prepare` sets the player record before the scene opens; the daily gift is
// taken unless a test wants it.
class MainScreenRig : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    harness.App().AddSystem(events, -100);
    harness.App().AddSystem(input, -10);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "raster");
    assets->SetRenderer(&rendering->Renderer());
    // At a screen height of 960 the scale is 960 / 1920 = 0.5, so art is rasterised at half size.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
    harness.Clock().SetUtcSeconds(kNoon);
  }

  // The systems are members of this fixture and were added by reference, so they leave the
  // application before they are destroyed. The fonts are static and would otherwise carry over
  // into the next test.
  void TearDown() override {
    RootRig::TearDown();
    harness.App().RemoveSystem(*rendering);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    localization.reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  void UseLanguage(const std::string& language) {
    localization = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", language,
                                                          engine::NumberCulture::ForLanguage(language));
  }

  // Starts the root, lets `prepare` set the record, then opens the main scene.
  template <typename Prepare>
  void OpenMainScreen(Prepare prepare, bool giftTaken = true) {
    // The gift time is written before `prepare` runs, so `prepare` can still overwrite it. kNoon
    // is also the clock's time, so today's gift counts as taken.
    StartRoot();
    if (giftTaken) ApplicationManager::datas().SetLastVIPDailyGiftTime(kNoon);
    prepare(ApplicationManager::datas());
    harness.Scenes().RegisterScene("MainScene", [this](engine::Scene& scene) {
      Vantor::GameScenes::BuildMainScene(scene, assets.get());
    });
    harness.Scenes().LoadSceneAsync("MainScene");
    Frames(3);
    auto* manager = dynamic_cast<Vantor::MainSceneManager*>(ApplicationManager::currentSceneManager());
    // ASSERT_NE needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    ASSERT_NE(manager, nullptr);
    ui = manager->UI();
    panel = &ui->GetPanel<MainPanel>();
    panel->SeedRandom(11);
    panel->openCaseScreen = [this](int index, Vantor::CaseType type) { opened.emplace_back(index, type); };
    panel->SetBottomButtonTarget(MainPanel::StationButton, [this] { ++stationOpened; });
    Seconds(1.0);
  }
  void OpenMainScreen() {
    OpenMainScreen([](Vantor::GameDatas&) {});
  }

  // Leaves the main screen for another and comes back, as the station does.
  void ReopenMainScreen() {
    panel->Hide();
    Frames(1);
    panel->Show();
    Seconds(1.0);
  }

  OfferCard& Card(int k) const { return panel->Card(k); }

  // A real tap at the middle of a button, through the pointer.
  void Tap(const Vantor::UI::PushButton& button) {
    // The button's transform is taken as a RectTransform without a check. A rect at x 100 with
    // width 200 is tapped at canvas x 200, converted to window pixels.
    const auto& rect = static_cast<const engine::ui::RectTransform&>(button.GetTransform());
    const engine::Rect r = rect.CanvasRect();
    const engine::Vec2 at = rect.GetCanvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    harness.Tap(at);
  }

  bool SavePng(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "main-screen";
    std::filesystem::create_directories(dir);
    return rendering->Renderer().SavePng((dir / name).string());
  }

  // 2026-03-10 12:00 UTC.
  static constexpr std::int64_t kNoon = 1'773'144'000;

  engine::ui::EventSystem events;
  engine::Input input;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  // Declared after `rendering`, so it is destroyed first, while the renderer it was given still
  // exists.
  std::unique_ptr<engine::AssetManager> assets;
  std::unique_ptr<engine::Localization> localization;
  Vantor::UI::AUIManager* ui = nullptr;
  MainPanel* panel = nullptr;
  std::vector<std::pair<int, Vantor::CaseType>> opened;
  int stationOpened = 0;
};

}  // namespace menustest
