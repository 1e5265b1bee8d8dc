#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "cases/LosePopup.h"
#include "cases/LoseRVPopup.h"
#include "cases/WinPopup.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetManager.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/TestMinigameKinds.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "ui/GameFonts.h"
#include "ui/PushButton.h"
#include "ui/ViewBuilder.h"

namespace apptest {

// Stands in for the main screen the player launches cases from.
class OfficeStandIn : public Vantor::UI::AUIPanel {};

namespace {

using Vantor::CaseTemplate;
using Vantor::CaseType;
using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::Level;
using Vantor::MinigameTemplate;
using Vantor::ScriptedMinigameManager;
using Vantor::Scene::MainScene::UI::GamePanel;
using Vantor::Scene::MainScene::UI::LosePopup;
using Vantor::Scene::MainScene::UI::LoseRVPopup;
using Vantor::Scene::MainScene::UI::MainSceneUIManager;

// Builds a case of equal steps placed 12 units apart on x, so three steps would stand at 0, 12 and
// 24. The title goes into caseType, which is what the name key and the CaseName of the events are
// checked against. Another kindName than the default gives steps the test factory may have no
// manager for.
CaseTemplate ScriptedCase(const std::string& title, int steps, const std::string& kindName = "Scripted") {
  CaseTemplate caseTemplate;
  caseTemplate.caseType = title;
  caseTemplate.characterName = "Vic Marlow";
  caseTemplate.characterSprite = "sprites/suspects/portrait_01.svg";
  for (int i = 0; i < steps; ++i) {
    MinigameTemplate step;
    step.kind = Vantor::ScriptedSettings::kType;
    step.kindName = kindName;
    step.position = {12.0f * static_cast<float>(i), 0.0f, 0.0f};
    auto settings = std::make_shared<Vantor::ScriptedSettings>();
    settings->reportAs = "Choice";  // a type string the daily missions count
    step.settings = std::move(settings);
    caseTemplate.minigames.push_back(std::move(step));
  }
  return caseTemplate;
}

// The main scene as the game builds it, a stand-in main screen as its root
// panel, the test build's kinds, and cases of scripted steps in the classic list.
class CaseRunnerTest : public RootRig {
 protected:
  CaseRunnerTest() = default;
  explicit CaseRunnerTest(harness::HeadlessHarness::Options options) : RootRig(options) {}

  // Called while the main scene is built, before the scene's first frame.
  virtual engine::AssetManager* SceneAssets() { return nullptr; }
  // Runs once the two cases are in the content and before a scene is registered, so a derived
  // fixture can still change the cases and set up fonts and assets.
  virtual void BeforeScenes() {}

  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    harness.App().AddSystem(pointerEvents);
    // Ads and cases are set after the base set-up, which loads the content afresh, and before
    // StartRoot, which runs on it.
    content.config.application.enableAds = true;
    m_oneStep = AddCase(ScriptedCase("Bank Job's End", 1));
    m_twoSteps = AddCase(ScriptedCase("Harbour Night", 2));
    BeforeScenes();
    RegisterFirstScene();
    harness.Scenes().RegisterScene("MainScene", [this](engine::Scene& scene) {
      Vantor::GameScenes::BuildMainScene(scene, SceneAssets());
    });
    StartRoot();
    // Today's gift already taken: its popup would stand over the case.
    Vantor::ApplicationManager::datas().SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
    harness.Scenes().LoadSceneAsync("MainScene");
    Seconds(1.5);  // the root polls video availability once a second
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    ASSERT_NE(scene, nullptr);
    ui = scene->UI();
    const engine::IVec2 window = harness.App().WindowPixelSize();
    // Tap turns canvas points into screen points through this size, so it must match the window,
    // which the gallery tests make as large as 1080 x 1920.
    ui->GetComponent<engine::ui::Canvas>()->SetScreenSize(
        {static_cast<float>(window.x), static_cast<float>(window.y)});
    ui->RegisterPanel(&Vantor::ScriptedMinigamePanel::Create(ui->PanelsRoot()));
    auto& office = Vantor::UI::ViewBuilder::AddStretched(ui->PanelsRoot(), "Office");
    ui->RegisterPanel(&office.GetGameObject().AddComponent<OfficeStandIn>());
    ui->OpenPanel<OfficeStandIn>();
    // The stand-in is the office the case leaves back to, in place of the main screen.
    ui->SetCurrentPanelAsRoot();
    // Replaced before a case starts, so that the scripted steps find their manager among the test
    // build's kinds.
    GameManager::Instance()->SetMinigameFactory(Vantor::MinigameManagerFactory(Vantor::TestMinigameKinds()));
    fx = FXManager::Instance();
    ASSERT_NE(fx, nullptr);
  }

