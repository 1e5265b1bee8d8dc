/*
 * Assembles the game's two scenes from code. Register stores one builder per scene name; the first
 * builder puts the root and the opening in place, the second creates the backdrop, one UI manager,
 * the screens registered with it and the managers that use them. Code here reaches a screen by its
 * type through that UI manager, so a panel must be registered before a later step asks for it with
 * GetPanel. The button and panel callbacks hold the UI manager by reference and depend on it
 * staying alive.
 */
#include "app/GameScenes.h"

#include <string>

#include "app/InitSceneManager.h"
#include "app/MainBackdrop.h"
#include "app/MainSceneManager.h"
#include "app/OpeningScreen.h"
#include "app/OpeningSequence.h"
#include "app/RootHapticsRelay.h"
#include "app/autoplay/AutoPlayer.h"
#include "cases/Camera2DResizer.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/LosePopup.h"
#include "cases/LoseRVPopup.h"
#include "cases/WinPopup.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "menus/DailyVipPopup.h"
#include "menus/FamousPanel.h"
#include "menus/MainPanel.h"
#include "menus/RatingPopup.h"
#include "menus/MissionPanel.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/snapface/SnapfaceMinigamePanel.h"
#include "minigames/collect/CollectMinigamePanel.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"
#include "minigames/line_up/LineUpMinigamePanel.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/draw_body/DrawMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/witness/WitnessMinigamePanel.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/photo/PhotoMinigamePanel.h"
#include "root/ApplicationManager.h"
#include "station/GemPopUp.h"
#include "station/OfflineEarning.h"
#include "station/OfflineEarningNotificationPopup.h"
#include "station/OfflineEarningPopup.h"
#include "station/PoliceStationManager.h"
#include "station/PoliceStationPanel.h"
#include "station/PoliceStationScene.h"
#include "ui/LoadingScreen.h"
#include "ui/MainSceneUIManager.h"
#include "ui/MoneyTopCanvas.h"
#include "ui/UISounds.h"

