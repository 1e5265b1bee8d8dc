/*
 * Tests Collect steps from two sides: reading a room's settings from JSON, and playing a room with
 * a simulated finger. Kitchen supplies a valid room that tests use whole or change in one place.
 * In the fixture, Start builds the scene and its panel first and the step second, then keeps
 * pointers to panel and manager for the checks. Touches go in as screen points, frames advance
 * through the rig's Run, and results are read from the manager, the panel, the recorded haptic
 * pulses and the rig's finishedWin.
 */
#include <gtest/gtest.h>

#include "SceneStepRig.h"
#include "content/ContentError.h"
#include "engine/ui/Image.h"
#include "minigames/collect/CollectAutoplay.h"
#include "minigames/collect/CollectKind.h"
#include "minigames/collect/CollectMinigameManager.h"
#include "minigames/collect/CollectMinigamePanel.h"
#include "minigames/collect/CollectSettings.h"
#include "minigames/collect/FakeClue.h"

namespace scenesteptest {
namespace {

using Vantor::CollectMinigameManager;
using Vantor::CollectSettings;
using Vantor::FakeClue;
using Vantor::Scene::MainScene::UI::CollectMinigamePanel;

// Item("key", 1.2f, -1.0f) gives picture "sprites/collect/key.svg" at [1.2, -1.0]. No size is
// written, so reading falls back to CollectSettings::kDefaultSize.
nlohmann::json Item(const char* picture, float x, float y) {
  return {{"picture", std::string("sprites/collect/") + picture + ".svg"}, {"position", {x, y}}};
}

// A kitchen with two clues and two decoys.
nlohmann::json Kitchen() {
  // Order matters to the tests: clue 0 is the glove, clue 1 the key and decoy 0 the mug, and they
  // are addressed by those indices.
  return {{"backdrop", "sprites/collect/room_kitchen.svg"},
          {"clues", {Item("glove", -1.2f, 0.5f), Item("key", 1.2f, -1.0f)}},
          {"decoys", {Item("mug", 0.0f, 1.6f), Item("plant", -1.4f, -2.0f)}}};
}

class CollectMinigameTest : public SceneStepRig {
 protected:
  // Must run before panel or manager is used. A place other than the origin goes to both the
  // camera and the step, which keeps the room in view.
  CollectMinigameManager& Start(const nlohmann::json& settings = Kitchen(),
                                engine::Vec2 place = {0.0f, 0.0f}) {
    // assets is still empty here because this fixture never calls WithPictures, so the panel is
    // created with a null asset manager.
    StartScene(place, [this](engine::Transform& canvas) {
      panel = &CollectMinigamePanel::Create(canvas, assets.get());
    });
    // The cast is unchecked; it holds because the step is made by CollectKind's own factory.
    manager = &static_cast<CollectMinigameManager&>(
        StartStep(Vantor::CollectKind(), Vantor::MiniGameType::Collect, "Collect", settings, place));
    return *manager;
  }
  // Returns only when the touch has played out and two more frames have run, so callers can check
  // results at once.
  void TapWorld(engine::Vec3 world) {
    touch.Tap(ScreenOf(world));
    Settle();
  }