  // Returns the case's index in newLevels, the number that Launch and StartGame take.
  int AddCase(CaseTemplate caseTemplate) {
    content.assets.newLevels.push_back(std::move(caseTemplate));
    return static_cast<int>(content.assets.newLevels.size()) - 1;
  }

  // What every case-starting screen does: fade, open the in-case screen, start.
  bool Launch(int index) {
    // Captured by reference below, so the fade callback has to run within the time stepped here,
    // before Launch returns.
    bool started = false;
    fx->onFadeInFinished.push_back([this, index, &started] {
      // The in-case screen opens before the game starts, because starting the step opens the
      // minigame's own panel over it.
      ui->OpenPanel<GamePanel>(true, false).Init(index, CaseType::NormalCase);
      started = GameManager::Instance()->StartGame(index, CaseType::NormalCase);
      fx->FadeOut();
    });
    fx->FadeIn(0.5f);
    // Leaves time for the half-second fade in and for the fade out that the callback begins.
    Seconds(1.5);
    // Drops the events of the start itself, so a START counted later belongs to a step after the
    // first.
    events->clear();
    return started;
  }

  GamePanel& Panel() const { return ui->GetPanel<GamePanel>(); }
  ScriptedMinigameManager& Step() const {
    ScriptedMinigameManager* step = ScriptedMinigameManager::Current();
    EXPECT_NE(step, nullptr);
    return *step;
  }
  Level& CurrentLevel() const { return *GameManager::Instance()->currentLevel(); }

  // Presses and releases at the middle of the button as drawn, with a frame after each, so the
  // touch takes the same way through the event system as a player's and respects whether the
  // button can be pressed.
  void Tap(Vantor::UI::ViewButton& button) {
    const auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
    const engine::Rect r = rect.CanvasRect();
    const auto* canvas = ui->GetComponent<engine::ui::Canvas>();
    const engine::Vec2 at = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    harness.PointerDown(at);
    Frames(1);
    harness.PointerUp(at);
    Frames(1);
  }

  std::vector<SentEvent> MinigameEvents(const std::string& phase) const {
    std::vector<SentEvent> found;
    for (const auto& e : EventsNamed(Level::kMinigameEvent)) {
      if (e.Text("Phase") == phase) found.push_back(e);
    }
    return found;
  }
  // The scripted steps report themselves as Choice, so this saved daily counter shows whether a
  // step was counted.
  int Counted() const { return Vantor::ApplicationManager::datas().GetDailySessionMinigameCount("Choice"); }
  bool ActiveIs(const Vantor::UI::UIViewType& type) const {
    return ui->ActivePopup() != nullptr && ui->ActivePopup()->GetType() == type;
  }

  // Scenes go first, while the tween manager their objects may use still exists. The event system
  // is a member of this fixture, so it leaves the app before the fixture is destroyed.
  void TearDown() override {
    harness.Scenes().UnloadAll();
    tweens.reset();
    RootRig::TearDown();
    harness.App().RemoveSystem(pointerEvents);
  }

