/*
 * Plays the step where a glass shows what two suspects carry and a tap on a tag accuses one of
 * them. StartStep builds the scene, the panel and the manager and waits out the entrance; the
 * tests then tap tags or drag the glass and read the answers from heard. A tap is answered at once
 * with an effect, but a choice is reported only when no fade is running and none has been reported
 * yet, until a second chance opens the tags again. The last test checks which settings are
 * refused.
 */
#include <gtest/gtest.h>

#include "../scan/ScanRig.h"
#include "cases/LoseRVPopup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "minigames/scan_suspect/ScanSuspectAutoplay.h"
#include "minigames/scan_suspect/ScanSuspectKind.h"
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"
#include "minigames/scan_suspect/ScanSuspectSettings.h"

namespace scantest {
namespace {

using Vantor::Level;
using Vantor::ScanSuspectMinigameManager;
using Vantor::ScanSuspectSettings;
using Vantor::Scene::MainScene::UI::ScanSuspectMinigamePanel;

class ScanSuspectTest : public ScanRig {
 protected:
  static constexpr engine::Vec2 kPlace{40.0f, 0.0f};

  // Just the carrier varies. The knife goes to the side named by the flag and the phone to the
  // other, so the tests can tell the two pockets apart by their pictures.
  static nlohmann::json Settings(bool isLeftSuspect) {
    return {{"isLeftSuspect", isLeftSuspect},
            {"leftSuspect", "sprites/faces/face_03.svg"},
            {"rightSuspect", "sprites/faces/face_07.svg"},
            {"weapon", "sprites/weapons/knife.svg"},
            {"decoy", "sprites/photo/phone.svg"},
            {"room", "sprites/scan_suspect/room_lobby.svg"}};
  }

  ScanSuspectMinigameManager& StartStep(bool isLeftSuspect) {
    BuildScene(kPlace, [this](engine::Transform& root) {
      panel = &ScanSuspectMinigamePanel::Create(root, assets.get());
      panel->Show();
    });
    step = Authored<ScanSuspectSettings>(Vantor::MiniGameType::ScanSuspect, "ScanSuspect",
                                         Settings(isLeftSuspect), kPlace);
    engine::GameObject& host = engine::GameObject::Create("ScanSuspect step");
    manager =
        &static_cast<ScanSuspectMinigameManager&>(Vantor::ScanSuspectKind().CreateManager()(host, step));
    manager->Init(0);
    // Set after Init, so the manager is not updated before it is initialised.
    tick = [this] { manager->UpdateManager(); };
    // The screen's fade-in and the title's entrance.
    RunSeconds(1.0f);
    return *manager;
  }

  // Turns a side, 0 for left and 1 for right, into the screen point of that suspect's tag.
  engine::Vec2 TagPoint(int side) const {
    const auto& button = side == 0 ? panel->FirstSuspectButton() : panel->SecondSuspectButton();
    return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform()));
  }
  void TapSide(int side) {
    touch.Tap(TagPoint(side));
    // The tap is played by the frames that follow, so the frame is noted before they run. The
    // difference from heardAtFrame is then the delay the player would feel.
    const int tappedAt = frame;
    Run(3);
    tapFrame = tappedAt;
  }

  ScanSuspectMinigamePanel* panel = nullptr;
  ScanSuspectMinigameManager* manager = nullptr;
  int tapFrame = 0;
};

