/*
 * Plays whole scan steps on the real scene and checks how the ring fills, empties, pauses and ends
 * in a win. StartStep builds the scene and panel, makes the manager through its kind's factory and
 * hooks it to tick; the tests then place the scanner by hand or drag it by touch, run frames, and
 * read the scanner, the panel and the results in heard. The timings rest on a ring that fills by
 * 0.4 a second, so a whole scan takes 2.5 s, with the win 0.75 s later. A last test reads settings
 * alone and checks what is refused.
 */
#include <gtest/gtest.h>

#include "ScanRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "minigames/common/Scanner.h"
#include "minigames/scan/ScanAutoplay.h"
#include "minigames/scan/ScanKind.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "minigames/scan/ScanMinigamePanel.h"
#include "minigames/scan/ScanSettings.h"

namespace scantest {
namespace {

using Vantor::ScanMinigameManager;
using Vantor::ScanSettings;
using Vantor::Scene::MainScene::Scanner;
using Vantor::Scene::MainScene::UI::ScanMinigamePanel;

// A scan step at (20, 0): a print hidden on the kitchen worktop up and to the left.
class ScanMinigameTest : public ScanRig {
 protected:
  // Being off the origin, this place shows up a position that was worked out without it.
  static constexpr engine::Vec2 kPlace{20.0f, 0.0f};

  static nlohmann::json Settings(const char* type = "Fingerprint",
                                 const char* picture = "sprites/fingerprints/fingerprint_04.svg") {
    return {{"type", type},
            {"scene", "sprites/scan/scene_kitchen.svg"},
            {"evidence", {{"picture", picture}, {"position", {-1.0, 1.0}}}}};
  }

  // Builds the scene, then the step, then the manager, and sets tick only after Init, so no update
  // reaches a manager that is not initialised. The single frame at the end gives the panel and
  // scanner their first update before a test looks at them. Calling it again within one test
  // starts a fresh step and points panel and manager at the new ones.
  ScanMinigameManager& StartStep(const nlohmann::json& settings = Settings()) {
    BuildScene(kPlace, [this](engine::Transform& root) {
      panel = &ScanMinigamePanel::Create(root, assets.get());
      panel->Show();
    });
    step = Authored<ScanSettings>(Vantor::MiniGameType::Scan, "Scan", settings, kPlace);
    engine::GameObject& host = engine::GameObject::Create("Scan step");
    // The factory returns the base type; the cast holds because the scan kind makes a
    // ScanMinigameManager.
    manager = &static_cast<ScanMinigameManager&>(Vantor::ScanKind().CreateManager()(host, step));
    manager->Init(0);
    tick = [this] { manager->UpdateManager(); };
    Run(1);
    return *manager;
  }

  Scanner& scanner() const { return manager->GetScanner(); }
  engine::Vec3 EvidenceAt() const { return manager->Evidence().GetTransform().Position(); }
  // Puts the scanner somewhere by hand (no finger), as if it had been slid there.
  void PutScanner(engine::Vec3 world) { manager->ScannerObject().GetTransform().SetPosition(world); }
  // Far enough from the evidence to end the overlap, which the tests see as IsLoadingEvidence
  // turning false.
  void PutScannerAway() { PutScanner(EvidenceAt() + engine::Vec3{2.5f, -3.0f, 0.0f}); }

