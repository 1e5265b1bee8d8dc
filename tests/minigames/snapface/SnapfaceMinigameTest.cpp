#include <gtest/gtest.h>

#include <set>

#include "SnapfaceRig.h"
#include "engine/render/BandQuadRenderer.h"
#include "engine/ui/Image.h"

namespace snapfacetest {
namespace {

constexpr SnapfaceType kAllKinds[] = {SnapfaceType::Face, SnapfaceType::Weapon, SnapfaceType::DNA,
                                      SnapfaceType::Fingerprint};

class SnapfaceMinigameTest : public SnapfaceRig {};

// Over many seeded draws and every kind: each ring starts with the target,
// holds distinct pictures from the kind's pool, and only the middle strip
// ever starts on the target.
TEST_F(SnapfaceMinigameTest, RingsHoldTheTargetFirstAndOnlyTheMiddleStripMayStartRight) {
  StartRoot();
  for (SnapfaceType kind : kAllKinds) {
    SCOPED_TRACE(SnapfaceMinigameManager::TypeName(kind));
    nlohmann::json settings = Authored(kind);
    constexpr int kDraws = 25;
    int middleStartsRight = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
      Vantor::GameRandom::Seed(100 + draw);
      engine::GameObject& host = engine::GameObject::Create("Host");
      step.settings = Vantor::SnapfaceSettings::Read(
          engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      auto& snapface =
          static_cast<SnapfaceMinigameManager&>(Vantor::SnapfaceKind().CreateManager()(host, step));
      snapface.Init(0);
      const auto& pool = kind == SnapfaceType::Face     ? content.assets.faceSprites
                         : kind == SnapfaceType::Weapon ? content.assets.weaponSprites
                         : kind == SnapfaceType::DNA    ? content.assets.dnaSprites
                                                        : content.assets.fingerprintSprites;
      for (int row = 0; row < SnapfaceMinigameManager::kRowCount; ++row) {
        const auto& ring = snapface.Ring(row);
        ASSERT_EQ(ring.Count(), 5);
        EXPECT_EQ(ring[0]->Value(), snapface.TargetPicture());
        std::set<std::string> distinct(ring.begin(), ring.end());
        EXPECT_EQ(distinct.size(), 5u);
        for (int i = 1; i < ring.Count(); ++i)
          EXPECT_NE(std::find(pool.begin(), pool.end(), ring[i]->Value()), pool.end());
        if (row != 2) {
          EXPECT_FALSE(snapface.RowIsRight(row)) << "row " << row;
        }
      }
      if (snapface.RowIsRight(2)) ++middleStartsRight;
      EXPECT_EQ(snapface.GetMinigameType(),
                std::string("Snapface_") + SnapfaceMinigameManager::TypeName(kind));
      engine::Object::Destroy(host);
    }
    // One chance in five each time: over these seeded draws it shows up, and not always.
    EXPECT_GT(middleStartsRight, 0);
    EXPECT_LT(middleStartsRight, kDraws);
  }
}

// A pool with one picture besides the target gives two-picture rings that toggle.
TEST_F(SnapfaceMinigameTest, APoolOfOneDecoyGivesRingsOfTwo) {
  content.assets.weaponSprites = {"sprites/weapons/hammer.svg", "sprites/weapons/axe.svg"};
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Weapon));
  for (int row = 0; row < SnapfaceMinigameManager::kRowCount; ++row) EXPECT_EQ(snapface.Ring(row).Count(), 2);
}

// Thresholds at exactly one fifth of the spacing: just below and at it the
// strip snaps back, just beyond it the strip moves one picture either way.
TEST_F(SnapfaceMinigameTest, ASwipeMovesAStripOnlyBeyondAFifthOfTheSpacing) {
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Weapon));
  PastStartDelay();
  const float s = snapface.Spacing();
  ASSERT_FLOAT_EQ(s, SnapfaceMinigameManager::kPartSpacing);
  // Drags are whole pixels: a fifth of 3.6 units is 34.56 pixels at 540 x 960.
  const float pixel = WorldPerPixel();
  const float fifth = s / 5.0f;
  struct Case {
    float dx;
    int expectedShift;  // +1: the next picture, -1: the previous one
  };
  const Case cases[] = {
      {fifth - pixel, 0},     {-(fifth - pixel), 0}, {fifth + pixel, -1},
      {-(fifth + pixel), +1}, {3.0f * s, -1},  // held at the spacing: one step whatever the length
      {-3.0f * s, +1}};
  const int row = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    const int before = snapface.CurrentIndex(row);
    const int count = snapface.Ring(row).Count();
    Swipe(row, c.dx);
    EXPECT_EQ(snapface.CurrentIndex(row), (before + c.expectedShift + count) % count);
    EXPECT_FALSE(snapface.IsInAnimation());
    // The three parts are back at -s, 0, +s.
    EXPECT_NEAR(snapface.PartAt(row, 0).GetTransform().LocalPosition().x, -s, 1e-4f);
    EXPECT_NEAR(snapface.PartAt(row, 1).GetTransform().LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(snapface.PartAt(row, 2).GetTransform().LocalPosition().x, s, 1e-4f);
  }
}

