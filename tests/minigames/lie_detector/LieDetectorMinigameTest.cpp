/*
 * Plays the lie-detector step on the rig and checks both what the detectors draw and what the step
 * reports. A test calls StartStep, moves time on, taps a side and compares the heard list, which
 * holds one bool per reported result. Index 0 is the left suspect and 1 the right, for detectors,
 * sweat effects and taps alike. Parameterised tests repeat the same script with either suspect
 * lying, and loops that need a fresh rig call TearDown and SetUp themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LieDetectorRig.h"
#include "engine/render/LineRenderer.h"

namespace liedetectortest {
namespace {

using Vantor::Level;

class LieDetectorTest : public LieDetectorRig, public ::testing::WithParamInterface<bool> {};

// Seconds from the step's start at which the liar's pen spikes: after half a
// second's wait and two calm seconds, 0.8 s of spikes every 2.8 s.
bool LiarSpikesAt(float t) {
  // For example, t = 5.5 leaves 3.0 past the first beat, and 3.0 mod 2.8 is 0.2, a spike; t = 3.5
  // leaves 1.0, which is calm.
  if (t < 2.5f) return false;
  return std::fmod(t - 2.5f, 2.8f) < 0.8f;
}

TEST_P(LieDetectorTest, TheLiarsTraceSpikesOnABeatTheHonestOneNeverTurnsRedAndOnlyTheLiarSweats) {
  const bool leftLies = GetParam();
  StartStep(Authored(leftLies));
  const int liar = leftLies ? 0 : 1;
  LieDetectorBehaviour& lying = manager->Detector(liar);
  LieDetectorBehaviour& honest = manager->Detector(1 - liar);
  EXPECT_TRUE(lying.IsCulprit());
  EXPECT_FALSE(honest.IsCulprit());
  EXPECT_TRUE(manager->SweatFX(liar).ActiveSelf());
  EXPECT_FALSE(manager->SweatFX(1 - liar).ActiveSelf());

  float widest = 0.0f;
  int mismatches = 0;
  // At 60 frames a second this is nine seconds, enough for the spikes that start at 2.5, 5.3 and
  // 8.1 s.
  for (int frame = 0; frame < 60 * 9; ++frame) {
    Frames(1);
    const float t = lying.Elapsed();
    // A frame's slack either side of each switch.
    auto near = [t](float at) {
      // Adding 28, ten whole periods, keeps the argument positive for small t without changing the
      // phase. A remainder just above 0 or just below 2.8 means t lies within 0.04 s of a switch.
      const float d = std::fmod(t - at + 28.0f, 2.8f);
      return d < 0.04f || d > 2.76f;
    };
    // A spike starts at 2.5 s and ends 0.8 s later, at 3.3 s; the modulo above covers the later
    // beats too.
    const bool nearSwitch = near(2.5f) || near(3.3f);
    if (!nearSwitch && lying.IsSpiking() != LiarSpikesAt(t)) ++mismatches;
    EXPECT_FALSE(honest.IsSpiking()) << "at " << t;
    widest = std::max(widest, honest.SwingWidth());
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(honest.SpikeMarksWritten(), 0);
  // This is an equality, not a bound: the honest pen has to reach the blip width at least once in
  // the run and may not pass it.
  EXPECT_FLOAT_EQ(widest, LieDetectorBehaviour::kBlipWidth);
  EXPECT_GT(lying.SpikeMarksWritten(), 0);
  // What the player sees: red stretches, thicker and wider than any calm mark.
  EXPECT_GT(lying.VisibleSpikeRuns(), 0);
  EXPECT_EQ(honest.VisibleSpikeRuns(), 0);
  float lyingPeak = 0.0f;
  float honestPeak = 0.0f;
  for (const auto& mark : lying.Samples()) lyingPeak = std::max(lyingPeak, std::fabs(mark.y));
  for (const auto& mark : honest.Samples()) honestPeak = std::max(honestPeak, std::fabs(mark.y));
  EXPECT_GT(lyingPeak, 2.0f * honestPeak);
  const engine::LineRenderer& spike = *lying.SpikeLines().front();
  EXPECT_GT(spike.startWidth, 2.0f * LieDetectorBehaviour::kCalmLineWidth);
  EXPECT_LE(lying.Samples().size(), 60u) << "marks past the roller are dropped";
}

TEST_P(LieDetectorTest, TappingTheLiarWinsAtOnceAndTappingTheOtherLoses) {
  const bool leftLies = GetParam();
  for (const int tapped : {0, 1}) {
    // The manager pointer is null until the first StartStep, so only the second round rebuilds the
    // rig.
    if (manager != nullptr) {
      TearDown();
      SetUp();
    }
    StartStep(Authored(leftLies));
    Frames(30);
    TapSide(tapped);
    Frames(2);
    // With the right suspect lying, a tap on side 1 compares false with false, which gives true: a
    // win.
    const bool liar = (tapped == 0) == leftLies;
    EXPECT_EQ(heard, std::vector<bool>{liar}) << "tapped side " << tapped;
    EXPECT_EQ(panel->EffectsSpawned(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(EitherSideLies, LieDetectorTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LeftLies" : "RightLies"; });

TEST_F(LieDetectorRig, ATapDuringAFadeShowsTheEffectButReportsNothingAndTwoQuickTapsReportOnce) {
  StartStep(Authored(true));
  Frames(30);
  fx->FadeIn();
  Frames(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // Called without a touch, so the panel's own handling of a fade is what is tested.
  panel->OnFirstSuspectChoosed();
  EXPECT_EQ(panel->EffectsSpawned(), 1) << "the touch is answered";
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(panel->ReportedChoices(), 0);
  EXPECT_FALSE(Level::minigameFinished);

  fx->FadeOut();
  for (int i = 0; i < 120 && Vantor::FXManager::IsFading(); ++i) Frames(1);
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  TapSide(0);
  TapSide(1);
  Frames(10);
  EXPECT_EQ(heard, std::vector<bool>{true}) << "the first tap decides";
  EXPECT_EQ(panel->ReportedChoices(), 1);
}

TEST_F(LieDetectorRig, AfterASecondChanceTheDetectorsRunOnAndANewTapCounts) {
  StartStep(Authored(false));
  RunSeconds(1.0f);
  TapSide(0);
  Frames(2);
  ASSERT_EQ(heard, std::vector<bool>{false});
  // The continue popup clears the flag before the second-chance event.
  Level::minigameFinished = false;
  RunSeconds(2.0f);
  // About 3.1 s have passed, inside the first spike's 2.5 to 3.3 s; a spike already on paper
  // counts as well.
  EXPECT_TRUE(manager->Detector(1).IsSpiking() || manager->Detector(1).SpikeMarksWritten() > 0);
  TapSide(1);
  Frames(2);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(LieDetectorRig, TheStepNamesItselfKeepsTheBackKeyAndBuildsItsProps) {
  StartStep(Authored(true));
  EXPECT_EQ(manager->GetMinigameType(), "LieDetector");
  EXPECT_FALSE(panel->OnBackAction());
  ASSERT_EQ(manager->Props().size(), 3u);
  // Props keep their authored order, and the one written as "Light" gets the object name
  // "RecordingLight".
  EXPECT_EQ(manager->Props()[0]->Name(), "Lamp");
  EXPECT_EQ(manager->Props()[2]->Name(), "RecordingLight");
  // Each liar spike is a beep, a cue to look at the paper.
  RunSeconds(6.0f);
  // Six seconds cover the spikes at 2.5 and 5.3 s; the third would come at 8.1 s.
  EXPECT_EQ(manager->BeepsPlayed(), 2);
}

class LieDetectorAutoplayTest : public LieDetectorRig,
                                public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(LieDetectorAutoplayTest, TheBuiltInPlayerWatchesForASpikeThenTapsAsAskedThroughPointersOnly) {
  const auto [leftLies, lose] = GetParam();
  StartStep(Authored(leftLies));
  std::unique_ptr<Vantor::IAutoplayStrategy> player = Vantor::LieDetectorKind().CreateAutoplay()(step);
  ASSERT_NE(player, nullptr);
  for (int i = 0; i < 60 * 6 && heard.empty(); ++i) {
    player->Play(*manager, touch, lose);
    Run(1);
    // The first spike comes at 2.5 s, so any result before 2.4 s would be a guess made without
    // evidence.
    if (manager->Detector(0).Elapsed() < 2.4f) {
      ASSERT_TRUE(heard.empty()) << "it watches before it taps";
    }
  }
  // Half a second more lets a touch under way finish; a second report in that time would break the
  // checks below.
  Run(30);
  EXPECT_EQ(heard, std::vector<bool>{!lose});
  EXPECT_EQ(panel->ReportedChoices(), 1);
}

// Combine crosses the two booleans into four cases, and the names keep them apart in the test
// output.
INSTANTIATE_TEST_SUITE_P(SidesAndWishes, LieDetectorAutoplayTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "LeftLies" : "RightLies") +
                                  (std::get<1>(info.param) ? "ToLose" : "ToWin");
                         });

// The screen at its start and once the liar is picked, in English and French,
// drawn at 540 x 960 into build/tests/lie-detector-shots/ to be looked at.
TEST_F(LieDetectorRig, TheScreenReadsAtPhoneSizeInEnglishAndFrench) {
  for (const char* language : {"en", "fr"}) {
    if (manager != nullptr) {
      TearDown();
      SetUp();
    }
    WithPictures(language);
    // The left suspect lies in the English round and the right one in the French, so the tap below
    // changes side to win both times.
    StartStep(Authored(std::string(language) == "en"));
    RunSeconds(1.0f);
    ASSERT_TRUE(SaveScreenshot(std::string("lie-detector-start-") + language));
    RunSeconds(2.0f);
    TapSide(std::string(language) == "en" ? 0 : 1);
    Frames(8);
    ASSERT_EQ(heard, std::vector<bool>{true});
    EXPECT_NE(panel->TitleText().GetText(), "");
    ASSERT_TRUE(SaveScreenshot(std::string("lie-detector-end-") + language));
  }
}

}  // namespace
}  // namespace liedetectortest
