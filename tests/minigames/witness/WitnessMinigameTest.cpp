/*
 * Plays the witness questioning through pointer events and frame steps, and checks the clues
 * shown, the time of the win, the settings refused and the finished look. A test that plays it
 * calls Build for the canvas, effects and panel, then StartStep, which makes a manager from the
 * current step; the two meet through the static attachedUI. Author has to come before StartStep,
 * because the factory is handed the step as it then stands. Wins come back through onFinishedDelay
 * into heard, stamped with the frame that Step counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "content/ContentError.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/common/IAutoplayStrategy.h"
#include "harness/HarnessTouch.h"
#include "minigames/witness/WitnessKind.h"
#include "minigames/witness/WitnessMinigameManager.h"
#include "minigames/witness/WitnessMinigamePanel.h"
#include "minigames/witness/WitnessSettings.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/ButtonRig.h"
#include "ui/GameFonts.h"

namespace witnesstest {
namespace {

using Vantor::AMinigameManager;
using Vantor::Level;
using Vantor::WitnessMinigameManager;
using Vantor::WitnessSettings;
using Vantor::Scene::MainScene::UI::WitnessMinigamePanel;
using Clue = WitnessSettings::Clue;

// An empty flag list means the whole picture is remembered. The two face clues split one picture:
// strips 0 and 1 are clear in the first, 3 and 4 in the second, and strip 2 is dark in both.
const std::vector<Clue> kThreeClues = {
    {"sprites/weapons/crowbar.svg", {}},
    {"sprites/faces/face_15.svg", {true, true, false, false, false}},
    {"sprites/faces/face_15.svg", {false, false, false, true, true}},
};

// A started root, a 540 x 960 canvas with the witness panel shown on it, the
// effects director (for its fades) and Witness steps made by the kind's own
// factory. Results are heard as the case runner hears them, with their time.
class WitnessRig : public uitest::ButtonRig {
 protected:
  // The Level flags are static, so values left by an earlier test would reach this one. The three
  // clues are the default for tests that never call Author.
  void SetUp() override {
    ButtonRig::SetUp();
    Level::minigameFinished = false;
    Level::minigameSkipped = false;
    Author(kThreeClues, WitnessSettings::WitnessType::Witness);
  }

  // The attached panel pointer is static and is cleared before the base rig is torn down. The
  // render system belongs to this fixture, so the app has to let go of it while both still exist.
  // Without WithPictures, rendering is null and both blocks are skipped.
  void TearDown() override {
    WitnessMinigameManager::attachedUI = nullptr;
    Level::minigameFinished = false;
    if (rendering) harness.App().RemoveSystem(*rendering);
    ButtonRig::TearDown();
    // The default font is static too, so a test that loaded the real fonts puts it back to none
    // for the next one.
    if (rendering) {
      Vantor::UI::GameFonts::Reset();
      engine::ui::Text::SetDefaultFont(nullptr);
    }
  }

  // Puts a fresh settings object in the step instead of editing the old one. It bypasses
  // WitnessSettings::Read, so a test can author clues that the reader would refuse.
  void Author(std::vector<Clue> clues, WitnessSettings::WitnessType type) {
    auto settings = std::make_shared<WitnessSettings>();
    settings->witnessType = type;
    settings->witness = "sprites/suspects/portrait_04.svg";
    settings->clues = std::move(clues);
    step.settings = settings;
  }

  // Call it before Build, which passes assets.get() to the panel. Otherwise the panel is created
  // with a null asset manager, which is enough for tests of text, tint and timing.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "cache");
    assets->SetRenderer(&rendering->Renderer());
    // Pictures are rasterised relative to a 1920-pixel-high screen: a height of 960 gives a scale
    // of 0.5.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  void Build() {
    Start();
    fx = &Vantor::FXManager::Create(canvas->GetGameObject().GetScene(), nullptr, nullptr);
    panel = &WitnessMinigamePanel::Create(canvas->GetTransform(), assets.get());
    panel->Show();
    WitnessMinigameManager::attachedUI = panel;
    // A report is stamped with the number of the frame being run, because Step raises the counter
    // before it runs the frame.
    results = AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      heard.push_back(win);
      heardAtFrame = frame;
    });
    Frames(1);
  }

  // Can be called again within a test: the previous step is switched off, not destroyed, and the
  // finished flag is cleared so the new step starts unfinished. The panel stays the same. The cast
  // is unchecked and relies on WitnessKind's factory making this manager type.
  WitnessMinigameManager& StartStep() {
    if (manager != nullptr) manager->GetGameObject().SetActive(false);
    Level::minigameFinished = false;
    engine::GameObject& host = engine::GameObject::Create("Witness step");
    manager = static_cast<WitnessMinigameManager*>(&Vantor::WitnessKind().CreateManager()(host, step));
    manager->Init(0);
    return *manager;
  }

  // The middle of the witness button, taken from its canvas rectangle and turned into the screen
  // pixels that pointer events use.
  engine::Vec2 WitnessPoint() const {
    const auto& rect = static_cast<const engine::ui::RectTransform&>(panel->WitnessButton().GetTransform());
    const engine::Rect r = rect.CanvasRect();
    return canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Press and release fall in separate frames, so each tap moves the counter on by two.
  void TapWitness() {
    harness.PointerDown(WitnessPoint());
    Step(1);
    harness.PointerUp(WitnessPoint());
    Step(1);
  }
  // Use this rather than Frames wherever time is measured, since only this one moves the counter.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      Frames(1);
    }
  }
  // Waits at most 240 frames, so an entrance that never ends fails the test instead of hanging it.
  void WaitForEntrance() {
    for (int i = 0; i < 240 && !panel->EntranceDone(); ++i) Step(1);
    ASSERT_TRUE(panel->EntranceDone());
  }

  Vantor::MinigameTemplate step;
  // Members are destroyed in reverse order, so assets goes before the rendering whose renderer it
  // was given.
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::FXManager* fx = nullptr;
  WitnessMinigamePanel* panel = nullptr;
  WitnessMinigameManager* manager = nullptr;
  std::vector<bool> heard;
  int frame = 0;
  int heardAtFrame = -1;
  // Declared last and so destroyed first, ahead of the list its callback writes to.
  Vantor::Utils::Event<bool>::Subscription results;
};

TEST_F(WitnessRig, EachTapTellsTheNextClueInOrderAndTheLastWinsAfterItsDelay) {
  Build();
  StartStep();
  WaitForEntrance();
  EXPECT_TRUE(panel->TutoArrow().ActiveSelf());
  EXPECT_FALSE(panel->Bubble().ActiveSelf()) << "nothing said before the first question";
  EXPECT_EQ(panel->TitleText().GetText(), "QUESTION THE WITNESS");
  for (int clue = 0; clue < 3; ++clue) {
    SCOPED_TRACE("tap " + std::to_string(clue + 1));
    TapWitness();
    EXPECT_EQ(panel->CurrentClue(), clue + 1);
    EXPECT_FALSE(panel->TutoArrow().ActiveSelf()) << "the arrow goes with the first tap";
    EXPECT_TRUE(panel->Bubble().ActiveSelf());
    // The clue's strips: clear where remembered, darkened where not.
    const std::vector<bool>& parts = kThreeClues[clue].partsActive;
    for (int i = 0; i < WitnessMinigamePanel::kStripCount; ++i) {
      // The first clue has no flags, so all its strips are expected clear; the second expects
      // strips 2 to 4 black at half alpha.
      const bool remembered = parts.empty() || parts[i];
      const engine::Color tint = panel->CluePart(i).GetColor();
      EXPECT_TRUE(panel->CluePart(i).GetGameObject().ActiveSelf());
      EXPECT_EQ(tint.r, remembered ? 1.0f : 0.0f) << "strip " << i;
      EXPECT_EQ(tint.a, remembered ? 1.0f : 0.5f) << "strip " << i;
    }
    if (clue < 2) {
      // 90 frames is longer than the 72-frame win delay, so a win started by an earlier clue would
      // be heard here.
      Step(90);
      EXPECT_TRUE(heard.empty()) << "not done before the last clue";
    }
  }
  const int lastTapFrame = frame;
  Step(90);
  ASSERT_EQ(heard, std::vector<bool>{true});
  // 1.2 s at 60 frames a second, give or take the frame the tap landed on.
  EXPECT_NEAR(heardAtFrame - lastTapFrame, 72, 2);
  EXPECT_FALSE(panel->OnBackAction());
}

TEST_F(WitnessRig, TapsAfterTheLastClueOnlyPulseAndTapsDuringAFadeDoNothing) {
  Build();
  // With a single clue, the first accepted tap is also the last one.
  Author({{"sprites/weapons/crowbar.svg", {}}}, WitnessSettings::WitnessType::Partner);
  StartStep();
  WaitForEntrance();
  EXPECT_EQ(panel->TitleText().GetText(), "ASK YOUR PARTNER");

  fx->FadeIn();
  Step(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  const std::size_t pulses = motor.pulses.size();
  // Asks both ways during the fade, by direct call and by tap, as neither may advance the clue.
  panel->NextClue();
  TapWitness();
  EXPECT_EQ(panel->CurrentClue(), 0);
  EXPECT_TRUE(panel->TutoArrow().ActiveSelf());
  EXPECT_EQ(motor.pulses.size(), pulses) << "no pulse while the screen fades";
  fx->FadeOut();
  for (int i = 0; i < 120 && Vantor::FXManager::IsFading(); ++i) Step(1);
  ASSERT_FALSE(Vantor::FXManager::IsFading());

  TapWitness();
  ASSERT_EQ(panel->CurrentClue(), 1);
  Step(90);
  ASSERT_EQ(heard, std::vector<bool>{true});
  const std::size_t afterLast = motor.pulses.size();
  for (int i = 0; i < 3; ++i) {
    TapWitness();
    Step(10);
  }
  EXPECT_EQ(panel->CurrentClue(), 1);
  EXPECT_EQ(motor.pulses.size(), afterLast + 3) << "each later tap still pulses";
  ASSERT_EQ(motor.pulses.back(), platform::HapticImpact::Medium);
  Step(90);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the win is reported once";
}

// A short list counts as no list: both flags here are false, yet no strip is darkened. Settings
// read from a case cannot hold such a list, so it is authored directly.
TEST_F(WitnessRig, AClueWithFewerThanFiveFlagsShowsEveryStripClear) {
  Build();
  Author({{"sprites/faces/face_03.svg", {false, false}}}, WitnessSettings::WitnessType::Witness);
  StartStep();
  WaitForEntrance();
  TapWitness();
  for (int i = 0; i < WitnessMinigamePanel::kStripCount; ++i)
    EXPECT_EQ(panel->CluePart(i).GetColor().a, 1.0f) << "strip " << i;
}

TEST_F(WitnessRig, TheBuiltInPlayerAsksUntilEveryClueIsToldEvenWhenAskedToLose) {
  Build();
  for (const bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "asked to lose" : "asked to win");
    heard.clear();
    WitnessMinigameManager& witness = StartStep();
    std::unique_ptr<Vantor::IAutoplayStrategy> player = Vantor::WitnessKind().CreateAutoplay()(step);
    harness::HarnessTouch touch(harness);
    int taps = 0;
    // Runs a fixed 300 frames instead of stopping at the win, so a question asked after the last
    // clue would be counted.
    for (int i = 0; i < 300; ++i) {
      if (!touch.Busy()) {
        player->Play(witness, touch, lose);
        // Play may decide to wait; a tap is counted only when it has left the touch busy.
        if (touch.Busy()) ++taps;
      }
      // The touch sends its events before the frame runs, so the frame sees them.
      touch.Tick();
      Step(1);
    }
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(taps, 3) << "one question per clue, none after";
  }
}

TEST_F(WitnessRig, SettingsRefuseAQuestioningThatCannotEnd) {
  struct Case {
    const char* settings;
    const char* field;  // null: accepted
  };
  // The accepted case leaves witnessType out and must come back as Witness. A misspelt key is
  // reported under its own name, as in clues[0].picture.
  const std::vector<Case> cases = {
      {R"({"witness": "sprites/suspects/portrait_04.svg", "clues": [{"image": "sprites/weapons/knife.svg"}]})",
       nullptr},
      {R"({"witness": "sprites/suspects/portrait_04.svg", "clues": []})", "clues"},
      {R"({"witness": "sprites/suspects/portrait_04.svg"})", "clues"},
      {R"({"clues": [{"image": "sprites/weapons/knife.svg"}]})", "witness"},
      {R"({"witnessType": "Detective", "witness": "sprites/suspects/portrait_04.svg",
           "clues": [{"image": "sprites/weapons/knife.svg"}]})",
       "witnessType"},
      {R"({"witness": "sprites/suspects/portrait_04.svg",
           "clues": [{"image": "sprites/weapons/knife.svg", "partsActive": [true, false]}]})",
       "clues[0].partsActive"},
      {R"({"witness": "sprites/suspects/portrait_04.svg", "clues": [{"picture": "sprites/weapons/knife.svg"}]})",
       "clues[0].picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    const nlohmann::json node = nlohmann::json::parse(c.settings);
    const Vantor::ContentReader reader(node, "cases/classic/test.json", "minigames[0].settings",
                                       CASEFILE_ASSETS_DIR);
    if (c.field == nullptr) {
      const auto settings = WitnessSettings::Read(reader);
      EXPECT_EQ(settings->witnessType, WitnessSettings::WitnessType::Witness);
      EXPECT_EQ(settings->clues.size(), 1u);
      continue;
    }
    try {
      WitnessSettings::Read(reader);
      // Reached only when Read did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const Vantor::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/classic/test.json"), std::string::npos) << message;
      // The message must give the full path, the reader's own prefix joined to the field:
      // minigames[0].settings.clues[0].partsActive, for example.
      EXPECT_NE(message.find(std::string("minigames[0].settings.") + c.field), std::string::npos) << message;
    }
  }
}

TEST_F(WitnessRig, TheMainSceneRegistersThePanelAndEveryStepIsAttachedToIt) {
  StartRoot();
  harness.Scenes().RegisterScene(
      "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
  harness.Scenes().LoadScene("MainScene");
  Frames(2);
  ASSERT_NE(Vantor::ApplicationManager::currentSceneManager(), nullptr);
  auto& registered =
      Vantor::ApplicationManager::currentSceneManager()->UI()->GetPanel<WitnessMinigamePanel>();
  engine::GameObject& host = engine::GameObject::Create("Witness step");
  // Build is not called and neither is Init, so creating the manager is what has to attach the
  // registered panel.
  Vantor::WitnessKind().CreateManager()(host, step);
  EXPECT_EQ(WitnessMinigameManager::attachedUI, &registered);
}

// The questioning as a case shows it at 540 x 960 in both languages, saved
// next to the tests (build/tests): witness-start-LANG.png before the first
// question, witness-end-LANG.png with the last clue in the bubble.
TEST_F(WitnessRig, TheScreenReadsAtPhoneSizeInEnglishAndFrench) {
  WithPictures();
  Build();
  for (const char* language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    engine::Localization texts(CASEFILE_ASSETS_DIR "/i18n", language,
                               engine::NumberCulture::ForLanguage(language));
    // Each language takes a different witness type, so the two runs cover both titles.
    Author(kThreeClues, std::string(language) == "fr" ? WitnessSettings::WitnessType::Partner
                                                      : WitnessSettings::WitnessType::Witness);
    StartStep();
    WaitForEntrance();
    Step(10);
    const engine::Rect area =
        static_cast<engine::ui::RectTransform&>(panel->WitnessButton().GetTransform()).CanvasRect();
    EXPECT_GE(area.width, 88.0f);
    EXPECT_TRUE(panel->WitnessPortrait().GetSprite().texture);
    const auto dir = std::filesystem::current_path();
    ASSERT_TRUE(
        rendering->Renderer().SavePng((dir / ("witness-start-" + std::string(language) + ".png")).string()));
    for (int i = 0; i < 3; ++i) {
      TapWitness();
      Step(20);
    }
    EXPECT_TRUE(panel->CluePart(0).GetSprite().texture);
    ASSERT_TRUE(
        rendering->Renderer().SavePng((dir / ("witness-end-" + std::string(language) + ".png")).string()));
    // Lets the win delay run out before the next language starts its step on the same panel.
    Step(90);
  }
}

}  // namespace
}  // namespace witnesstest