// A quick flick gives the board no frame with the finger down and moving: it
// presses, moves and lifts between two frames, or presses in one and moves and
// lifts before the next. Either way it is judged by the same fifth.
TEST_F(SnapfaceMinigameTest, AFlickBetweenFramesIsJudgedLikeASlowerSwipe) {
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Weapon));
  PastStartDelay();
  const float s = snapface.Spacing();
  const float pixel = WorldPerPixel();
  struct Case {
    bool pressFrameApart;
    float dx;
    int expectedShift;
  };
  const Case cases[] = {{false, -s / 2.0f, +1}, {false, s / 2.0f, -1}, {false, s / 5.0f - 2 * pixel, 0},
                        {true, -s / 2.0f, +1},  {true, s / 2.0f, -1},  {true, -(s / 5.0f - 2 * pixel), 0}};
  const int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pressFrameApart << " " << c.dx);
    const int before = snapface.CurrentIndex(row);
    const int count = snapface.Ring(row).Count();
    harness.PointerDown(RowPoint(row));
    if (c.pressFrameApart) Run(1);
    harness.PointerMove(RowPoint(row, c.dx * 0.6f));
    harness.PointerMove(RowPoint(row, c.dx));
    harness.PointerUp(RowPoint(row, c.dx));
    Run(1);
    RunSeconds(SnapfaceMinigameManager::kSlideSeconds + 0.05f);
    EXPECT_EQ(snapface.CurrentIndex(row), (before + c.expectedShift + count) % count);
    EXPECT_FALSE(snapface.IsSliding());
    EXPECT_FALSE(snapface.IsInAnimation());
  }
}

// The exact fifth, without pixel rounding: the release decides on the drag
// offset the manager holds, so feed it world units through the sensitivity.
TEST_F(SnapfaceMinigameTest, AReleaseAtExactlyAFifthSnapsBack) {
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Weapon));
  PastStartDelay();
  const float s = snapface.Spacing();
  // A drag of 10 pixels scaled to exactly s / 5 world units.
  Vantor::InputManager::singleton()->SetSensitivity((s / 5.0f) / (10.0f * WorldPerPixel()));
  for (const float sign : {1.0f, -1.0f}) {
    const int before = snapface.CurrentIndex(3);
    Swipe(3, sign * 10.0f * WorldPerPixel());
    EXPECT_EQ(snapface.CurrentIndex(3), before) << sign;
  }
}

TEST_F(SnapfaceMinigameTest, TouchesAreIgnoredForTheFirstMomentAndOutsideTheRowsHideOnlyTheHand) {
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::DNA));
  const int before = snapface.CurrentIndex(0);
  Swipe(0, -1.5f);  // within the first 0.6 second
  EXPECT_EQ(snapface.CurrentIndex(0), before);
  EXPECT_TRUE(snapface.InTuto());
  PastStartDelay();
  // Above the board: hides the hand, moves nothing.
  const engine::Vec2 above = touch.ScreenPointOfWorld(snapface.RowCentre(0) + engine::Vec3{0, 1.5f, 0});
  touch.Drag(above, above + engine::Vec2{-150, 0}, 0.1f);
  while (touch.Busy()) Run(1);
  Run(20);
  EXPECT_FALSE(snapface.InTuto());
  EXPECT_FALSE(snapface.TutoHand().ActiveSelf());
  for (int row = 0; row < SnapfaceMinigameManager::kRowCount; ++row) EXPECT_FALSE(snapface.IsInAnimation());
  EXPECT_EQ(snapface.CurrentIndex(0), before);
}

TEST_F(SnapfaceMinigameTest, FingerprintStripsTurnGoodWhenTheyShowTheTarget) {
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Fingerprint));
  for (int row = 0; row < SnapfaceMinigameManager::kRowCount; ++row) {
    for (int slot = 0; slot < 3; ++slot) {
      const bool right = snapface.PartPicture(row, slot) == snapface.TargetPicture();
      EXPECT_EQ(snapface.PartAt(row, slot).color, right ? SnapfaceMinigameManager::kFingerprintGoodColor
                                                        : SnapfaceMinigameManager::kSnapfaceColors[3]);
    }
  }
}