  engine::ui::EventSystem pointerEvents;
  std::unique_ptr<engine::TweenManager> tweens;
  MainSceneUIManager* ui = nullptr;
  FXManager* fx = nullptr;
  int m_oneStep = 0;
  int m_twoSteps = 0;
};

TEST_F(CaseRunnerTest, OneStepCaseWonPlaysTheClueTransitionThenOpensTheWinScreen) {
  std::vector<bool> ends;
  auto heard = Level::onLevelFinished.Subscribe([&ends](bool win) { ends.push_back(win); });
  ASSERT_TRUE(Launch(m_oneStep));
  // The key is the title in lower case behind a prefix, with spaces and the apostrophe turned into
  // underscores.
  EXPECT_EQ(CurrentLevel().caseNameKey(), "level_bank_job_s_end");
  EXPECT_EQ(ui->CurrentPanel()->GetType(), Vantor::UI::UIViewType::Of<Vantor::ScriptedMinigamePanel>());
  EXPECT_TRUE(Panel().IsShown()) << "the minigame's panel opens over the in-case screen";
  EXPECT_TRUE(Panel().stepAnimators()[0]->GetBool(GamePanel::kCurrentParameter));
  EXPECT_GT(Step().updates(), 0);

  // The second argument delays the end by 0.5 s, which is why it appears in the expected
  // MinigameTime below.
  Step().FinishNow(true, 0.5f);
  Seconds(1.5);
  EXPECT_TRUE(fx->ClueFoundAnimator().IsInState("Show"));
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_TRUE(Panel().levelWon());
  EXPECT_EQ(Counted(), 1);
  const auto ended = MinigameEvents("END");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Text("Status"), "COMPLETE");
  EXPECT_EQ(ended[0].Text("CaseName"), "Bank Job's End");
  EXPECT_EQ(ended[0].Text("MinigameName"), "Choice");
  // The sum is 1.8 s, so a time from 1.6 to 2.0 passes.
  EXPECT_NEAR(*Analytics::AnalyticsParameters::ToNumber(*ended[0].parameters.Find("MinigameTime")),
              0.6 + 0.5 + 0.7, 0.2);
  const auto gameEnded = EventsNamed("game ended");
  ASSERT_EQ(gameEnded.size(), 1u);
  EXPECT_EQ(gameEnded[0].Text("status"), "COMPLETE");
  // The minigame's panel has closed, which leaves the in-case screen current under the win popup.
  EXPECT_EQ(ui->CurrentPanel(), &Panel());
  EXPECT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<Vantor::Scene::MainScene::UI::WinPopup>()));
}

TEST_F(CaseRunnerTest, FirstLossOffersASecondChanceThatLetsTheStepFinishAgain) {
  ASSERT_TRUE(Launch(m_twoSteps));
  Step().FinishNow(false, 0.0f);
  Frames(3);
  ASSERT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<LoseRVPopup>()));
  // The second chance counts as spent once it is offered, before a video is watched.
  EXPECT_TRUE(Level::continued);
  // No END goes out while the offer stands, as the step can still be won.
  EXPECT_TRUE(MinigameEvents("END").empty());
  EXPECT_TRUE(Panel().stepAnimators()[0]->GetBool(GamePanel::kCurrentParameter))
      << "the lost step stays current";

  auto& popup = ui->GetPopup<LoseRVPopup>();
  Tap(*popup.RvButton());
  Tap(*popup.RvButton());  // pressed again while the video loads: nothing more
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "display rewarded"), 1);
  ads.nextVideo.Resolve("reward-token");
  Frames(3);
  EXPECT_FALSE(popup.IsShown());
  // The reward clears this flag, so the step can report a finish again; without that the next
  // FinishNow would be dropped as a repeat.
  EXPECT_FALSE(Level::minigameFinished);
  EXPECT_EQ(Step().secondChances(), 1);

  Step().FinishNow(true, 0.0f);
  Seconds(3.0);
  EXPECT_EQ(CurrentLevel().currentMinigameIndex(), 1);
  EXPECT_EQ(Panel().currentStepIndex(), 1);
  EXPECT_TRUE(Level::continued) << "the second chance stays spent for the rest of the case";
  EXPECT_EQ(ui->CurrentPanel()->GetType(), Vantor::UI::UIViewType::Of<Vantor::ScriptedMinigamePanel>());
  EXPECT_EQ(MinigameEvents("END").size(), 1u);
  EXPECT_EQ(MinigameEvents("START").size(), 1u);
}