  ScanMinigamePanel* panel = nullptr;
  ScanMinigameManager* manager = nullptr;
};

TEST_F(ScanMinigameTest, LeavingTheEvidenceLosesEveryThingAndOnlyAFullOverlapFindsIt) {
  StartStep();
  EXPECT_EQ(panel->ProgressionText().GetText(), "0%");
  PutScanner(EvidenceAt());
  RunSeconds(2.0f);
  EXPECT_TRUE(scanner().IsLoadingEvidence());
  // 2 s at 0.4 a second is 0.8 of the ring; the tolerance takes up the frame or so that the
  // overlap needs to be noticed.
  EXPECT_NEAR(scanner().Progression(), 0.8f, 0.02f);
  EXPECT_FALSE(scanner().ScanFinished());

  PutScannerAway();
  RunSeconds(0.5f);
  EXPECT_FALSE(scanner().IsLoadingEvidence());
  EXPECT_EQ(scanner().Progression(), 0.0f) << "no partial credit";

  PutScanner(EvidenceAt());
  RunSeconds(2.0f);
  EXPECT_FALSE(scanner().ScanFinished()) << "2 s of the second pass are not a whole scan";
  // 2.0 s and 0.6 s make 2.6 s, just past the 2.5 s of a whole scan and still well inside the 0.75
  // s wait before the win.
  RunSeconds(0.6f);
  EXPECT_TRUE(scanner().ScanFinished());
  EXPECT_EQ(scanner().Progression(), scanner().MaxProgression());
  EXPECT_EQ(panel->ProgressionText().GetText(), "100%");
  EXPECT_EQ(manager->HiddenEvidence().maskInteraction, engine::MaskInteraction::None)
      << "once found, the evidence shows without the lens";
  EXPECT_TRUE(heard.empty()) << "the win comes 0.75 s after the scan";
  RunSeconds(0.8f);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ScanMinigameTest, ThePercentageIsTheNearestWholeNumberWithHalvesToEven) {
  struct Case {
    float progress, max;
    const char* shown;
  };
  // The halves used here are exact in binary, so they test the rounding rule and not float error:
  // 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62. A maximum of zero gives 0% instead of
  // a division by zero.
  for (const Case& c : {Case{0.0f, 1.0f, "0%"}, Case{1.0f, 1.0f, "100%"}, Case{0.4f, 1.0f, "40%"},
                        Case{0.125f, 1.0f, "12%"}, Case{0.375f, 1.0f, "38%"}, Case{0.625f, 1.0f, "62%"},
                        Case{0.334f, 1.0f, "33%"}, Case{0.25f, 0.5f, "50%"}, Case{0.3f, 0.0f, "0%"}}) {
    EXPECT_EQ(Scanner::PercentText(c.progress, c.max), c.shown) << c.progress << " of " << c.max;
  }
  // And on the panel while a scan runs: one second is 0.4 of the ring.
  StartStep();
  PutScanner(EvidenceAt());
  RunSeconds(1.0f);
  // stoi stops at the percent sign, so the text can be read as a number.
  const int shown = std::stoi(panel->ProgressionText().GetText());
  EXPECT_NEAR(shown, 40, 2);
  EXPECT_NEAR(panel->ProgressionImage().FillAmount(), scanner().Progression(), 1e-5f);
}

TEST_F(ScanMinigameTest, NothingFillsWhileTheScreenFadesAndTheScanGoesOnAfter) {
  StartStep();
  PutScanner(EvidenceAt());
  RunSeconds(1.0f);
  const float before = scanner().Progression();
  fx->FadeIn();
  Run(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // Without the pause these 3 s would add 1.2 to the 0.4 already there and finish the scan.
  RunSeconds(3.0f);
  EXPECT_EQ(scanner().Progression(), before);
  EXPECT_FALSE(scanner().ScanFinished());
  fx->FadeOut();
  RunUntilFadeEnds();
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  // The ring kept its 0.4, and 1.6 s more adds 0.64, which passes the whole. Had the fade emptied
  // it, 0.64 would fall short and the scan would not be finished.
  RunSeconds(1.6f);
  EXPECT_TRUE(scanner().ScanFinished());
}

TEST_F(ScanMinigameTest, TheScannerFollowsTheFingerUntilTheScanIsDone) {
  StartStep();
  // It starts where the tuning puts it, from the step's place.
  EXPECT_EQ(manager->ScannerObject().GetTransform().Position().x, kPlace.x);
  EXPECT_TRUE(panel->HintVisible());
  RunSeconds(1.0f);  // the screen's fade-in lets go of the finger
  const engine::Vec3 target = EvidenceAt();
  touch.Drag(touch.ScreenPointOfWorld(manager->StartPosition()), touch.ScreenPointOfWorld(target), 0.5f);
  // The drag takes 0.5 s; the extra 0.1 s lets the scanner settle on the target before its place
  // is compared.
  RunSeconds(0.6f);
  EXPECT_FALSE(panel->HintVisible()) << "the hint goes with the first touch";
  EXPECT_NEAR(manager->ScannerObject().GetTransform().Position().x, target.x, 0.05f);
  EXPECT_NEAR(manager->ScannerObject().GetTransform().Position().y, target.y, 0.05f);
  // The finger is up by now and the scanner stays where it was left, so the ring goes on filling
  // without a touch.
  RunSeconds(2.6f);
  ASSERT_TRUE(scanner().ScanFinished());
  // A finger afterwards no longer moves it.
  const engine::Vec3 done = manager->ScannerObject().GetTransform().Position();
  touch.Drag(touch.ScreenPointOfWorld(target), touch.ScreenPointOfWorld(target + engine::Vec3{1, -2, 0}),
             0.3f);
  RunSeconds(0.4f);
  EXPECT_EQ(manager->ScannerObject().GetTransform().Position(), done);
  // With the 0.4 s above, this outlasts the 0.75 s between the end of the scan and the win.
  RunSeconds(0.5f);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ScanMinigameTest, EachKindNamesItselfAndTitlesItsPanel) {
  struct Case {
    const char* type;
    const char* picture;
    const char* name;
  };
  // StartStep hands assets.get() to the panel, and that pointer is null until WithPictures has
  // run, so this call comes first.
  WithPictures();
  for (const Case& c : {Case{"Fingerprint", "sprites/fingerprints/fingerprint_04.svg", "Scan_Fingerprint"},
                        Case{"DNA", "sprites/dna/dna_05.svg", "Scan_DNA"},
                        Case{"Weapon", "sprites/weapons/knife.svg", "Scan_Weapon"}}) {
    StartStep(Settings(c.type, c.picture));
    EXPECT_EQ(manager->GetMinigameType(), c.name);
    EXPECT_EQ(step.TypeString(), c.name) << "the daily counter key";
    EXPECT_FALSE(manager->Title().empty());
    EXPECT_EQ(manager->GetClueSprite().name, c.picture);
    EXPECT_FALSE(panel->OnBackAction());
    // The flag is static and the fixture clears it at SetUp and TearDown, which run once for the
    // whole loop, so it is cleared by hand between steps.
    Vantor::Level::minigameFinished = false;
  }
  // A value outside the three kinds above gets an empty title term.
  EXPECT_EQ(ScanMinigameManager::TitleTerm(static_cast<ScanMinigameManager::ScanType>(7)), std::string());
}

TEST_F(ScanMinigameTest, AnotherScanStepOfTheCaseDoesNotAnswerThisOnesScanner) {
  StartStep();
  // A later step of the same case, built and switched off as the case runner keeps it.
  engine::GameObject& laterHost = engine::GameObject::Create("Later scan step");
  // This second manager is made from the same step but never given Init or a tick. The result
  // event is static and heard records whoever raises it, so an answer from this one would show as
  // a second entry.
  auto& later = static_cast<ScanMinigameManager&>(Vantor::ScanKind().CreateManager()(laterHost, step));
  laterHost.SetActive(false);
  PutScanner(EvidenceAt());
  // 2.5 s of scanning and the 0.75 s wait come to 3.25 s, so the win falls inside this run.
  RunSeconds(3.5f);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "one win, from the step being played";
  EXPECT_FALSE(later.IsInitialized());
}

TEST_F(ScanMinigameTest, AnIdlePlayerSeesTheSpotGlint) {
  StartStep();
  // The run stops half a second short of the first hint, and the next second carries it half a
  // second past. Staying half a second off the mark keeps the counts clear of frame rounding, and
  // one more kHintEvery then brings exactly the second hint.
  RunSeconds(ScanMinigameManager::kHintAfter - 0.5f);
  EXPECT_EQ(manager->HintsShown(), 0);
  RunSeconds(1.0f);
  EXPECT_EQ(manager->HintsShown(), 1);
  RunSeconds(ScanMinigameManager::kHintEvery);
  EXPECT_EQ(manager->HintsShown(), 2);
}

TEST_F(ScanMinigameTest, TheBuiltInPlayerFindsTheEvidenceByTouchAlone) {
  StartStep(Settings("Weapon", "sprites/weapons/knife.svg"));
  Vantor::ScanAutoplay player;
  // Replaces the tick set by StartStep, so it has to update the manager itself. It holds player by
  // reference and must not be run once this test's body has ended. The player stops as soon as the
  // step is finished, so it sends no touches to a step already won.
  tick = [&] {
    manager->UpdateManager();
    if (!Vantor::Level::minigameFinished) player.Play(*manager, touch, true);
  };
  RunSeconds(8.0f);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "a scan cannot be lost, even on the defeat path";
}

TEST(ScanSettingsTest, RefusesEvidenceOffItsPoolOrOffTheSurface) {
  const auto read = [](const nlohmann::json& settings) {
    return ScanSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  };
  const nlohmann::json good = {
      {"type", "DNA"},
      {"scene", "sprites/scan/scene_desk.svg"},
      {"evidence", {{"picture", "sprites/dna/dna_05.svg"}, {"position", {1.0, -1.0}}}}};
  // The settings leave the size out, so this is the default.
  EXPECT_EQ(read(good)->evidence.size, 1.4f);
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* mentions;
  };
  for (const Case& c :
       {Case{"/evidence/picture", "sprites/fingerprints/fingerprint_01.svg", "sprites/dna/"},
        Case{"/evidence/position", {3.0, 0.0}, "surface"}, Case{"/evidence/size", 9.0, "size"},
        Case{"/scene", "sprites/collect/room_office.svg", "lens"}, Case{"/type", "Face", "type"},
        Case{"/decoys", nlohmann::json::array(), "decoys"}}) {
    nlohmann::json bad = good;
    // Each case changes one value in a fresh copy of the good settings. Writing through the
    // pointer also creates a key that was absent, which is how the size and the unknown decoys
    // field get in.
    bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
      read(bad);
      ADD_FAILURE() << c.pointer << " was accepted";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace scantest