// The parameter says whether the left suspect carries the weapon.
class ScanSuspectSidesTest : public ScanSuspectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScanSuspectSidesTest, TheOneWithTheWeaponWinsAndTheOtherLosesAtOnce) {
  const bool leftCarries = GetParam();
  for (const bool pickCarrier : {true, false}) {
    StartStep(leftCarries);
    // Through the glass, the carrier's pocket holds the weapon, the other's the phone.
    const int carrier = leftCarries ? 0 : 1;
    // The pocket shows an X-ray picture named after the item's own file: sprites/weapons/knife.svg
    // becomes sprites/scan_suspect/xray_knife.svg.
    EXPECT_EQ(manager->PocketItem(carrier).sprite.name, "sprites/scan_suspect/xray_knife.svg");
    EXPECT_EQ(manager->PocketItem(1 - carrier).sprite.name, "sprites/scan_suspect/xray_phone.svg");
    // Drawn only inside the mask, so the item stays hidden until the glass is over it.
    EXPECT_EQ(manager->PocketItem(carrier).maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    TapSide(pickCarrier ? carrier : 1 - carrier);
    ASSERT_EQ(heard, std::vector<bool>{pickCarrier});
    EXPECT_LE(heardAtFrame.front() - tapFrame, 2) << "no delay: the tap's own frame, or the next";
    // The count starts afresh with the new panel that StartStep makes on each pass.
    EXPECT_EQ(panel->EffectsSpawned(), 1);
    Level::minigameFinished = false;
  }
}

INSTANTIATE_TEST_SUITE_P(EitherSide, ScanSuspectSidesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LeftCarries" : "RightCarries"; });

TEST_F(ScanSuspectTest, TwoQuickTapsReportOnceAndATapDuringAFadeReportsNothing) {
  StartStep(true);
  fx->FadeIn();
  Run(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // Calls the handler directly, so the choice surely arrives while the fade is on, whatever the
  // fade does to touches.
  panel->OnFirstSuspectChoosed();
  EXPECT_EQ(panel->EffectsSpawned(), 1) << "the touch is answered even so";
  EXPECT_EQ(panel->ReportedChoices(), 0);
  fx->FadeOut();
  RunUntilFadeEnds();
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  EXPECT_TRUE(heard.empty());

  // Both taps are queued before any frame runs, so they follow each other as closely as the driver
  // allows. The left suspect carries the weapon and the right tag is tapped first, so the one
  // result has to be a loss.
  touch.Tap(TagPoint(1));
  touch.Tap(TagPoint(0));
  Run(8);
  EXPECT_EQ(heard, std::vector<bool>{false}) << "the first tap decides";
  EXPECT_EQ(panel->ReportedChoices(), 1);
}

TEST_F(ScanSuspectTest, MovingTheGlassNeverEndsTheStep) {
  StartStep(false);
  const engine::Vec3 rest = manager->ScannerTransform().GetTransform().Position();
  // Over both suspects, their pockets and down across the tags, and back.
  touch.Drag(touch.ScreenPointOfWorld(rest), touch.ScreenPointOfWorld(manager->PocketPosition(0)), 0.6f);
  touch.Drag(touch.ScreenPointOfWorld(manager->PocketPosition(0)), TagPoint(1), 0.8f);
  // Starts 200 pixels away from the right tag and ends on the left one, so the finger is lifted
  // over a tag without having been pressed on it. That must not count as a tap.
  touch.Drag(TagPoint(1) + engine::Vec2{0.0f, -200.0f}, TagPoint(0), 0.8f);
  // The three drags take 2.2 s together, so the run covers them all and leaves time for a late
  // result to show.
  RunSeconds(3.0f);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(panel->ReportedChoices(), 0);
  EXPECT_NE(manager->ScannerTransform().GetTransform().Position(), rest) << "the glass followed the finger";
  EXPECT_FALSE(Level::minigameFinished);
}

TEST_F(ScanSuspectTest, AfterASecondChanceTheTagsTakeANewTap) {
  StartStep(true);
  TapSide(1);
  ASSERT_EQ(heard, std::vector<bool>{false});
  // The continue popup clears the flag before the second-chance event.
  Level::minigameFinished = false;
  // Stands in for the popup by raising its event directly. The panel has already reported a
  // choice, and this is what makes it accept another.
  Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
  RunSeconds(0.5f);
  TapSide(0);
  // The list is emptied only when a scene is built, so it holds the loss and then the win of the
  // same step.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ScanSuspectTest, TheStepNamesItselfAndShowsTheWeapon) {
  // Needed before StartStep here, because the weapon's texture and the English title come from the
  // real assets and texts.
  WithPictures();
  StartStep(true);
  EXPECT_EQ(manager->GetMinigameType(), "ScanSuspect");
  EXPECT_FALSE(panel->OnBackAction());
  EXPECT_NE(panel->WeaponImage().GetSprite().texture, nullptr);
  EXPECT_EQ(panel->TitleText().GetText(), "WHO CARRIES THE WEAPON?");
  EXPECT_TRUE(panel->EntranceDone());
}

class ScanSuspectAutoplayTest : public ScanSuspectTest, public ::testing::WithParamInterface<bool> {};

// The parameter is the lose flag handed to the player. The right suspect carries the weapon, so
// winning means picking the second tag and losing the first.
TEST_P(ScanSuspectAutoplayTest, TheBuiltInPlayerLooksThenPicksByTouchAlone) {
  const bool lose = GetParam();
  StartStep(false);
  Vantor::ScanSuspectAutoplay player;
  // Takes the place of StartStep's tick and so updates the manager as well. The player is held by
  // reference and lasts as long as this body.
  tick = [&] {
    manager->UpdateManager();
    if (!Level::minigameFinished) player.Play(*manager, touch, lose);
  };
  RunSeconds(4.0f);
  EXPECT_EQ(heard, std::vector<bool>{!lose}) << (lose ? "the defeat path picks the other one" : "");
}

INSTANTIATE_TEST_SUITE_P(WinOrLose, ScanSuspectAutoplayTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Lose" : "Win"; });

TEST(ScanSuspectSettingsTest, RefusesWhatTheGlassCouldNotShow) {
  const auto read = [](const nlohmann::json& settings) {
    return ScanSuspectSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  };
  // Leaves the room out, so the default has to be filled in, and gives both suspects the same
  // coat, which is allowed. The decoy is itself taken from the weapons, so a decoy may be a weapon
  // as long as it is not the same one.
  nlohmann::json good = {{"isLeftSuspect", false},
                         {"leftSuspect", "sprites/faces/face_03.svg"},
                         {"rightSuspect", "sprites/faces/face_07.svg"},
                         {"weapon", "sprites/weapons/axe.svg"},
                         {"decoy", "sprites/weapons/rope.svg"},
                         {"coats", {"hoodie", "hoodie"}}};
  const auto record = read(good);
  EXPECT_EQ(record->room, ScanSuspectSettings::kDefaultRoom);
  EXPECT_EQ(record->coats[0], "hoodie");
  struct Case {
    const char* field;
    nlohmann::json value;
    const char* mentions;
  };
  for (const Case& c : {Case{"rightSuspect", "sprites/faces/face_03.svg", "differ"},
                        Case{"leftSuspect", "sprites/suspects/portrait_03.svg", "sprites/faces/"},
                        Case{"weapon", "sprites/photo/phone.svg", "sprites/weapons/"},
                        Case{"decoy", "sprites/weapons/axe.svg", "something else"},
                        Case{"decoy", "sprites/collect/apple.svg", "X-ray"},
                        Case{"room", "sprites/collect/room_office.svg", "looking-glass"},
                        Case{"coats", {"cape", "hoodie"}, "trench"}, Case{"culprit", 0, "culprit"}}) {
    // A fresh copy for each case, so a refusal can come only from the one field changed. The
    // message has to mention the word given, which tells the author what was expected.
    nlohmann::json bad = good;
    bad[c.field] = c.value;
    try {
      read(bad);
      ADD_FAILURE() << c.field << " was accepted";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
  // Who carries the weapon has no default: without the flag the step is refused.
  good.erase("isLeftSuspect");
  EXPECT_THROW(read(good), std::exception);
}

}  // namespace
}  // namespace scantest