TEST_F(CaseRunnerTest, RefusedSecondChanceEndsTheCaseAsFailedAndCountsNothing) {
  std::vector<bool> ends;
  auto heard = Level::onLevelFinished.Subscribe([&ends](bool win) { ends.push_back(win); });
  ASSERT_TRUE(Launch(m_twoSteps));
  Step().FinishNow(false, 0.0f);
  Frames(3);
  Tap(*ui->GetPopup<LoseRVPopup>().LoseButton());
  Seconds(2.0);

  EXPECT_EQ(ends, std::vector<bool>{false});
  ASSERT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<LosePopup>()));
  EXPECT_EQ(ui->CurrentPanel(), &Panel()) << "the minigame's panel closed, not the popup";
  // Refusing the offer leaves the count at 0, unlike a loss after a second chance, which counts
  // the step.
  EXPECT_EQ(Counted(), 0);
  const auto ended = MinigameEvents("END");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Text("Status"), "FAIL");
  ASSERT_EQ(EventsNamed("game ended").size(), 1u);
  EXPECT_EQ(EventsNamed("game ended")[0].Text("status"), "FAIL");

  Tap(*ui->GetPopup<LosePopup>().CloseButton());
  Seconds(1.5);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  EXPECT_EQ(ui->CurrentPanel()->GetType(), Vantor::UI::UIViewType::Of<OfficeStandIn>());
  EXPECT_EQ(ui->RootPanel(), ui->CurrentPanel());
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(FXManager::IsFading());
}

TEST_F(CaseRunnerTest, LosingAgainAfterASecondChanceEndsTheCaseAndCountsTheStepOnce) {
  ASSERT_TRUE(Launch(m_twoSteps));
  Step().FinishNow(false, 0.0f);
  Frames(3);
  ui->GetPopup<LoseRVPopup>().OnClickRvBtn();
  ads.nextVideo.Resolve("reward-token");
  Frames(3);

  // The offer is used up, so this loss ends the case and brings the defeat popup, not the continue
  // popup.
  Step().FinishNow(false, 0.2f);
  Seconds(2.0);
  EXPECT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<LosePopup>()));
  // The step is counted although it was lost, and only once although it was finished twice.
  EXPECT_EQ(Counted(), 1);
  const auto ended = MinigameEvents("END");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Text("Status"), "FAIL");
  EXPECT_TRUE(MinigameEvents("START").empty()) << "the case ended: no next step started";
}

TEST_F(CaseRunnerTest, SkipByVideoMovesOnReportedCompleteWithoutCounting) {
  ASSERT_TRUE(Launch(m_twoSteps));
  auto& skip = Panel().skipButton();
  ASSERT_TRUE(skip.Interactable()) << "a video is ready";
  Tap(skip);
  // Set by the press, not by the end of the video. While it is set, another press asks for no
  // second video and a finish from the step is ignored.
  EXPECT_TRUE(Level::minigameSkipped);
  Tap(skip);  // a second press while the video loads does nothing
  EXPECT_EQ(std::count(ads.calls.begin(), ads.calls.end(), "display rewarded"), 1);
  Step().FinishNow(false, 0.0f);  // ignored while skipping
  ads.nextVideo.Resolve("reward-token");
  Seconds(3.0);

  EXPECT_EQ(CurrentLevel().currentMinigameIndex(), 1);
  EXPECT_EQ(ui->GetPopup<LoseRVPopup>().IsShown(), false);
  const auto ended = MinigameEvents("END");
  ASSERT_EQ(ended.size(), 1u);
  // Analytics and the daily count part here: a skipped step is sent as COMPLETE, yet the counter
  // stays at 0.
  EXPECT_EQ(ended[0].Text("Status"), "COMPLETE");
  EXPECT_EQ(Counted(), 0);
}

