/*
 * Plays the torn-picture step through simulated touches and checks its settings reader without a
 * scene. The fixture builds the step from JSON; a test then turns a piece's world position into a
 * screen point, presses or drags there, and reads the outcome back from the manager's parts and
 * the piece transforms. Start has to come first, since panel and manager are null before it.
 * Pieces keep their authored index in AllPieces, while Parts shrinks with each snap, so progress
 * is measured by the size of Parts.
 */
#include <gtest/gtest.h>

#include "../collect/SceneStepRig.h"
#include "content/ContentError.h"
#include "engine/physics/BoxCollider2D.h"
#include "minigames/puzzle/PuzzleAutoplay.h"
#include "minigames/puzzle/PuzzleKind.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"
#include "minigames/puzzle/PuzzleSettings.h"
#include "ui/motion/SizeLerp.h"

namespace scenesteptest {
namespace {

using engine::Vec3;
using Vantor::PuzzleMinigameManager;
using Vantor::PuzzleSettings;
using Vantor::Scene::MainScene::UI::PuzzleMinigamePanel;

// The place counts from the picture's centre: 0.75 here plus a picturePosition of 1.4 gives the
// height 2.15 that the tests read from PlaceOf.
nlohmann::json Piece(int row, int col, engine::Vec2 place, engine::Vec2 start) {
  return {
      {"picture", "sprites/puzzle/photo_car_p" + std::to_string(row) + "_" + std::to_string(col) + ".svg"},
      {"place", {place.x, place.y}},
      {"start", {start.x, start.y}},
      {"size", {2.0f, 1.5f}}};
}

// The car photo in four pieces, scattered below it.
nlohmann::json CarPhoto() {
  // Quarters of 2 x 1.5 centred at ±1 and ±0.75 cover the 4 x 3 picture exactly, without gap or
  // overlap.
  return {{"picture", "sprites/puzzle/photo_car.svg"},
          {"pictureSize", {4.0f, 3.0f}},
          {"picturePosition", {0.0f, 1.4f}},
          {"pieces",
           {Piece(0, 0, {-1.0f, 0.75f}, {1.2f, -1.4f}), Piece(0, 1, {1.0f, 0.75f}, {-1.2f, -3.0f}),
            Piece(1, 0, {-1.0f, -0.75f}, {1.3f, -3.1f}), Piece(1, 1, {1.0f, -0.75f}, {-1.3f, -1.3f})}}};
}

class PuzzleMinigameTest : public SceneStepRig {
 protected:
  PuzzleMinigameManager& Start(const nlohmann::json& settings = CarPhoto(),
                               engine::Vec2 place = {0.0f, 0.0f}) {
    // The panel is created while the scene is being built, so it is there before the step starts
    // below.
    StartScene(place, [this](engine::Transform& canvas) {
      panel = &PuzzleMinigamePanel::Create(canvas, assets.get());
    });
    // The cast is unchecked and holds because the kind passed in is the Puzzle kind.
    manager = &static_cast<PuzzleMinigameManager&>(
        StartStep(Vantor::PuzzleKind(), Vantor::MiniGameType::Puzzle, "Puzzle", settings, place));
    return *manager;
  }
  // The index is the authored one and stays valid after the piece has snapped, which Parts could
  // not offer.
  engine::GameObject& PieceAt(int index) const {
    return *manager->AllPieces()[static_cast<std::size_t>(index)];
  }
  Vec3 WorldOf(int index) const { return PieceAt(index).GetTransform().Position(); }
  // Press on a piece's centre, slide to `to`, let go.
  void DragPiece(int index, Vec3 to) {
    touch.Drag(ScreenOf(WorldOf(index)), ScreenOf(to), 0.3f);
    Settle();
  }

