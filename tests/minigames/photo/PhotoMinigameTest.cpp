/*
 * Checks the photo step's rules on the rig: how long the viewfinder must rest on a piece, what
 * resets or holds its focus, how slots fill and when the win is reported. The tests start a step,
 * move the finger with taps or drags, let frames pass and read the results from the manager, the
 * viewfinder, the panel and the recorded haptic pulses. A last test needs no scene: it feeds the
 * settings reader steps it must refuse and checks what the error names.
 */
#include <gtest/gtest.h>

#include "PhotoRig.h"
#include "engine/core/ContentError.h"
#include "minigames/photo/PhotoAutoplay.h"

namespace phototest {
namespace {

using platform::HapticImpact;

class PhotoMinigameTest : public PhotoRig {
 protected:
  bool Taken(int i) const { return photo->Evidences()[static_cast<std::size_t>(i)]->alreadyTaken; }
  int Count(HapticImpact impact) const {
    return static_cast<int>(std::count(motor.pulses.begin(), motor.pulses.end(), impact));
  }
};

TEST_F(PhotoMinigameTest, HoldingTheViewfinderHalfASecondOnAPieceTakesItsPhoto) {
  StartPhoto();
  motor.pulses.clear();
  TouchAt(PieceOnScreen(1));
  ASSERT_EQ(photo->Viewfinder().CurrentEvidence(), photo->Evidences()[1])
      << "the viewfinder follows the finger";
  // The finger is off the screen: a viewfinder left on a piece keeps focusing.
  RunSeconds(0.4f);
  EXPECT_FALSE(Taken(1));
  EXPECT_TRUE(photo->Viewfinder().IsScanning());
  EXPECT_EQ(photoPanel->SlotSnapshot(0), -1);
  // The 0.4 s above is 24 frames and this adds 9; together they pass the 30 frames of half a
  // second.
  RunSeconds(0.15f);
  EXPECT_TRUE(Taken(1));
  EXPECT_TRUE(photo->IsFound(1));
  EXPECT_EQ(photo->EvidenceCount(), 1);
  EXPECT_EQ(photoPanel->SlotSnapshot(0), 1) << "the first photo lands in the first slot";
  EXPECT_EQ(Count(HapticImpact::Light), 2) << "a light pulse on reaching the piece, one as the focus starts";
  EXPECT_EQ(Count(HapticImpact::Heavy), 1) << "a heavy one with the shutter";
  // A piece already taken never focuses again.
  RunSeconds(1.0f);
  EXPECT_EQ(photo->EvidenceCount(), 1);
  EXPECT_FALSE(photo->Viewfinder().IsScanning());
  EXPECT_TRUE(heard.empty()) << "two pieces are still to photograph";
}

TEST_F(PhotoMinigameTest, NothingFocusesBeforeTheFirstTouchAndLeavingAPieceRestartsItsFocus) {
  // The first piece lies where the viewfinder starts.
  nlohmann::json settings = Authored();
  settings["evidences"][0]["position"] = {0.0, 0.0};
  StartPhoto(settings);
  // Twice the hold time, so a focus that ran without a touch would have taken the photo by now.
  RunSeconds(1.0f);
  EXPECT_EQ(photo->Viewfinder().CurrentEvidence(), photo->Evidences()[0]);
  EXPECT_FALSE(Taken(0)) << "the player has not touched the screen yet";
  EXPECT_EQ(photo->Viewfinder().FocusTimer(), 0.0f);

  // Away from every piece, then onto piece 1 for 0.4 s, off, and back.
  TouchAt(ScreenOf({-2.0f, 3.0f, 0.0f}));
  TouchAt(PieceOnScreen(1));
  // 22 frames instead of 24, since TouchAt has already run frames with the viewfinder on the
  // piece.
  RunSeconds(0.4f - 2.0f / 60.0f);
  EXPECT_FALSE(Taken(1));
  TouchAt(ScreenOf({-2.0f, 3.0f, 0.0f}));
  EXPECT_EQ(photo->Viewfinder().FocusTimer(), 0.0f);
  TouchAt(PieceOnScreen(1));
  // Had the timer merely paused, these 24 frames on top of the earlier 22 would pass 30 and take
  // the photo.
  RunSeconds(0.4f);
  EXPECT_FALSE(Taken(1)) << "the focus started again from zero";
  RunSeconds(0.15f);
  EXPECT_TRUE(Taken(1));
}

TEST_F(PhotoMinigameTest, SlotsFillInTheOrderPhotographedAndTheLastPhotoWinsAfterTheEndDelay) {
  StartPhoto();
  for (int piece : {2, 0, 1}) {
    TouchAt(PieceOnScreen(piece));
    // 36 frames cover the half second a piece needs, yet the last photo is recent enough that the
    // end delay is still running below.
    RunSeconds(0.6f);
    ASSERT_TRUE(Taken(piece)) << piece;
  }
  // Slots hold piece numbers, so the order 2, 0, 1 reads back slot by slot.
  EXPECT_EQ(photoPanel->SlotSnapshot(0), 2);
  EXPECT_EQ(photoPanel->SlotSnapshot(1), 0);
  EXPECT_EQ(photoPanel->SlotSnapshot(2), 1);
  EXPECT_TRUE(Vantor::Level::minigameFinished);
  EXPECT_TRUE(heard.empty()) << "the win waits for its delay";
  RunSeconds(PhotoMinigameManager::kDefaultEndDelay + 0.05f);
  // An exact match, so a win reported twice would fail too.
  ASSERT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(photo->GetMinigameType(), "Photo");
  EXPECT_FALSE(photoPanel->OnBackAction());
}

TEST_F(PhotoMinigameTest, DuringAFadeTheViewfinderStaysAndTheFocusHolds) {
  StartPhoto();
  TouchAt(PieceOnScreen(0));
  RunSeconds(0.2f);
  // Kept from partway through the focus, so both a reset and further progress would show.
  const float focused = photo->Viewfinder().FocusTimer();
  ASSERT_GT(focused, 0.0f);
  const engine::Vec3 where = photo->Viewfinder().GetTransform().Position();
  fx->FadeIn();
  Run(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // Straight to the surface: the fade's blocker would catch a real tap.
  touch.Drag(PieceOnScreen(0), PieceOnScreen(1), 0.2f);
  // 60 frames cover the 0.2 s drag and leave more than half a second, in which a focus that was
  // not held would finish.
  RunSeconds(1.0f);
  EXPECT_EQ(photo->Viewfinder().GetTransform().Position(), where);
  EXPECT_EQ(photo->Viewfinder().FocusTimer(), focused);
  EXPECT_FALSE(Taken(0));
  // A photo reported during a fade is refused too.
  ScanCamera::onEvidenceFound.Invoke(*photo->Evidences()[2]);
  EXPECT_EQ(photo->EvidenceCount(), 0);
}

TEST_F(PhotoMinigameTest, TheBuiltInPlayerPhotographsEveryPieceWithDragsAlone) {
  StartPhoto();
  Vantor::PhotoAutoplay player;
  for (int i = 0; i < 60 * 20 && heard.empty(); ++i) {
    // The wish to lose flips from frame to frame, and the step must still end in a win.
    player.Play(*photo, touch, /*lose=*/i % 2 == 0);
    Run(1);
  }
  EXPECT_EQ(heard, std::vector<bool>{true}) << "a photo step cannot be lost";
  EXPECT_EQ(photo->EvidenceCount(), 3);
}

struct BadSettings {
  const char* name;
  nlohmann::json settings;
  // Text expected somewhere in the message, so a bare name like colour also matches the end of a
  // longer path.
  const char* field;
};

TEST(PhotoSettingsTest, RefusesStepsItCannotPlayNamingTheField) {
  const nlohmann::json piece = {{"picture", "sprites/weapons/knife.svg"}, {"position", {0, 0}}, {"index", 0}};
  const auto with = [&piece](const char* field, nlohmann::json value) {
    nlohmann::json changed = piece;
    changed[field] = std::move(value);
    return changed;
  };
  nlohmann::json five = nlohmann::json::array();
  // Indices 0 to 4 are all different, so the number of pieces is what gets refused, not a repeated
  // index.
  for (int i = 0; i < 5; ++i) five.push_back(with("index", i));
  const BadSettings cases[] = {
      {"no pieces", {{"evidences", nlohmann::json::array()}}, "settings.evidences"},
      {"missing list", nlohmann::json::object(), "settings.evidences"},
      {"five pieces", {{"evidences", five}}, "settings.evidences"},
      {"one snapshot twice", {{"evidences", {piece, piece}}}, "settings.evidences[1].index"},
      {"unknown field", {{"evidences", {with("colour", 1)}}}, "colour"},
      {"no picture", {{"evidences", {{{"position", {0, 0}}, {"index", 0}}}}}, "picture"},
      {"missing file", {{"evidences", {with("picture", "sprites/nope.svg")}}}, "picture"},
  };
  for (const BadSettings& bad : cases) {
    try {
      Vantor::PhotoSettings::Read(
          engine::ContentReader(bad.settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      // Reached when Read returns without throwing; the loop still goes on to the other cases.
      ADD_FAILURE() << bad.name << ": accepted";
    } catch (const engine::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/test.json"), std::string::npos) << bad.name << ": " << message;
      EXPECT_NE(message.find(bad.field), std::string::npos) << bad.name << ": " << message;
    }
  }
}

}  // namespace
}  // namespace phototest