  // Neither pointer owns its object; both are null until Start sets them.
  CollectMinigamePanel* panel = nullptr;
  CollectMinigameManager* manager = nullptr;
};

// Each bad case differs from the valid Kitchen in one respect, so the error can be tied to one
// field path as well as to the file name.
TEST(CollectSettingsTest, RefusesWhatARoomCannotBeAndNamesTheField) {
  struct Case {
    const char* what;
    nlohmann::json settings;
    const char* field;
  };
  auto without = [](const char* field) {
    nlohmann::json s = Kitchen();
    s.erase(field);
    return s;
  };
  // Replaces clue 0, which is why the expected paths read settings.clues[0].
  auto withClue = [](nlohmann::json clue) {
    nlohmann::json s = Kitchen();
    s["clues"][0] = std::move(clue);
    return s;
  };
  nlohmann::json tooMany = Kitchen();
  // Two clues from Kitchen plus these four make the six that must be refused.
  for (int i = 0; i < 4; ++i) tooMany["clues"].push_back(Item("phone", 0.0f, 0.0f));
  nlohmann::json unknown = Kitchen();
  unknown["slots"] = 2;
  nlohmann::json small = Item("glove", 0.0f, 0.0f);
  small["size"] = 0.4;
  const Case cases[] = {
      {"no backdrop", without("backdrop"), "settings.backdrop"},
      {"no clues", without("clues"), "settings.clues"},
      {"an empty clue list",
       [] {
         nlohmann::json s = Kitchen();
         s["clues"] = nlohmann::json::array();
         return s;
       }(),
       "settings.clues"},
      {"six clues", tooMany, "settings.clues"},
      {"an unknown field", unknown, "settings.slots"},
      {"a clue outside the room", withClue(Item("glove", 3.5f, 0.0f)), "settings.clues[0].position"},
      {"a clue without a place", withClue({{"picture", "sprites/collect/glove.svg"}}),
       "settings.clues[0].position"},
      {"a clue too small to touch", withClue(small), "settings.clues[0].size"},
      {"a missing picture", withClue(Item("no_such_thing", 0.0f, 0.0f)), "settings.clues[0].picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Reaching the line after Read means nothing was thrown, which counts as a failure. An
      // exception of another type is not caught here and fails the test too.
      CollectSettings::Read(
          engine::ContentReader(c.settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      ADD_FAILURE() << "accepted";
    } catch (const Vantor::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/test.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
  // The unchanged Kitchen must be accepted; without this check a reader that refused everything
  // would pass the cases above.
  const auto read = CollectSettings::Read(
      engine::ContentReader(Kitchen(), "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  ASSERT_EQ(read->clues.size(), 2u);
  EXPECT_EQ(read->decoys.size(), 2u);
  EXPECT_FLOAT_EQ(read->clues[1].position.y, -1.0f);
  EXPECT_FLOAT_EQ(read->clues[1].size, CollectSettings::kDefaultSize);
}

TEST_F(CollectMinigameTest, SlotsStartAsShadowsOnePerClue) {
  Start();
  // Two clues and two decoys give two slots: decoys get none.
  ASSERT_EQ(panel->SlotCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(panel->IsSlotLit(i));
    EXPECT_EQ(panel->Slot(i).GetColor(), CollectMinigamePanel::kShadowColor);
  }
  EXPECT_EQ(manager->GetMinigameType(), "Collect");
  EXPECT_EQ(manager->Decoys().size(), 2u);
}

// Each clue lights its own slot with a light pulse; the last one reports the
// win after the panel's end delay, and only then.
TEST_F(CollectMinigameTest, EveryClueLightsItsSlotAndTheLastFinishesTheStep) {
  Start();
  // Clue 1 goes first, so a panel that merely filled its slots from the left would fail here.
  TapWorld(manager->ClueCentre(1));
  EXPECT_TRUE(panel->IsSlotLit(1));
  EXPECT_FALSE(panel->IsSlotLit(0));
  EXPECT_FALSE(manager->IsClueRemaining(1));
  EXPECT_EQ(Pulses(platform::HapticImpact::Light), 1);
  // Two seconds with one clue still out show that a single find does not end the step.
  RunSeconds(2.0f);
  EXPECT_FALSE(finishedWin.has_value());

  TapWorld(manager->ClueCentre(0));
  EXPECT_EQ(panel->CollectedCount(), 2);
  EXPECT_TRUE(Vantor::Level::minigameFinished);
  // Taken after the tap has settled, so a few frames later than the pick itself; the 0.1 s
  // tolerance below, six frames, leaves room for that.
  const int pickedAt = frame;
  RunSeconds(1.0f);
  ASSERT_TRUE(finishedWin.has_value());
  EXPECT_TRUE(*finishedWin);
  EXPECT_NEAR((finishedAtFrame - pickedAt) / 60.0f, panel->EndDelay(), 0.1f);
  // With the second before it, slot 0 is read 96 frames after the tap settled and must be fully
  // white by then.
  RunSeconds(0.6f);
  EXPECT_EQ(panel->Slot(0).GetColor(), engine::Color::White());
}

// A decoy shakes with a medium pulse, however often it is tapped, and never
// lights a slot or moves the step towards its end.
TEST_F(CollectMinigameTest, ADecoyShakesAndNeverLightsASlot) {
  Start();
  FakeClue& mug = *manager->Decoys()[0];
  ASSERT_TRUE(mug.GetGameObject().CompareTag(FakeClue::kTag));
  for (int tap = 1; tap <= 3; ++tap) {
    // The position is read afresh for every tap, so the finger aims at the mug even if an earlier
    // shake has moved it.
    TapWorld(mug.GetTransform().Position());
    EXPECT_EQ(mug.ShakeCount(), tap);
  }
  EXPECT_EQ(Pulses(platform::HapticImpact::Medium), 3);
  EXPECT_EQ(Pulses(platform::HapticImpact::Light), 0);
  EXPECT_EQ(panel->CollectedCount(), 0);
  EXPECT_FALSE(panel->IsSlotLit(0));
  EXPECT_FALSE(panel->IsSlotLit(1));
  EXPECT_EQ(manager->RemainingClueCount(), 2);
  RunSeconds(1.0f);
  EXPECT_FALSE(finishedWin.has_value());
  EXPECT_FALSE(mug.GetGameObject().IsDestroying());
}

// One finger held on a pile: the top clue goes on the touch's first frame and
// the one lying exactly under it on the next, with no second tap.
TEST_F(CollectMinigameTest, AHeldFingerPicksAClueUnderAnotherOnTheNextFrame) {
  nlohmann::json pile = Kitchen();
  // Both clues share one point, so the finger never has to move to reach the second.
  pile["clues"] = {Item("glove", 0.5f, -0.5f), Item("key", 0.5f, -0.5f)};
  Start(pile);
  touch.Press(ScreenOf(manager->ClueCentre(0)));
  // Single frames instead of Settle, because the test is about which frame each clue goes on.
  Run(1);
  EXPECT_EQ(manager->RemainingClueCount(), 1);
  Run(1);
  EXPECT_EQ(manager->RemainingClueCount(), 0);
  Run(5);
  EXPECT_EQ(panel->CollectedCount(), 2);
  touch.Release();
  Settle();
}

// A touch that starts on the floor does nothing, even when it slides onto a clue.
TEST_F(CollectMinigameTest, ATouchStartingOnNothingPicksNothingUntilLifted) {
  Start();
  // (2, 3) is clear of both clues and both decoys; the drag then ends on the glove. The empty
  // pulse list also shows that no decoy was set off on the way.
  touch.Drag(ScreenOf({2.0f, 3.0f, 0.0f}), ScreenOf(manager->ClueCentre(0)), 0.2f);
  Settle();
  EXPECT_EQ(manager->RemainingClueCount(), 2);
  EXPECT_TRUE(motor.pulses.empty());
}

TEST_F(CollectMinigameTest, TapsDuringAScreenFadeAreIgnored) {
  Start();
  Vantor::FXManager& fx = Vantor::FXManager::Create(canvasRoot->GetGameObject().GetScene(), nullptr, nullptr);
  fx.FadeIn(0.0f, false);
  // Confirms the fade is in force first, so the ignored tap can be put down to it.
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  TapWorld(manager->ClueCentre(0));
  EXPECT_EQ(manager->RemainingClueCount(), 2);
  EXPECT_TRUE(motor.pulses.empty());
}

// A step away from the world's origin: the camera's place turns the finger
// into a world point.
TEST_F(CollectMinigameTest, TheRoomFollowsTheStepsPlace) {
  Start(Kitchen(), {30.0f, -12.0f});
  const engine::Vec3 key = manager->ClueCentre(1);
  // The key's own x of 1.2 plus the step's 30 gives 31.2.
  EXPECT_NEAR(key.x, 31.2f, 1e-4f);
  TapWorld(key);
  EXPECT_TRUE(panel->IsSlotLit(1));
}

TEST_F(CollectMinigameTest, AStuckPlayerSeesAClueNudgeItself) {
  Start();
  // Stops 30 frames short of the hint time, then runs 60 more to end 30 past it, so exactly one
  // hint falls between the two checks.
  RunSeconds(CollectMinigameManager::kHintSeconds - 0.5f);
  EXPECT_EQ(manager->HintsShown(), 0);
  RunSeconds(1.0f);
  EXPECT_EQ(manager->HintsShown(), 1);
}

// The built-in player wins through pointer taps alone, decoys untouched.
TEST_F(CollectMinigameTest, TheBuiltInPlayerTapsEveryClue) {
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "asked to lose" : "asked to win");
    if (lose) {
      TearDown();
      SetUp();
    }
    Start();
    // The factory takes the step that Start has filled in, so Start has to come first.
    auto player = Vantor::CollectKind().CreateAutoplay()(step);
    // The cap of 600 frames, ten seconds, keeps a stuck player from hanging the test.
    for (int i = 0; i < 600 && !finishedWin.has_value(); ++i) {
      player->Play(*manager, touch, lose);
      Run(1);
    }
    ASSERT_TRUE(finishedWin.has_value());
    EXPECT_TRUE(*finishedWin);
    EXPECT_EQ(Pulses(platform::HapticImpact::Medium), 0);
  }
}

}  // namespace
}  // namespace scenesteptest
