/*
 * Plays the chalk-drawing step frame by frame and checks the line, gauge, hint and ending at
 * chosen points. Start comes first, because it sets the manager and panel pointers the other
 * helpers use and leaves one point drawn. Press puts down a finger that stays down until Lift, and
 * while the screen is not fading each frame then adds one point until the outline closes.
 * Completion starts a timed ending, whose result the tests read from finishedCount, finishedWin
 * and finishedAtFrame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawBodyRig.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace drawtest {
namespace {

using platform::HapticImpact;

class DrawBodyMinigameTest : public DrawBodyRig {
 protected:
  // Call only after Start, whose first point keeps the line from being empty; back() on an empty
  // list is undefined.
  engine::Vec3 LastLinePoint() const { return manager->Line().points.back(); }
};

TEST_F(DrawBodyMinigameTest, TheDefaultsDraw334PointsTheFirstAtStartWithoutATouch) {
  Start(Square());
  EXPECT_EQ(manager->GetMinigameType(), "DrawBody");
  EXPECT_FALSE(panel->OnBackAction());
  EXPECT_EQ(panel->TitleText(), "TRACE THE OUTLINE");
  ASSERT_EQ(manager->PointCount(), 334);
  EXPECT_EQ(manager->DrawnCount(), 1);
  ASSERT_EQ(manager->Line().points.size(), 1u);
  EXPECT_NEAR(manager->Line().points[0].x, -1.5f, 1e-4f);
  EXPECT_NEAR(manager->Line().points[0].y, -1.5f, 1e-4f);
  EXPECT_EQ(panel->CompletionText(), "0%");
  EXPECT_TRUE(panel->HintVisible());
  // Nothing more without a finger.
  Run(30);
  EXPECT_EQ(manager->DrawnCount(), 1);

  // One point per frame with the finger down: 333 frames close the outline.
  Press();
  // Press runs a frame of its own, so the second point is already there. That is why the count
  // below begins at 1, and 332 more frames bring it to 333.
  EXPECT_EQ(manager->DrawnCount(), 2);
  EXPECT_FALSE(panel->HintVisible());
  int frames = 1;
  while (!manager->IsComplete() && frames < 1000) {
    Run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 333);
  EXPECT_EQ(manager->DrawnCount(), 334);
  EXPECT_EQ(manager->Line().points.size(), 334u);
  // Even steps along the 12-unit square, the last one 0.999 of the way round.
  EXPECT_NEAR(glm::length(LastLinePoint() - manager->Positions().front()), 12.0f * 0.001f, 2e-3f);
  EXPECT_NEAR(glm::length(manager->Positions()[1] - manager->Positions()[0]), 12.0f * 0.003f, 2e-3f);
  EXPECT_EQ(panel->CompletionText(), "100%");
  EXPECT_FALSE(motor.pulses.empty());
  EXPECT_EQ(motor.pulses.front(), HapticImpact::Light);
}

TEST_F(DrawBodyMinigameTest, TheGaugeReadsTheShareDrawnRoundedDown) {
  Start(Square());
  Press();
  struct Case {
    int drawn;
    const char* text;
  };
  // Rounding to the nearest would give 30% and 100% for the first and last: 100 / 334 is 29.94%
  // and 333 / 334 is 99.70%. Rounding down keeps 100% for the closed outline.
  for (const Case c : {Case{100, "29%"}, Case{167, "50%"}, Case{333, "99%"}}) {
    SCOPED_TRACE(c.drawn);
    DrawUntil(c.drawn);
    ASSERT_EQ(manager->DrawnCount(), c.drawn);
    EXPECT_FLOAT_EQ(panel->GaugeFill(), static_cast<float>(c.drawn) / 334.0f);
    EXPECT_EQ(panel->CompletionText(), c.text);
  }
}

TEST_F(DrawBodyMinigameTest, LiftingTheFingerStopsTheLineWhereItIsAndTouchingAgainGoesOn) {
  Start(Square());
  Press();
  DrawUntil(120);
  ASSERT_TRUE(manager->ToolAnimator() != nullptr);
  EXPECT_TRUE(manager->ToolAnimator()->GetBool("draw"));
  EXPECT_TRUE(manager->ScratchPlaying());
  Lift();
  const int drawn = manager->DrawnCount();
  const engine::Vec3 at = LastLinePoint();
  const engine::Vec3 tip = manager->DrawPoint().Position();
  RunSeconds(1.0f);
  EXPECT_EQ(manager->DrawnCount(), drawn);
  EXPECT_EQ(LastLinePoint(), at);
  EXPECT_EQ(manager->DrawPoint().Position(), tip);
  EXPECT_FALSE(manager->ToolAnimator()->GetBool("draw"));
  EXPECT_FALSE(manager->ScratchPlaying());
  // The stick rests on the spot it stopped at, and after a while the hint comes back.
  EXPECT_NEAR(tip.x, at.x, 1e-5f);
  EXPECT_NEAR(tip.y, at.y, 1e-5f);
  // A second after the lift is still too early for the hint; waiting the full kHintAfterSeconds on
  // top of it passes the threshold.
  EXPECT_FALSE(panel->HintVisible());
  RunSeconds(DrawMinigameManager::kHintAfterSeconds);
  EXPECT_TRUE(panel->HintVisible());

  Press();
  EXPECT_EQ(manager->DrawnCount(), drawn + 1);
  // Indices start at 0, so with `drawn` points on the line the next is Positions()[drawn]: none is
  // skipped or drawn twice.
  EXPECT_EQ(LastLinePoint(), manager->Positions()[static_cast<std::size_t>(drawn)]);
  EXPECT_FALSE(panel->HintVisible());
}

TEST_F(DrawBodyMinigameTest, NothingIsDrawnWhileTheScreenFades) {
  Start(Square());
  Press();
  DrawUntil(10);
  // The finger is still down from Press, so the fade alone holds the line back. It is still
  // reported 20 frames later although its duration is zero.
  fx->FadeIn(0.0f);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  const int drawn = manager->DrawnCount();
  Run(20);
  EXPECT_TRUE(Vantor::FXManager::IsFading());
  EXPECT_EQ(manager->DrawnCount(), drawn);
  EXPECT_EQ(manager->Line().points.size(), static_cast<std::size_t>(drawn));
}

TEST_F(DrawBodyMinigameTest, TheEndLiftsTheShapeBurstsAndTurnsTheObjectOverThenReportsTheWin) {
  Start(Square());
  ASSERT_FALSE(manager->Weapon().ActiveSelf());
  Press();
  DrawUntil(334);
  ASSERT_TRUE(manager->IsComplete());
  const int completedAt = frame;
  EXPECT_FALSE(manager->ToolContainer().ActiveSelf());
  EXPECT_TRUE(manager->Weapon().ActiveSelf());
  EXPECT_TRUE(manager->EndFX().IsAlive());
  EXPECT_FALSE(panel->HintVisible());
  Run(2);
  ASSERT_NE(manager->ShapeAnimator(), nullptr);
  EXPECT_TRUE(manager->ShapeAnimator()->IsInState("End"));
  ASSERT_NE(manager->WeaponAnimator(), nullptr);
  EXPECT_TRUE(manager->WeaponAnimator()->IsInState("Bounce"));
  // Half way through its half turn it stands edge on; after a second it faces the player.
  RunSeconds(0.4f);
  const engine::Vec3 facing = manager->WeaponPicture().Rotation() * engine::Vec3{0, 0, 1};
  // A z of 0.99 is about 8 degrees off face on, so this asks only that the turn is under way, not
  // for an exact angle.
  EXPECT_LT(std::fabs(facing.z), 0.99f);
  RunSeconds(0.7f);
  const engine::Vec3 settled = manager->WeaponPicture().Rotation() * engine::Vec3{0, 0, 1};
  EXPECT_NEAR(settled.z, 1.0f, 1e-3f);
  EXPECT_EQ(manager->GetClueSprite().name, "sprites/weapons/knife.svg");

  // Won once, 1.5 s after the last point, whatever the finger does meanwhile.
  RunSeconds(0.6f);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_NEAR((finishedAtFrame - completedAt) / 60.0f, DrawMinigameManager::kEndDelay, 0.05f);
  // The finger was never lifted, so one more second shows that holding it neither adds points nor
  // reports a second win.
  Run(60);
  EXPECT_EQ(manager->DrawnCount(), 334);
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(DrawBodyMinigameTest, WithoutRevealingTheEndPlaysAndWinsButTheObjectStaysHidden) {
  nlohmann::json settings = Square();
  settings["revealWeapon"] = false;
  Start(settings);
  Press();
  DrawUntil(334);
  ASSERT_TRUE(manager->IsComplete());
  Run(2);
  EXPECT_TRUE(manager->EndFX().IsAlive());
  ASSERT_NE(manager->ShapeAnimator(), nullptr);
  EXPECT_TRUE(manager->ShapeAnimator()->IsInState("End"));
  EXPECT_FALSE(manager->ToolContainer().ActiveSelf());
  EXPECT_FALSE(manager->Weapon().ActiveSelf());
  EXPECT_TRUE(manager->GetClueSprite().name.empty());
  // With the two frames above this makes about 1.63 s, just past the 1.5 s end delay.
  RunSeconds(1.6f);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_FALSE(manager->Weapon().ActiveSelf());
}

TEST_F(DrawBodyMinigameTest, APreDrawnShareStartsTheLineFurtherOn) {
  struct Case {
    double share;
    int drawn;  // floor(share x 333) + 1
    const char* text;
  };
  // For 0.99: 0.99 x 333 = 329.67, floored to 329, plus the first point gives 330, and 330 / 334 =
  // 98.8% reads 98%.
  for (const Case c : {Case{0.5, 167, "50%"}, Case{0.25, 84, "25%"}, Case{0.99, 330, "98%"}}) {
    SCOPED_TRACE(c.share);
    // The framework has already run SetUp once, so each pass takes the standing scene down before
    // building a fresh one; the last is left to the framework's own TearDown.
    TearDown();
    SetUp();
    nlohmann::json settings = Square();
    settings["initialCompletion"] = c.share;
    Start(settings);
    EXPECT_EQ(manager->DrawnCount(), c.drawn);
    EXPECT_EQ(manager->Line().points.size(), static_cast<std::size_t>(c.drawn));
    EXPECT_EQ(panel->CompletionText(), c.text);
    EXPECT_FALSE(manager->IsComplete());
    // The next point is the first one not yet drawn.
    EXPECT_EQ(manager->NextPosition(), manager->Positions()[static_cast<std::size_t>(c.drawn)]);
  }
}

TEST_F(DrawBodyMinigameTest, TheOutlineFollowsTheStepsPlace) {
  Start(Square(), {40.0f, 0.0f});
  EXPECT_NEAR(manager->Positions().front().x, 38.5f, 1e-4f);
  EXPECT_NEAR(manager->Guide().points.back().x, manager->Positions().back().x, 1e-5f);
}

TEST_F(DrawBodyMinigameTest, TheBuiltInPlayerHoldsTheFingerDownUntilTheOutlineCloses) {
  Start(Square());
  Vantor::DrawBodyAutoplay player;
  // Drawing takes 333 frames and the end delay about 90 more, so 600 leave room while still
  // bounding the loop.
  for (int i = 0; i < 60 * 10 && finishedCount == 0; ++i) {
    player.Play(*manager, touch, false);
    Run(1);
  }
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_FALSE(touch.IsPressed());
}

}  // namespace
}  // namespace drawtest