TEST_F(SnapfaceMinigameTest, PanelShowsTheObjectiveInCapitalsAndGreysTheUnknownStrips) {
  Start(Authored(SnapfaceType::Face));
  EXPECT_EQ(panel->ObjectiveText(), "PUT THE SUSPECT'S FACE TOGETHER");
  EXPECT_FALSE(panel->OnBackAction());
  EXPECT_EQ(panel->CluePart(0).GetColor(), SnapfaceMinigamePanel::kPreviewColors[0]);
  EXPECT_EQ(panel->CluePart(2).GetColor(), SnapfaceMinigamePanel::kUnknownPartColor);
  EXPECT_EQ(panel->CluePart(4).GetColor(), SnapfaceMinigamePanel::kUnknownPartColor);
  EXPECT_EQ(panel->PreviewBackground().GetColor(), SnapfaceMinigamePanel::kPreviewBackgroundColors[0]);
}

TEST_F(SnapfaceMinigameTest, WeaponHasNoObjectiveAndEveryStripKnownWithoutActiveParts) {
  Start(Authored(SnapfaceType::Weapon));
  EXPECT_EQ(panel->ObjectiveText(), "");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(panel->CluePart(i).GetColor(), SnapfaceMinigamePanel::kPreviewColors[1]);
}

// The built-in player, through pointer events only, completes every kind; a
// step with a final picture reports the win 1.2 s after completion and flips
// over one second, one without reports at once. Steps are placed off the
// origin, as cases place them.
TEST_F(SnapfaceMinigameTest, TheBuiltInPlayerCompletesEveryKindThroughPointerEvents) {
  for (SnapfaceType kind : kAllKinds) {
    SCOPED_TRACE(SnapfaceMinigameManager::TypeName(kind));
    if (kind != SnapfaceType::Face) {
      TearDown();
      SetUp();
    }
    SnapfaceMinigameManager& snapface = Start(Authored(kind), {12.0f, -30.0f});
    Vantor::SnapfaceAutoplay player;
    int completedAt = -1;
    for (int i = 0; i < 60 * 40 && completedAt < 0; ++i) {
      player.Play(snapface, touch, false);
      Run(1);
      if (snapface.IsComplete()) completedAt = frame;
    }
    ASSERT_GE(completedAt, 0) << "not completed";
    EXPECT_FALSE(motor.pulses.empty());
    for (auto pulse : motor.pulses) EXPECT_EQ(pulse, platform::HapticImpact::Light);
    EXPECT_TRUE(snapface.FaceFoundFX().ActiveSelf());
    const bool flips = kind == SnapfaceType::Face;
    if (!flips) {
      Run(2);
      ASSERT_TRUE(finishedWin.has_value());
      EXPECT_LE(finishedAtFrame - completedAt, 2);
      EXPECT_FALSE(snapface.IsFlipping());
      continue;
    }
    EXPECT_TRUE(snapface.IsFlipping());
    RunSeconds(1.1f);
    EXPECT_FALSE(finishedWin.has_value()) << "reported before the flip's delay";
    EXPECT_TRUE(snapface.FinalFaceRenderer().GetGameObject().ActiveSelf());
    EXPECT_FALSE(snapface.PartAt(2, 1).Enabled());
    RunSeconds(0.2f);
    ASSERT_TRUE(finishedWin.has_value());
    EXPECT_TRUE(*finishedWin);
    EXPECT_NEAR((finishedAtFrame - completedAt) / 60.0f, SnapfaceMinigameManager::kFlipFinishDelay, 0.05f);
    EXPECT_NEAR(snapface.FinalFaceRenderer().GetTransform().LocalEulerAngles().y, 0.0f, 0.5f);
    // Input stays locked for good.
    const int before = snapface.CurrentIndex(0);
    Swipe(0, -1.5f);
    EXPECT_EQ(snapface.CurrentIndex(0), before);
  }
}

TEST_F(SnapfaceMinigameTest, TheSuspectSpriteIsTheTargetPicture) {
  WithPictures();
  SnapfaceMinigameManager& snapface = Start(Authored(SnapfaceType::Face));
  const engine::Sprite suspect = snapface.GetSuspectSprite();
  EXPECT_EQ(suspect.name, "sprites/faces/face_04.svg");
  ASSERT_TRUE(suspect.texture);
  EXPECT_EQ(suspect.texture, snapface.FinalFaceRenderer().texture == nullptr ? nullptr : suspect.texture);
  EXPECT_EQ(panel->CluePart(0).GetSprite().texture, suspect.texture);
}

}  // namespace
}  // namespace snapfacetest