TEST_F(CaseRunnerTest, FailedSkipVideoLeavesTheStepPlaying) {
  ASSERT_TRUE(Launch(m_twoSteps));
  Tap(Panel().skipButton());
  ads.nextVideo.Resolve("");
  Frames(3);
  EXPECT_FALSE(Level::minigameSkipped);
  // The flag is already clear; the extra second would show a move to the next step that started
  // late.
  Seconds(1.0);
  EXPECT_EQ(CurrentLevel().currentMinigameIndex(), 0);
  EXPECT_TRUE(MinigameEvents("END").empty());
}

TEST_F(CaseRunnerTest, HomeButtonIsIgnoredDuringAFadeAndOtherwiseLeavesTheCase) {
  ASSERT_TRUE(Launch(m_twoSteps));
  // Winning the step starts the fade towards the next one, which gives the moment in which the
  // home button must do nothing.
  Step().FinishNow(true, 0.0f);
  Frames(2);
  ASSERT_TRUE(FXManager::IsFading());
  Panel().OnBackButtonPressed();
  Seconds(3.5);  // the fade, the clue celebration and the fade back
  ASSERT_FALSE(FXManager::IsFading());
  EXPECT_TRUE(EventsNamed("game ended").empty());
  EXPECT_EQ(CurrentLevel().currentMinigameIndex(), 1);
  // Cleared so that the count below covers only what the tap on the home button sends.
  events->clear();

  Tap(Panel().homeButton());
  Seconds(1.5);
  const auto ended = EventsNamed("game ended");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Text("status"), "FAIL");
  // Going home is sent as a failed game, and this field tells it apart from a lost step.
  EXPECT_EQ(ended[0].Text("deathItem"), GamePanel::kHomeReason);
  EXPECT_EQ(ui->CurrentPanel()->GetType(), Vantor::UI::UIViewType::Of<OfficeStandIn>());
  EXPECT_FALSE(FXManager::IsFading());
  // The case left behind stays still under the main screen.
  const int updates = Step().updates();
  // A finish sent to the abandoned step must do nothing: its update count stands still for 2 s and
  // no END goes out.
  Step().FinishNow(true, 0.0f);
  Seconds(2.0);
  EXPECT_EQ(Step().updates(), updates);
  EXPECT_TRUE(MinigameEvents("END").empty());
}

TEST_F(CaseRunnerTest, SecondFinishOfAStepKeepsTheFirst) {
  ASSERT_TRUE(Launch(m_twoSteps));
  Step().FinishNow(true, 1.5f);
  // Arrives while the win is still waiting out its 1.5 s. Were it taken, the loss would open the
  // continue popup within the second stepped next.
  Step().FinishNow(false, 0.0f);
  Seconds(1.0);
  EXPECT_FALSE(ui->GetPopup<LoseRVPopup>().IsShown());
  EXPECT_FALSE(FXManager::IsFading());
  // Brings the total to 3.5 s, past the delay and into the next step, so the single END seen is
  // that of the win.
  Seconds(2.5);
  const auto ended = MinigameEvents("END");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].Text("Status"), "COMPLETE");
}

TEST_F(CaseRunnerTest, ACaseWithAKindThatHasNoManagerDoesNotStart) {
  // Only kindName differs from the cases that start; kind is still the scripted one, so the start
  // is refused over the name.
  const int index = AddCase(ScriptedCase("Stakeout Night", 2, "Stakeout"));
  EXPECT_FALSE(GameManager::Instance()->StartGame(index, CaseType::NormalCase));
  EXPECT_EQ(GameManager::Instance()->currentLevel(), nullptr);
  Frames(2);
  // A refused start must leave no Level object behind in the scenes.
  EXPECT_TRUE(harness.Scenes().FindObjectsOfType<Level>(true).empty());
  EXPECT_TRUE(EventsNamed("game started").empty());
}

