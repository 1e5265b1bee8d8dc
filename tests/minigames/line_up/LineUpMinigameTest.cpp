/*
 * Plays line-up steps through taps on the real panel and checks which results come out, and does
 * the same for the settings reader and the main scene's wiring. Most tests call Build once, then
 * StartStep, then WaitForEntrance, and tap a slot. The result travels from the panel through the
 * manager to onFinishedDelay, whose values collect in heard. Several steps may run on one panel,
 * so StartStep retires the previous manager, while tests that need a fresh list clear heard
 * themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "cases/LoseRVPopup.h"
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
#include "minigames/common/TapRingEffect.h"
#include "minigames/line_up/LineUpKind.h"
#include "minigames/line_up/LineUpMinigameManager.h"
#include "minigames/line_up/LineUpMinigamePanel.h"
#include "minigames/line_up/LineUpSettings.h"
#include "harness/HarnessTouch.h"
#include "root/GameRandom.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"
#include "ui/ButtonRig.h"
#include "ui/GameFonts.h"

namespace lineuptest {
namespace {

using Vantor::AMinigameManager;
using Vantor::Level;
using Vantor::LineUpMinigameManager;
using Vantor::LineUpSettings;
using Vantor::Scene::MainScene::UI::LineUpMinigamePanel;
using Vantor::Scene::MainScene::UI::TapRingEffect;

// Turns short numbers into asset paths: "03" becomes sprites/faces/face_03.svg. The order given is
// the order of the line, so a culprit index counts along it.
std::vector<std::string> Faces(std::initializer_list<const char*> numbers) {
  std::vector<std::string> faces;
  for (const char* n : numbers) faces.push_back(std::string("sprites/faces/face_") + n + ".svg");
  return faces;
}

// The two band pictures are cut from face 15, which stands at index 1 of the default line authored
// in SetUp and is its culprit.
const std::vector<std::string> kClues = {"sprites/faces/face_15_band1.svg", "sprites/faces/face_15_band3.svg",
                                         "sprites/weapons/crowbar.svg"};

// A started root, a 540 x 960 canvas with the line-up panel shown on it, the
// effects director (for its fades) and LineUp steps made by the kind's own
// factory. Results are heard as the case runner hears them.
class LineUpRig : public uitest::ButtonRig {
 protected:
  // Both Level flags are static and are put back to false, so that a step finished in an earlier
  // test cannot affect this one. The fixed seed makes random draws repeatable.
  void SetUp() override {
    ButtonRig::SetUp();
    Level::minigameFinished = false;
    Level::minigameSkipped = false;
    Vantor::GameRandom::Seed(7);
    Author(Faces({"03", "15", "09", "14"}), 1);
  }

  // The app was given the renderer by reference, so it is taken out before the fixture's pointer
  // frees it. The fonts are global and are cleared only if WithPictures loaded them.
  void TearDown() override {
    LineUpMinigameManager::attachedUI = nullptr;
    Level::minigameFinished = false;
    if (rendering) harness.App().RemoveSystem(*rendering);
    ButtonRig::TearDown();
    if (rendering) {
      Vantor::UI::GameFonts::Reset();
      engine::ui::Text::SetDefaultFont(nullptr);
    }
  }

  // Fills the settings directly instead of going through LineUpSettings::Read, so nothing is
  // validated here. A new settings object is made on each call, which leaves the one a running
  // step may hold untouched; the change takes effect with the next StartStep.
  void Author(std::vector<std::string> suspects, int culprit) {
    auto settings = std::make_shared<LineUpSettings>();
    settings->suspects = std::move(suspects);
    settings->culprit = culprit;
    settings->clues = kClues;
    // The jewel shop's line is after number 14.
    if (settings->suspects.size() == 5)
      settings->clues = {"sprites/faces/face_14_band2.svg", "sprites/faces/face_14_band4.svg",
                         "sprites/fingerprints/fingerprint_05.svg"};
    step.settings = settings;
  }

  // Must run before Build, because Build passes the asset manager to the panel and a null one is
  // passed otherwise.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 1000);
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "cache");
    assets->SetRenderer(&rendering->Renderer());
    // Pictures are rastered for the real screen height: at 960 pixels the scale is 960 / 1920 =
    // 0.5.
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // Called once in a test, before any StartStep. The panel is attached by hand because this set-up
  // has no main scene with registered panels to find it in.
  void Build() {
    Start();
    fx = &Vantor::FXManager::Create(canvas->GetGameObject().GetScene(), nullptr, nullptr);
    panel = &LineUpMinigamePanel::Create(canvas->GetTransform(), assets.get());
    panel->Show();
    LineUpMinigameManager::attachedUI = panel;
    results = AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { heard.push_back(win); });
    Frames(1);
  }

  LineUpMinigameManager& StartStep() {
    // The previous step's object is switched off first, so two managers are not active on the same
    // panel.
    if (manager != nullptr) manager->GetGameObject().SetActive(false);
    // The flag may still be true from the step before; a new step has to start unfinished.
    Level::minigameFinished = false;
    engine::GameObject& host = engine::GameObject::Create("LineUp step");
    manager = static_cast<LineUpMinigameManager*>(&Vantor::LineUpKind().CreateManager()(host, step));
    manager->Init(0);
    return *manager;
  }

  // Takes the centre of the slot's button in canvas units and converts it to screen pixels. A
  // button at x 100 with width 200 gives canvas x 200. The slot must be below the panel's suspect
  // count.
  engine::Vec2 ScreenPointOf(int slot) const {
    const auto& rect =
        static_cast<const engine::ui::RectTransform&>(panel->SuspectButtons()[slot]->GetTransform());
    const engine::Rect r = rect.CanvasRect();
    return canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Waits at most 240 frames, so a stuck entrance fails instead of hanging. The assertion is fatal
  // for this helper alone: the calling test goes on after it.
  void WaitForEntrance() {
    for (int i = 0; i < 240 && !panel->EntranceDone(); ++i) Frames(1);
    ASSERT_TRUE(panel->EntranceDone());
  }
  // Looks at direct children of the canvas, so a ring placed deeper in the tree would not be
  // counted.
  int Effects() const {
    int count = 0;
    for (engine::Transform* child : canvas->GetTransform().Children())
      if (child->GetGameObject().GetComponent<TapRingEffect>() != nullptr) ++count;
    return count;
  }

  Vantor::MinigameTemplate step;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::FXManager* fx = nullptr;
  LineUpMinigamePanel* panel = nullptr;
  LineUpMinigameManager* manager = nullptr;
  std::vector<bool> heard;
  Vantor::Utils::Event<bool>::Subscription results;
};

// Taps each slot of each line once: 4 + 4 + 5 + 5 = 18 steps. With culprit 3 in a line of four,
// slots 0 to 2 must report false and slot 3 true. The two lines of five share their faces and
// differ in the culprit, which shows that the index decides and not the face.
TEST_F(LineUpRig, OnlyTheCulpritWinsWhateverTheLineAndEveryTapIsFeltAtOnce) {
  Build();
  struct Case {
    std::vector<std::string> suspects;
    int culprit;
  };
  const std::vector<Case> cases = {
      {Faces({"03", "15", "09", "14"}), 1},
      {Faces({"07", "16", "02", "09"}), 3},
      {Faces({"01", "14", "10", "13", "05"}), 0},
      {Faces({"01", "14", "10", "13", "05"}), 4},
  };
  for (const Case& c : cases) {
    const int count = static_cast<int>(c.suspects.size());
    for (int slot = 0; slot < count; ++slot) {
      SCOPED_TRACE(std::to_string(count) + " suspects, culprit " + std::to_string(c.culprit) + ", tapped " +
                   std::to_string(slot));
      Author(c.suspects, c.culprit);
      heard.clear();
      // The motor keeps its pulses across steps, so the check below compares with the count taken
      // here.
      const std::size_t pulses = motor.pulses.size();
      StartStep();
      WaitForEntrance();
      ASSERT_EQ(panel->SuspectCount(), count);
      harness.Tap(ScreenPointOf(slot));
      // Down, a frame, up, a frame: the result comes with the next frame, no later.
      Frames(1);
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_EQ(heard[0], slot == c.culprit);
      EXPECT_EQ(Effects(), 1) << "the ring comes up where the finger was";
      EXPECT_EQ(motor.pulses.size(), pulses + 1) << "a medium pulse with the tap";
      EXPECT_FALSE(panel->HintShown()) << "the hint goes once the player has picked";
      // Gives the ring time to go. One left on the canvas would make the next step count two.
      Frames(40);
    }
  }
  EXPECT_FALSE(panel->OnBackAction()) << "the back key leaves the player in the line-up";
}

// During the fade the pick is tried in two ways, by calling the panel directly and by a real tap,
// so the panel's own refusal is tested as well as the touch path. After the fade the right slot is
// tapped first and its neighbour second; a second report would add a false to heard.
TEST_F(LineUpRig, ATapDuringAFadeChangesNothingAndTwoQuickTapsReportOnce) {
  Build();
  LineUpMinigameManager& lineUp = StartStep();
  WaitForEntrance();
  EXPECT_TRUE(panel->HintShown()) << "a blinking hint while the player must pick";
  fx->FadeIn();
  Frames(1);
  // Without this check the test could pass for the wrong reason, with no fade running at all.
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  panel->OnClickCulprit(lineUp.TrueIndex());
  harness.Tap(ScreenPointOf(lineUp.TrueIndex()));
  Frames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(Level::minigameFinished);
  EXPECT_EQ(Effects(), 0);
  EXPECT_EQ(panel->ReportedTaps(), 0);

  fx->FadeOut();
  for (int i = 0; i < 120 && Vantor::FXManager::IsFading(); ++i) Frames(1);
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  harness.Tap(ScreenPointOf(lineUp.TrueIndex()));
  // The modulo wraps to the first slot when the culprit stands last, and 4 is the size of the
  // default line.
  harness.Tap(ScreenPointOf((lineUp.TrueIndex() + 1) % 4));
  Frames(30);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the first tap decides; the second is ignored";
}

// The same manager reports twice: a wrong pick, then the right one after the second chance.
// StartStep is not called again, so the line and the culprit stay as they were.
TEST_F(LineUpRig, AfterASecondChanceTheSameLineWaitsForANewPick) {
  Build();
  LineUpMinigameManager& lineUp = StartStep();
  WaitForEntrance();
  // Two places along is a wrong slot for any culprit in a line of four: index 1 gives 3, index 3
  // gives 1.
  harness.Tap(ScreenPointOf((lineUp.TrueIndex() + 2) % 4));
  Frames(1);
  ASSERT_EQ(heard, std::vector<bool>{false});
  // No case is running here to clear the flag, so the test does it before it announces the second
  // chance.
  Level::minigameFinished = false;
  Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
  Frames(2);
  harness.Tap(ScreenPointOf(lineUp.TrueIndex()));
  Frames(1);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The strategy is called on every frame, during the entrance and after the pick too. One entry in
// heard after 120 frames therefore shows both that it picked and that it did not pick again.
TEST_F(LineUpRig, TheBuiltInPlayerWinsOrLosesAsAskedThroughTaps) {
  Build();
  for (const bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "asked to lose" : "asked to win");
    heard.clear();
    LineUpMinigameManager& lineUp = StartStep();
    std::unique_ptr<Vantor::IAutoplayStrategy> player = Vantor::LineUpKind().CreateAutoplay()(step);
    harness::HarnessTouch touch(harness);
    for (int i = 0; i < 120; ++i) {
      // The strategy runs first and the touch driver next, so a touch asked for now can reach the
      // frame that follows.
      player->Play(lineUp, touch, lose);
      touch.Tick();
      Frames(1);
    }
    EXPECT_EQ(heard, std::vector<bool>{!lose}) << "one pick, then it waits on the case";
  }
}

// Each refused case breaks one thing: an index past the end, a missing culprit, an unknown field,
// too few suspects, a repeated face, no clues, and a face picture that cannot be used. The error
// has to name the content file and the full path of the field, such as
// minigames[2].settings.culprit.
TEST_F(LineUpRig, SettingsRefuseALineThatCannotBePlayed) {
  const std::string good = R"("suspects": ["sprites/faces/face_03.svg", "sprites/faces/face_15.svg",
      "sprites/faces/face_09.svg", "sprites/faces/face_14.svg"], "clues": ["sprites/weapons/crowbar.svg"])";
  struct Case {
    std::string settings;
    const char* field;  // null: accepted
  };
  // With four suspects the valid indices are 0 to 3, so 3 is accepted and 4 is refused.
  const std::vector<Case> cases = {
      {"{" + good + R"(, "culprit": 3})", nullptr},
      {"{" + good + R"(, "culprit": 4})", "culprit"},
      {"{" + good + "}", "culprit"},
      {"{" + good + R"(, "culprit": 0, "timer": 5})", "timer"},
      {R"({"suspects": ["sprites/faces/face_03.svg", "sprites/faces/face_15.svg", "sprites/faces/face_09.svg"],
           "culprit": 0, "clues": ["sprites/weapons/crowbar.svg"]})",
       "suspects"},
      {R"({"suspects": ["sprites/faces/face_03.svg", "sprites/faces/face_15.svg", "sprites/faces/face_09.svg",
           "sprites/faces/face_03.svg"], "culprit": 0, "clues": ["sprites/weapons/crowbar.svg"]})",
       "suspects[3]"},
      {R"({"suspects": ["sprites/faces/face_03.svg", "sprites/faces/face_15.svg", "sprites/faces/face_09.svg",
           "sprites/faces/face_14.svg"], "culprit": 0, "clues": []})",
       "clues"},
      {R"({"suspects": ["sprites/faces/face_03.svg", "sprites/faces/face_15.svg", "sprites/faces/face_09.svg",
           "sprites/faces/face_99.svg"], "culprit": 0, "clues": ["sprites/weapons/crowbar.svg"]})",
       "suspects[3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    const nlohmann::json node = nlohmann::json::parse(c.settings);
    // The file name and the path prefix are given to the reader because they must come back in the
    // error message. The last argument is the folder in which pictures are looked up.
    const Vantor::ContentReader reader(node, "cases/classic/test.json", "minigames[2].settings",
                                       CASEFILE_ASSETS_DIR);
    if (c.field == nullptr) {
      EXPECT_EQ(LineUpSettings::Read(reader)->culprit, 3);
      continue;
    }
    try {
      LineUpSettings::Read(reader);
      // Reached only when Read did not throw. An exception of another type is not caught below and
      // also fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const Vantor::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/classic/test.json"), std::string::npos) << message;
      EXPECT_NE(message.find(std::string("minigames[2].settings.") + c.field), std::string::npos) << message;
    }
  }
}

// Uses the real main scene instead of Build, so the panel is the registered one. Neither Init nor
// a frame follows the factory call, which shows that making the manager is enough to attach the
// panel.
TEST_F(LineUpRig, TheMainSceneRegistersThePanelAndEveryStepIsAttachedToIt) {
  StartRoot();
  harness.Scenes().RegisterScene(
      "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
  harness.Scenes().LoadScene("MainScene");
  Frames(2);
  ASSERT_NE(Vantor::ApplicationManager::currentSceneManager(), nullptr);
  auto& registered = Vantor::ApplicationManager::currentSceneManager()->UI()->GetPanel<LineUpMinigamePanel>();
  engine::GameObject& host = engine::GameObject::Create("LineUp step");
  Vantor::LineUpKind().CreateManager()(host, step);
  EXPECT_EQ(LineUpMinigameManager::attachedUI, &registered);
}

// The line-up as a case shows it, drawn by the real renderer at 540 x 960 in
// both languages and saved next to the tests (build/tests): lineup-start-LANG.png
// when the suspects are in, lineup-end-LANG.png with the pick's ring.
TEST_F(LineUpRig, TheScreenReadsAtPhoneSizeInEnglishAndFrench) {
  // Comes before Build so that the panel is made with the asset manager.
  WithPictures();
  Build();
  for (const char* language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    // Made before the step starts and replaced on the next turn of the loop, so that each step is
    // shown in its own language.
    engine::Localization texts(CASEFILE_ASSETS_DIR "/i18n", language,
                               engine::NumberCulture::ForLanguage(language));
    // The second picture uses the line of five, the more crowded layout. Culprit 1 is face 14
    // there, which fits the clues Author chooses for five suspects.
    if (std::string(language) == "fr") Author(Faces({"01", "14", "10", "13", "05"}), 1);
    LineUpMinigameManager& lineUp = StartStep();
    WaitForEntrance();
    for (int i = 0; i < panel->SuspectCount(); ++i) {
      const engine::Rect area =
          static_cast<engine::ui::RectTransform&>(panel->SuspectButtons()[i]->GetTransform()).CanvasRect();
      EXPECT_GE(area.width, 88.0f);
      EXPECT_GE(area.height, 88.0f);
      EXPECT_TRUE(panel->SuspectFaces()[i]->GetSprite().texture) << "suspect " << i;
    }
    for (int i = 0; i < panel->ClueCount(); ++i)
      EXPECT_TRUE(panel->ClueImages()[i]->GetSprite().texture) << "clue " << i;
    const auto dir = std::filesystem::current_path();
    ASSERT_TRUE(
        rendering->Renderer().SavePng((dir / ("lineup-start-" + std::string(language) + ".png")).string()));
    // Press and release are sent apart, with a short run of frames after, so the picture is taken
    // while the ring is still on the screen.
    harness.PointerDown(ScreenPointOf(lineUp.TrueIndex()));
    Frames(1);
    harness.PointerUp(ScreenPointOf(lineUp.TrueIndex()));
    Frames(8);
    ASSERT_TRUE(
        rendering->Renderer().SavePng((dir / ("lineup-end-" + std::string(language) + ".png")).string()));
    // Lets the ring and the finished step play out before the next language starts on the same
    // panel.
    Frames(30);
  }
}

}  // namespace
}  // namespace lineuptest
