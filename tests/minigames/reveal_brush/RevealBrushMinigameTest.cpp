/*
 * Checks the brushing rules one at a time, then the reader of the step's settings. Most tests
 * start a step with one or two hidden traces, hold the brush tip at a world position for some
 * simulated time, and read each trace's time, alpha and found flag back from the manager. Time
 * advances in frames of a sixtieth of a second, so checks on durations allow a few frames either
 * way. The fixture also counts finish reports and records haptic pulses, which shows whether
 * something happened once or repeatedly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RevealBrushRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace brushtest {
namespace {

using platform::HapticImpact;

// The distance between a and b decides the case: close together, one brush position reaches both;
// far apart, each needs its own pass.
nlohmann::json TwoPrints(engine::Vec2 a, engine::Vec2 b) {
  return {{"type", "Fingerprint"},
          {"object", "sprites/reveal_brush/door_handle.svg"},
          {"traces",
           {{{"picture", "sprites/fingerprints/fingerprint_03.svg"}, {"position", {a.x, a.y}}},
            {{"picture", "sprites/fingerprints/fingerprint_07.svg"}, {"position", {b.x, b.y}}}}}};
}

class RevealBrushMinigameTest : public RevealBrushRig {
 protected:
  // Both helpers read the manager's live traces, so they need a started step and an index within
  // its traces.
  float Alpha(std::size_t trace) const { return manager->Traces()[trace].spriteRenderer->color.a; }
  float Elapsed(std::size_t trace) const { return manager->Traces()[trace].elapsedTime; }
};

TEST_F(RevealBrushMinigameTest, StartsWithHiddenTracesTheTitleAndTheHint) {
  Start(OnePrint());
  EXPECT_EQ(manager->GetMinigameType(), "RevealBrush_Fingerprint");
  EXPECT_EQ(panel->TitleText(), "DUST FOR FINGERPRINTS");
  EXPECT_FALSE(panel->OnBackAction());
  EXPECT_EQ(manager->GetClueSprite().name, "sprites/fingerprints/fingerprint_05.svg");
  ASSERT_EQ(manager->Traces().size(), 1u);
  EXPECT_EQ(Alpha(0), 0.0f);
  EXPECT_TRUE(manager->TutoHand().ActiveSelf());
  EXPECT_TRUE(panel->HintVisible());
  // At rest where the tuning says, from the step's place.
  const engine::Vec3 rest = manager->Brush().GetTransform().Position();
  EXPECT_NEAR(rest.y, manager->Tuning().revealGPEBrushStartPos.y, 1e-4f);
}

// Alpha is brushing time divided by reveal time, so half the time gives a print at about half
// strength.
TEST_F(RevealBrushMinigameTest, ATraceFillsWithBrushingTimeAndIsFoundAtTheRevealTime) {
  Start(OnePrint());
  const float reveal = manager->Tuning().revealBrushTime;
  HoldTipAt(manager->TracePosition(0), reveal / 2.0f);
  EXPECT_FALSE(manager->InTuto());
  EXPECT_FALSE(manager->TutoHand().ActiveSelf());
  EXPECT_FALSE(panel->HintVisible());
  EXPECT_TRUE(manager->OnClueZone());
  EXPECT_NEAR(Alpha(0), Elapsed(0) / reveal, 1e-5f);
  // 0.05 s is three frames, room for the frames the touch needs to take effect. The alpha check
  // above is tight because it uses the time really counted.
  EXPECT_NEAR(Elapsed(0), reveal / 2.0f, 0.05f);
  EXPECT_FALSE(manager->Traces()[0].found);
  // The two halves add up to the reveal time, and the extra 0.05 s carries the trace over it.
  RunSeconds(reveal / 2.0f + 0.05f);
  EXPECT_TRUE(manager->Traces()[0].found);
  EXPECT_EQ(manager->CollectedCount(), 1);
  EXPECT_EQ(manager->RevealFxCount(), 1);
  EXPECT_GE(Elapsed(0), reveal);
}

// The edge belongs to the reach: exactly one radius still brushes, 1.05 does not. Offsets are
// multiples of the tuned radius, so the cases hold when the tuning changes.
TEST_F(RevealBrushMinigameTest, TheReachEndsAtTheDetectionRadius) {
  struct Case {
    float offset;  // in detection radii
    bool reaches;
  };
  for (const Case c : {Case{0.5f, true}, Case{1.0f, true}, Case{1.05f, false}, Case{2.0f, false}}) {
    SCOPED_TRACE(c.offset);
    // Each offset gets a rebuilt fixture, so time brushed in an earlier case cannot make a later
    // one look reached.
    TearDown();
    SetUp();
    Start(OnePrint());
    const float radius = manager->Tuning().detectionRadius;
    HoldTipAt(manager->TracePosition(0) + engine::Vec3{radius * c.offset, 0.0f, 0.0f}, 0.2f);
    EXPECT_EQ(manager->OnClueZone(), c.reaches);
    EXPECT_EQ(Elapsed(0) > 0.0f, c.reaches);
  }
}

TEST_F(RevealBrushMinigameTest, BrushingTimeStaysWhenTheBrushLeavesATrace) {
  Start(OnePrint());
  const engine::Vec3 trace = manager->TracePosition(0);
  // The seconds in this test are literal and fit a reveal time of 1.75 s; they have to change with
  // the tuning.
  HoldTipAt(trace, 1.0f);
  const float first = Elapsed(0);
  // Away from the trace, then lifted: the print keeps its time and its look.
  touch.MoveTo(FingerAt(trace + engine::Vec3{0.0f, 3.0f, 0.0f}));
  RunSeconds(0.5f);
  Lift();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Elapsed(0), first);
  EXPECT_NEAR(Alpha(0), first / manager->Tuning().revealBrushTime, 1e-5f);
  EXPECT_FALSE(manager->Traces()[0].found);
  // The second pass ends it at 1.75 s of brushing in all.
  HoldTipAt(trace, 0.7f);
  // 1.0 + 0.7 = 1.7 s is still short of the reveal time; the next 0.1 s makes 1.8 and passes it.
  EXPECT_FALSE(manager->Traces()[0].found);
  RunSeconds(0.1f);
  EXPECT_TRUE(manager->Traces()[0].found);
}

TEST_F(RevealBrushMinigameTest, TwoTracesWithinReachFillTogetherAndEachCountsOnce) {
  // The prints are 0.6 apart, so the point between them is 0.3 from each and within reach of both.
  Start(TwoPrints({-0.3f, 0.0f}, {0.3f, 0.0f}));
  const engine::Vec3 between = (manager->TracePosition(0) + manager->TracePosition(1)) * 0.5f;
  HoldTipAt(between, 1.0f);
  // Both traces gain the same frame times, so their totals match exactly. After about 1 of 1.75 s
  // the alpha is near 0.57, hence the bound of 0.5.
  EXPECT_FLOAT_EQ(Elapsed(0), Elapsed(1));
  EXPECT_GT(Alpha(1), 0.5f);
  RunSeconds(1.0f);
  // The first is found one frame and the second the next.
  EXPECT_TRUE(manager->AllFound());
  EXPECT_EQ(manager->CollectedCount(), 2);
  EXPECT_EQ(manager->RevealFxCount(), 2);
  // Long enough for the end animation to run out, so a second report, one per trace, would be
  // counted here.
  RunSeconds(2.0f);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
}

TEST_F(RevealBrushMinigameTest, TheWinIsReportedOnceAfterTheEndAnimation) {
  // About 3.6 apart, the prints cannot be reached together, so finishing the first leaves the
  // second hidden.
  Start(TwoPrints({-1.0f, 1.5f}, {1.0f, -1.5f}));
  HoldTipAt(manager->TracePosition(0), 1.9f);
  EXPECT_EQ(manager->CollectedCount(), 1);
  EXPECT_EQ(finishedCount, 0);
  touch.MoveTo(FingerAt(manager->TracePosition(1)));
  int foundAt = -1;
  // One frame at a time, so foundAt is the very frame of the last find and the delay can be
  // measured from it. 200 frames are about 3.3 s, enough for one trace.
  for (int i = 0; i < 200 && foundAt < 0; ++i) {
    Run(1);
    if (manager->AllFound()) foundAt = frame;
  }
  ASSERT_GE(foundAt, 0);
  Lift();
  RunSeconds(RevealBrushMinigameManager::kEndDelay + 0.3f);
  EXPECT_EQ(finishedCount, 1);
  // Frames divided by 60 give seconds; the tolerance is three frames.
  EXPECT_NEAR((finishedAtFrame - foundAt) / 60.0f, RevealBrushMinigameManager::kEndDelay, 0.05f);
  // Highlighted, whole, and the brush back at rest.
  for (const auto& trace : manager->Traces()) {
    EXPECT_EQ(trace.spriteRenderer->color.a, 1.0f);
    EXPECT_NEAR(trace.spriteRenderer->color.r, RevealBrushMinigameManager::kHighlightColor.r, 1e-3f);
  }
  const engine::Vec3 rest = manager->Brush().GetTransform().Position();
  EXPECT_NEAR(rest.y, manager->Tuning().revealGPEBrushStartPos.y, 1e-3f);
  // Touches after the end change nothing.
  HoldTipAt(manager->TracePosition(0), 0.5f);
  EXPECT_FALSE(manager->PowderSmall().IsEmitting());
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(RevealBrushMinigameTest, PowderFollowsWhereTheBrushIsAndStopsOnRelease) {
  Start(OnePrint());
  // 2.5 above the trace is out of its reach, so the brush is down but over no clue: small powder
  // only. Over the trace the big powder takes its place, and the two do not run together.
  HoldTipAt(manager->TracePosition(0) + engine::Vec3{0.0f, 2.5f, 0.0f}, 0.2f);
  EXPECT_TRUE(manager->PowderSmall().IsEmitting());
  EXPECT_FALSE(manager->PowderBig().IsEmitting());
  touch.MoveTo(FingerAt(manager->TracePosition(0)));
  // The moved touch needs a frame or two to reach the powder.
  Run(2);
  EXPECT_FALSE(manager->PowderSmall().IsEmitting());
  EXPECT_TRUE(manager->PowderBig().IsEmitting());
  Lift();
  EXPECT_FALSE(manager->PowderSmall().IsEmitting());
  EXPECT_FALSE(manager->PowderBig().IsEmitting());
}

TEST_F(RevealBrushMinigameTest, HapticsPulseLightlyOffATraceAndTwiceAsOftenOverOne) {
  Start(OnePrint());
  // Off the trace: one light pulse per 0.2 s interval.
  HoldTipAt(manager->TracePosition(0) + engine::Vec3{0.0f, 2.5f, 0.0f}, 1.0f);
  const auto off = motor.pulses;
  // One second at 0.2 s per pulse makes five, with one more or less allowed for where the interval
  // falls. Over the trace the same second makes ten, hence 9 to 11 below.
  EXPECT_GE(off.size(), 4u);
  EXPECT_LE(off.size(), 6u);
  EXPECT_TRUE(std::all_of(off.begin(), off.end(), [](HapticImpact i) { return i == HapticImpact::Light; }));
  Lift();
  // Cleared so that the second count does not include the pulses from off the trace.
  motor.pulses.clear();
  // Over the trace both calls feed the same timer: twice the rate, and the
  // medium impact of the trace among them.
  HoldTipAt(manager->TracePosition(0), 1.0f);
  EXPECT_GE(motor.pulses.size(), 9u);
  EXPECT_LE(motor.pulses.size(), 11u);
  EXPECT_NE(std::find(motor.pulses.begin(), motor.pulses.end(), HapticImpact::Medium), motor.pulses.end());
}

TEST_F(RevealBrushMinigameTest, NothingMovesWhileTheScreenFades) {
  Start(OnePrint());
  // The brush is held right on the trace, so the fade alone accounts for the lack of progress, and
  // the tutorial is not used up either.
  fx->FadeIn(0.0f);
  HoldTipAt(manager->TracePosition(0), 0.3f);
  EXPECT_EQ(Elapsed(0), 0.0f);
  EXPECT_TRUE(manager->InTuto());
}

TEST_F(RevealBrushMinigameTest, TheBuiltInPlayerFindsEveryTraceThroughTheScreenOnly) {
  // The step stands at x = 40, so a player that ignored the step's place would miss both traces.
  Start(TwoPrints({-1.0f, 1.5f}, {0.8f, -1.2f}), {40.0f, 0.0f});
  Vantor::RevealBrushAutoplay player;
  for (int i = 0; i < 60 * 10 && finishedCount == 0; ++i) {
    player.Play(*manager, touch, false);
    Run(1);
  }
  EXPECT_TRUE(manager->AllFound());
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  // The player has to lift its finger at the end, or the press would carry over into whatever
  // follows.
  EXPECT_FALSE(touch.IsPressed());
}

class RevealBrushSettingsTest : public ::testing::Test {};

// Each record has a single fault, and the message must hold the case file and the path of the
// field at fault.
TEST_F(RevealBrushSettingsTest, ABadStepNamesItsFileAndField) {
  struct Case {
    nlohmann::json settings;
    std::string message;
  };
  const nlohmann::json print = {{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {0, 0}}};
  // An empty trace list is refused like an absent one, and a fingerprint picture is refused in a
  // DNA step at the picture's own field.
  const std::vector<Case> cases = {
      {{{"type", "Fingerprint"}, {"traces", {print}}}, "settings.object"},
      {{{"type", "Fingerprint"}, {"object", "sprites/reveal_brush/glass.svg"}}, "settings.traces"},
      {{{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces", nlohmann::json::array()}},
       "settings.traces"},
      {{{"type", "DNA"}, {"object", "sprites/reveal_brush/glass.svg"}, {"traces", {print}}},
       "settings.traces[0].picture"},
      {{{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces", {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {3, 0}}}}}},
       "settings.traces[0].position"},
      {{{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces", {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}}}}},
       "settings.traces[0].position"},
      {{{"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces", {print}},
        {"colour", "red"}},
       "settings.colour"},
  };
  for (const Case& c : cases) {
    // The cases have no names, so a failure shows the record itself.
    SCOPED_TRACE(c.settings.dump());
    try {
      Vantor::RevealBrushSettings::Read(
          engine::ContentReader(c.settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find("cases/test.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST_F(RevealBrushSettingsTest, AStepReadsItsObjectAndTraces) {
  // Whole numbers are used for one coordinate and the rotation, which must read as floats just as
  // 0.5 does.
  const nlohmann::json settings = {
      {"type", "DNA"},
      {"object", "sprites/reveal_brush/phone.svg"},
      {"traces", {{{"picture", "sprites/dna/dna_04.svg"}, {"position", {0.5, -1}}, {"rotation", 30}}}}};
  const auto record = Vantor::RevealBrushSettings::Read(
      engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  EXPECT_EQ(record->subKind, "DNA");
  EXPECT_EQ(record->object, "sprites/reveal_brush/phone.svg");
  ASSERT_EQ(record->traces.size(), 1u);
  EXPECT_EQ(record->traces[0].position, engine::Vec2(0.5f, -1.0f));
  EXPECT_EQ(record->traces[0].rotation, 30.0f);
  // The hidden variant keeps the file name and changes the folder, from sprites/dna/ to
  // sprites/reveal_brush/.
  EXPECT_EQ(Vantor::RevealBrushSettings::HiddenPicture(record->traces[0].picture),
            "sprites/reveal_brush/dna_04.svg");
}

}  // namespace
}  // namespace brushtest