struct ScreenShot {
  const char* name;
  const char* lang;
  int width;
  int height;
};

// The in-case screen, the continue popup and the defeat popup drawn by the
// real software renderer, in both languages at phone and reference sizes,
// saved in the folder the tests run in (build/tests) to be looked at.
class CaseScreensGalleryTest : public CaseRunnerTest, public ::testing::WithParamInterface<ScreenShot> {
 protected:
  // The harness takes its window size when it is constructed, so the size has to come through the
  // base constructor. GetParam already works here, because GoogleTest sets the parameter before it
  // creates the fixture.
  CaseScreensGalleryTest()
      : CaseRunnerTest(
            harness::HeadlessHarness::Options{1.0 / 60.0, {GetParam().width, GetParam().height}, 60}) {}

  void BeforeScenes() override {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    texts = std::make_unique<engine::Localization>(std::filesystem::path(CASEFILE_ASSETS_DIR) / "i18n",
                                                   GetParam().lang,
                                                   engine::NumberCulture::ForLanguage(GetParam().lang));
    // Created ahead of the asset manager, which is handed its renderer.
    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    // Pictures are rasterised for the window's height: 960 / 1920 gives 0.5 at phone size, and the
    // reference size gives 1.
    assets->SetRasterScale(static_cast<float>(GetParam().height) / 1920.0f);
    // Grows the two-step case to four steps, the new ones being copies of the first, so the
    // pictures show a longer row of steps.
    content.assets.newLevels[static_cast<std::size_t>(m_twoSteps)].minigames.resize(
        4, content.assets.newLevels[static_cast<std::size_t>(m_twoSteps)].minigames[0]);
  }
  engine::AssetManager* SceneAssets() override { return assets.get(); }

  // The base teardown unloads the scenes first, so nothing drawn still needs the renderer or the
  // fonts when they go. The fonts are global and would otherwise stay set for the next test.
  void TearDown() override {
    CaseRunnerTest::TearDown();
    harness.App().RemoveSystem(*rendering);
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  // The name holds the screen, language and size, as in case-steps-en-540x960.png, so the four
  // runs do not overwrite each other's pictures.
  void Save(const std::string& screen) {
    const std::string file = std::string("case-") + screen + "-" + GetParam().lang + "-" +
                             std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) +
                             ".png";
    // A failed assert returns from Save only, so the test goes on to the next screen.
    ASSERT_TRUE(rendering->Renderer().SavePng((std::filesystem::current_path() / file).string())) << file;
  }

  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> rendering;
  // Declared after rendering and so destroyed before it, as it was given that system's renderer.
  std::unique_ptr<engine::AssetManager> assets;
};

TEST_P(CaseScreensGalleryTest, InCaseScreenContinueAndDefeatPopups) {
  ASSERT_TRUE(Launch(m_twoSteps));
  Step().FinishNow(true, 0.0f);
  // Long enough for the fade, the clue celebration and the fade back, so the picture shows the
  // second step in play.
  Seconds(3.5);
  Save("steps");

  // This is the first loss of the case, so it brings the continue popup; refusing that leads to
  // the defeat popup.
  Step().FinishNow(false, 0.0f);
  Seconds(0.5);
  ASSERT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<LoseRVPopup>()));
  Save("continue");

  ui->GetPopup<LoseRVPopup>().OnClickLoseButton();
  Seconds(2.0);
  ASSERT_TRUE(ActiveIs(Vantor::UI::UIViewType::Of<LosePopup>()));
  Save("defeat");
}

INSTANTIATE_TEST_SUITE_P(Screens, CaseScreensGalleryTest,
                         ::testing::Values(ScreenShot{"EnglishPhone", "en", 540, 960},
                                           ScreenShot{"FrenchPhone", "fr", 540, 960},
                                           ScreenShot{"EnglishReference", "en", 1080, 1920},
                                           ScreenShot{"FrenchReference", "fr", 1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenShot>& info) {
                           // GoogleTest appends this to the test's name, so each must be unique
                           // and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace apptest