namespace Vantor {

namespace {

// Above the office picture, below every screen.
constexpr int kTouchSurfaceSortOrder = -500;

}  // namespace

// The order of the steps is fixed: the splash duration is read from the root's config, so
// ApplicationManager has to exist by then.
void GameScenes::BuildInitScene(engine::Scene& scene, ApplicationServices& services,
                                engine::AssetManager* assets) {
  // The root comes first: the scene manager looks for it when created.
  scene.CreateObject("ApplicationManager").AddComponent<ApplicationManager>(services);
  // Hidden until something asks for it; it then outlives the scene change.
  UI::LoadingScreen::Create(
      scene, assets, static_cast<float>(ApplicationManager::config().application.splashScreenDuration));
  OpeningScreen& screen = OpeningScreen::Create(scene, assets);
  engine::GameObject& managerObject = scene.CreateObject("InitSceneManager");
  auto& manager = managerObject.AddComponent<InitSceneManager>();
  managerObject.AddComponent<OpeningSequence>(manager, screen);
}

// Registering is what makes a screen reachable by its type: MainBackdrop looks GamePanel up this
// way to tell whether a case is on, and the main panel's callback opens it the same way.
void GameScenes::RegisterCaseScreens(Scene::MainScene::UI::MainSceneUIManager& ui,
                                     engine::AssetManager* assets) {
  namespace MainUI = Scene::MainScene::UI;
  ui.RegisterPanel(&MainUI::GamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPopup(&MainUI::LoseRVPopup::Create(ui.PopupsRoot(), assets));
  ui.RegisterPopup(&MainUI::LosePopup::Create(ui.PopupsRoot(), assets));
  ui.RegisterPopup(&MainUI::WinPopup::Create(ui.PopupsRoot(), assets));
}

// Order matters in several places. The backdrop comes first because it brings the main camera that
// the effects are bound to further down. The main panel comes before the station, case book and
// mission steps, which each attach a button to it.
void GameScenes::BuildMainScene(engine::Scene& scene, engine::AssetManager* assets,
                                AutoplaySession* autoplay) {
  MainBackdrop& backdrop = MainBackdrop::Create(scene, assets);
  auto& ui = Scene::MainScene::UI::MainSceneUIManager::Create(scene);
  ui.RegisterTopCanvas(&Scene::MainScene::UI::MoneyTopCanvas::Create(scene, assets));
  RegisterCaseScreens(ui, assets);
  ui.RegisterPopup(&Scene::MainScene::UI::DailyVipPopup::Create(ui.PopupsRoot(), assets));
  ui.RegisterPopup(&Scene::MainScene::UI::RatingPopup::Create(ui.PopupsRoot(), assets));
  // Built after the case screens yet placed beneath them, because BuildMainPanel moves the panel
  // to the first place among its siblings.
  BuildMainPanel(ui, assets);
  // The minigames' panels, one line per kind, drawn over the in-case screen
  // they open on and under the popups.
  ui.RegisterPanel(&Scene::MainScene::UI::ChoiceMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::SnapfaceMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::CollectMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::PhotoMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::FindMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::LieDetectorSuspectMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::LineUpMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::PuzzleMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::WitnessMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::RevealBrushMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::DrawMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::AnalyseDNAMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::ScanMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::ScanSuspectMinigamePanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPanel(&Scene::MainScene::UI::RotateMinigamePanel::Create(ui.PanelsRoot(), assets));
  BuildStation(scene, ui, assets, backdrop.GetGameObject());
  // The case book, behind the main screen's case-book button.
  ui.RegisterPanel(&Scene::MainScene::UI::FamousPanel::Create(ui.PanelsRoot(), assets));
  // GetPanel runs once, now, while the lambda runs when the button is used; it captures `ui` by
  // reference, so the UI manager has to live as long as the main panel can call it.
  ui.GetPanel<Scene::MainScene::UI::MainPanel>().SetBottomButtonTarget(
      Scene::MainScene::UI::MainPanel::CaseBookButton,
      [&ui] { ui.OpenPanel<Scene::MainScene::UI::FamousPanel>(true); });
  // The daily missions and their secret case, behind the missions button.
  ui.RegisterPanel(&Scene::MainScene::UI::MissionPanel::Create(ui.PanelsRoot(), assets));
  ui.GetPanel<Scene::MainScene::UI::MainPanel>().SetBottomButtonTarget(
      Scene::MainScene::UI::MainPanel::MissionButton,
      [&ui] { ui.OpenPanel<Scene::MainScene::UI::MissionPanel>(true); });
  // The manager gets the UI manager after the screens are registered; its Start looks up the
  // rating popup and the main panel there and skips whichever is not found.
  scene.CreateObject("MainSceneManager").AddComponent<MainSceneManager>().SetUIManager(&ui);
  auto& games = scene.CreateObject("GameManager").AddComponent<GameManager>();
  // Built from the same AllMinigameKinds() list that GameMain gives the content loader, so the
  // kinds the loader is told about and the kinds the game can run stay in step. A new kind belongs
  // in that list and also needs its panel registered above.
  games.SetMinigameFactory(MinigameManagerFactory(AllMinigameKinds()));
  games.SetAssets(assets);
  // Every button of the scene clicks through it.
  auto& sounds = scene.CreateObject("UISounds").AddComponent<UI::UISounds>();
  if (assets != nullptr) sounds.SetClickSound(assets->AssetsDir() / "audio" / "click.wav");
  // Null when the scene is built without a root: config() is not asked for then, and FXManager is
  // given no settings.
  const GameSettings* settings =
      ApplicationManager::isInitialized() ? &ApplicationManager::config().game : nullptr;
  FXManager& fx = FXManager::Create(scene, assets, settings);
  fx.SetHaptics(&fx.GetGameObject().AddComponent<RootHapticsRelay>());
  // This is the camera made by MainBackdrop::Create, tagged MainCamera. Without a main camera both
  // the resizer and the camera link are left out.
  if (engine::Camera* camera = engine::Camera::Main()) {
    // A portrait room that keeps its framing: the fitter only holds the size.
    auto& resizer = camera->GetGameObject().AddComponent<Camera2DResizer>();
    resizer.targetAspectRatio = {9.0f, 16.0f};
    fx.SetCamera(camera, &resizer);
  }
  // The minigames read the finger through one full-screen touch surface, on
  // a canvas under the screens: their buttons take their taps first.
  engine::GameObject& touchCanvas = scene.CreateObject("TouchSurfaceCanvas");
  touchCanvas.AddComponent<engine::ui::RectTransform>();
  // Sort order -500 lies above MainBackdrop::kSortOrder, which is -1000; raising it over the
  // screens' canvases would put the touch surface in front of their buttons.
  touchCanvas.AddComponent<engine::ui::Canvas>().SetSortOrder(kTouchSurfaceSortOrder);
  SlideArea& surface = SlideArea::Create(touchCanvas.GetTransform());
  scene.CreateObject("InputManager").AddComponent<InputManager>().SetSlideAreas(&surface, nullptr);
  // Last, so it sees each frame's screens after they have moved.
  if (autoplay != nullptr) scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>(*autoplay);
}

// Gives the main panel two callbacks, so that it can open a case and switch the currency bar
// through the UI manager. GamePanel and MoneyTopCanvas have to be registered by the time the
// callbacks run, not when they are set.
void GameScenes::BuildMainPanel(Scene::MainScene::UI::MainSceneUIManager& ui, engine::AssetManager* assets) {
  using Scene::MainScene::UI::MainPanel;
  using Scene::MainScene::UI::MoneyTopCanvas;
  MainPanel& panel = MainPanel::Create(ui.PanelsRoot(), assets);
  // Under the in-case screen and the minigames' panels.
  panel.GetTransform().SetAsFirstSibling();
  ui.RegisterPanel(&panel);
  // The in-case screen opens with history before the case starts, so its
  // end-of-step handlers run before the case runner's.
  panel.openCaseScreen = [&ui](int levelIndex, CaseType caseType) {
    ui.OpenPanel<Scene::MainScene::UI::GamePanel>(true, false).Init(levelIndex, caseType);
  };
  panel.showCurrencyBar = [&ui](bool shown) {
    if (shown) {
      ui.ShowTopCanvas<MoneyTopCanvas>();
    } else {
      ui.HideTopCanvas<MoneyTopCanvas>();
    }
  };
}

// Call it after BuildMainPanel, because the last step fetches the main panel to set its station
// button.
void GameScenes::BuildStation(engine::Scene& scene, Scene::MainScene::UI::MainSceneUIManager& ui,
                              engine::AssetManager* assets, engine::GameObject& backdrop) {
  namespace MainUI = Scene::MainScene::UI;
  PoliceStationScene::Create(scene, assets).AddHiddenWhileShown(backdrop);
  ui.RegisterPanel(&MainUI::PoliceStationPanel::Create(ui.PanelsRoot(), assets));
  ui.RegisterPopup(&MainUI::GemPopUp::Create(ui.PopupsRoot(), assets));
  ui.RegisterPopup(&MainUI::OfflineEarningPopup::Create(ui.PopupsRoot(), assets));
  ui.RegisterPopup(&MainUI::OfflineEarningNotificationPopup::Create(ui.PopupsRoot(), assets));
  scene.CreateObject("OfflineEarning").AddComponent<OfflineEarning>();
  // The station button and the special card's get-gems button lead here.
  ui.GetPanel<MainUI::MainPanel>().SetBottomButtonTarget(
      MainUI::MainPanel::StationButton, [&ui] { ui.OpenPanel<MainUI::PoliceStationPanel>(true); });
}

// Only hands over the builders; GameMain then starts the first scene by name. Both places take the
// name from ASceneManager::SceneName, so registration and loading cannot drift apart.
void GameScenes::Register(engine::SceneManager& scenes, ApplicationServices& services,
                          engine::AssetManager* assets, AutoplaySession* autoplay) {
  // `services` is captured by reference and read when the scene is built, so the caller's object
  // must still be there; GameMain keeps it as a local for the whole run.
  scenes.RegisterScene(
      std::string(ASceneManager::SceneName(ASceneManager::Scene::InitScene)),
      [&services, assets](engine::Scene& scene) { BuildInitScene(scene, services, assets); });
  // The main scene is handed no services: its code goes through the static ApplicationManager,
  // which the first scene created. `autoplay` is null in an ordinary run, and then no AutoPlayer
  // is added.
  scenes.RegisterScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::MainScene)),
                       [assets, autoplay](engine::Scene& scene) { BuildMainScene(scene, assets, autoplay); });
}

}  // namespace Vantor