  PuzzleMinigamePanel* panel = nullptr;
  PuzzleMinigameManager* manager = nullptr;
};

// Each case breaks one field of a record that is otherwise valid, and the error has to name both
// the case file and the path of that field.
TEST(PuzzleSettingsTest, RefusesWhatATornPictureCannotBeAndNamesTheField) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> change;
    const char* field;
  };
  const Case cases[] = {
      {"no picture", [](nlohmann::json& s) { s.erase("picture"); }, "settings.picture"},
      {"no pieces", [](nlohmann::json& s) { s.erase("pieces"); }, "settings.pieces"},
      {"one piece", [](nlohmann::json& s) { s["pieces"] = {s["pieces"][0]}; }, "settings.pieces"},
      {"a piece without a start", [](nlohmann::json& s) { s["pieces"][2].erase("start"); },
       "settings.pieces[2].start"},
      {"a piece starting off the desk",
       [](nlohmann::json& s) {
         // Past 2.5, the sideways limit that a held piece meets in
         // ADraggedPieceIsHeldWithinTheBox.
         s["pieces"][0]["start"] = {2.6, 0.0};
       },
       "settings.pieces[0].start"},
      {"a place off the desk",
       [](nlohmann::json& s) {
         s["pieces"][1]["place"] = {0.0, 4.0};
       },
       "settings.pieces[1].place"},
      {"a piece too small to hold",
       [](nlohmann::json& s) {
         // A height of 1.0 is accepted in the snapping test below, so the width of 0.3 is what
         // gets this piece refused.
         s["pieces"][3]["size"] = {0.3, 1.0};
       },
       "settings.pieces[3].size"},
      {"an unknown field", [](nlohmann::json& s) { s["pieces"][0]["snap"] = true; },
       "settings.pieces[0].snap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case keeps one case's damage out of the next.
    nlohmann::json settings = CarPhoto();
    c.change(settings);
    try {
      PuzzleSettings::Read(
          engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      // Reached when Read did not throw. An exception of another type passes the catch below and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const Vantor::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/test.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

TEST_F(PuzzleMinigameTest, PiecesLieLooseAsChildrenOfTheirPlaces) {
  Start();
  ASSERT_EQ(manager->Parts().size(), 4u);
  EXPECT_EQ(manager->GetMinigameType(), "Puzzle");
  EXPECT_FLOAT_EQ(manager->SnappingDistance(), 1.0f);
  const Vec3 place = manager->PlaceOf(PieceAt(0));
  EXPECT_NEAR(place.x, -1.0f, 1e-5f);
  EXPECT_NEAR(place.y, 2.15f, 1e-5f);
  EXPECT_NEAR(WorldOf(0).x, 1.2f, 1e-5f);
  EXPECT_TRUE(PieceAt(0).CompareTag(PuzzleMinigameManager::kPartTag));
  RunSeconds(1.0f);
  EXPECT_EQ(panel->TitleSizeLerp().CurrentIndex(), 1);
}

// A piece let go without moving, at exactly its authored distance from its
// place: under the snapping distance it snaps, at it it does not.
TEST_F(PuzzleMinigameTest, APieceSnapsOnlyUnderTheSnappingDistance) {
  struct Case {
    float distance;
    bool snaps;
  };
  const Case cases[] = {{0.0f, true}, {0.5f, true}, {0.99f, true}, {1.0f, false}, {1.5f, false}};
  nlohmann::json settings = CarPhoto();
  // With the picture at the origin nothing is added to a place, so the gap between place and start
  // is just the authored distance along x.
  settings["picturePosition"] = {0.0f, 0.0f};
  settings["pieces"] = nlohmann::json::array();
  // Rows 1.75 apart leave 0.75 between pieces 1 high, so a tap meets one piece, and a neighbour's
  // place is beyond the snapping distance.
  const float rows[] = {3.5f, 1.75f, 0.0f, -1.75f, -3.5f};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    nlohmann::json piece = Piece(0, 0, {0.0f, rows[i]}, {cases[i].distance, rows[i]});
    piece["size"] = {1.0f, 1.0f};
    settings["pieces"].push_back(piece);
  }
  Start(settings);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].distance);
    // Counted anew for each piece because earlier snaps have already shortened the list: the first
    // three take it from 5 to 2.
    const int before = static_cast<int>(manager->Parts().size());
    touch.Tap(ScreenOf(WorldOf(static_cast<int>(i))));
    Settle();
    const bool snapped = static_cast<int>(manager->Parts().size()) == before - 1;
    EXPECT_EQ(snapped, cases[i].snaps);
    // A piece is the child of its place, so its local position is its offset from home: 0 once
    // snapped, still 1.5 for the last case.
    const Vec3 local = PieceAt(static_cast<int>(i)).GetTransform().LocalPosition();
    if (cases[i].snaps) {
      EXPECT_FLOAT_EQ(local.x, 0.0f);
      EXPECT_FALSE(PieceAt(static_cast<int>(i)).CompareTag(PuzzleMinigameManager::kPartTag));
    } else {
      EXPECT_FLOAT_EQ(local.x, cases[i].distance);
      EXPECT_FLOAT_EQ(local.z, 0.0f);  // back down among the loose pieces
    }
  }
}

// Held, a piece grows to 1.3 and follows the finger, but never beyond the
// box around the step's place, wherever that place is.
TEST_F(PuzzleMinigameTest, ADraggedPieceIsHeldWithinTheBox) {
  // A place far from the origin shows that the box is measured from the step and not from the
  // world.
  const engine::Vec2 place{10.0f, 20.0f};
  Start(CarPhoto(), place);
  touch.Press(ScreenOf(WorldOf(0)));
  Run(1);
  ASSERT_EQ(manager->SelectedPart(), &PieceAt(0));
  RunSeconds(PuzzleMinigameManager::kLiftSeconds + 0.1f);
  EXPECT_NEAR(PieceAt(0).GetTransform().LocalScale().x, PuzzleMinigameManager::kSelectedScale, 1e-3f);
  // 2.75 is past the edge at 2.5, so x stops at 12.5 while y still follows the finger to 18.6.
  touch.MoveTo(ScreenOf({place.x + 2.75f, place.y - 1.4f, 0.0f}));
  Run(2);
  EXPECT_FLOAT_EQ(WorldOf(0).x, place.x + 2.5f);
  EXPECT_NEAR(WorldOf(0).y, place.y - 1.4f, 0.02f);
  touch.Release();
  Settle();
  // Let go about 5 units from its place at (9, 22.15), the piece stays where the box stopped it
  // and remains loose.
  EXPECT_FLOAT_EQ(WorldOf(0).x, place.x + 2.5f);
  EXPECT_EQ(manager->Parts().size(), 4u);
  RunSeconds(0.2f);
  EXPECT_NEAR(PieceAt(0).GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(PuzzleMinigameTest, ASnappedPieceCannotBePickedAgain) {
  Start();
  DragPiece(0, manager->PlaceOf(PieceAt(0)));
  ASSERT_EQ(manager->Parts().size(), 3u);
  EXPECT_EQ(Pulses(platform::HapticImpact::Medium), 1);
  const Vec3 mended = WorldOf(0);
  // The press lands on the mended piece itself, so a piece that could still be picked would move
  // here.
  DragPiece(0, {0.0f, -2.0f, 0.0f});
  EXPECT_EQ(WorldOf(0), mended);
  EXPECT_EQ(manager->SelectedPart(), nullptr);
}

// A touch that starts on the desk picks nothing, even when it slides over a piece.
TEST_F(PuzzleMinigameTest, ATouchStartingOnNothingDoesNothingUntilLifted) {
  Start();
  const Vec3 before = WorldOf(0);
  // The picture's top edge is at 1.4 + 1.5 = 2.9 and the loose pieces lie below it, so nothing is
  // under the finger at 3.8.
  touch.Drag(ScreenOf({0.0f, 3.8f, 0.0f}), ScreenOf(before), 0.2f);
  Settle();
  EXPECT_EQ(WorldOf(0), before);
  EXPECT_TRUE(motor.pulses.empty());
}

TEST_F(PuzzleMinigameTest, TheLastSnapFinishesTheStepAtOnce) {
  Start();
  // Three of four pieces home must not count as finished.
  for (int i = 0; i < 3; ++i) DragPiece(i, manager->PlaceOf(PieceAt(i)));
  EXPECT_FALSE(Vantor::Level::minigameFinished);
  DragPiece(3, manager->PlaceOf(PieceAt(3)));
  EXPECT_TRUE(manager->Parts().empty());
  Run(1);
  ASSERT_TRUE(finishedWin.has_value());
  EXPECT_TRUE(*finishedWin);
}

TEST_F(PuzzleMinigameTest, AStuckPlayerSeesAPieceWiggle) {
  Start();
  // No touch is made at all, so the idle time alone brings the hint, and one hint is expected in
  // this span.
  RunSeconds(PuzzleMinigameManager::kHintSeconds + 0.5f);
  EXPECT_EQ(manager->HintsShown(), 1);
}

TEST_F(PuzzleMinigameTest, TheBuiltInPlayerDragsEveryPieceHome) {
  // The step has no losing end: a player asked to lose still mends the picture and reports a win.
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "asked to lose" : "asked to win");
    if (lose) {
      // gtest sets the fixture up once per test, so the second round rebuilds it by hand to start
      // without the first round's result.
      TearDown();
      SetUp();
    }
    Start(CarPhoto(), {-6.0f, 4.0f});
    // The player comes from the kind's own factory, so that route is tested along with the player.
    auto player = Vantor::PuzzleKind().CreateAutoplay()(step);
    // The frame limit makes a stuck player fail at the assertion below instead of looping forever.
    for (int i = 0; i < 900 && !finishedWin.has_value(); ++i) {
      player->Play(*manager, touch, lose);
      Run(1);
    }
    ASSERT_TRUE(finishedWin.has_value());
    EXPECT_TRUE(*finishedWin);
  }
}

}  // namespace
}  // namespace scenesteptest
