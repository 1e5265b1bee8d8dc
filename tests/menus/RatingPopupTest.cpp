#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MainScreenRig.h"
#include "engine/core/Transform.h"
#include "fakes/FakeStoreRatingPrompt.h"
#include "fakes/RecordingHaptics.h"
#include "menus/RatingPopup.h"
#include "ui/VibrateButton.h"

namespace menustest {
namespace {

using platform::HapticImpact;
using Vantor::Scene::MainScene::UI::RatingPopup;
using Vantor::UI::VibrateButton;

// The rating popup and the vibration switch on the real main screen, the
// prompt and the motor faked.
class RatingAndVibrationTest : public MainScreenRig {
 protected:
  void SetUp() override {
    MainScreenRig::SetUp();
    services.haptics = &motor;
    services.storeRating = &prompt;
  }

  RatingPopup& Popup() const { return ui->GetPopup<RatingPopup>(); }
  // What the prompt heard, without its "show-asked" lines.
  std::vector<std::string> Answers() const {
    std::vector<std::string> answers;
    for (const std::string& call : prompt.calls)
      if (call != "show-asked" && call != "show") answers.push_back(call);
    return answers;
  }
  float StarScale(int index) const {
    return Popup().Stars()[static_cast<std::size_t>(index)]->LocalScale().x;
  }

  fakes::RecordingHaptics motor;
  fakes::FakeStoreRatingPrompt prompt;
};

TEST_F(RatingAndVibrationTest, TheMainSceneHandsThePopupToThePromptThatOpensItOnTheFirstPage) {
  OpenMainScreen();
  ASSERT_EQ(prompt.alert, &Popup());
  EXPECT_TRUE(prompt.initialized);
  EXPECT_EQ(prompt.settings.minimumCustomEvents, 0);
  EXPECT_DOUBLE_EQ(prompt.settings.postponeCooldownHours, 8.0);
  EXPECT_NEAR(prompt.settings.delayAfterLaunchHours, 2.0 / 60.0, 1e-6);

  // Opened twice, the first page shows each time, even after the second was shown.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(prompt.Show());
    Frames(2);
    EXPECT_TRUE(Popup().IsLikePageShown()) << round;
    EXPECT_FALSE(Popup().IsRatePageShown()) << round;
    EXPECT_TRUE(Popup().AreParticlesPlaying());
    Tap(Popup().YesLikeButton());
    Frames(2);
    EXPECT_TRUE(Popup().IsRatePageShown());
    EXPECT_FALSE(Popup().AreParticlesPlaying());
    Tap(Popup().NoRateButton());
    Frames(2);
    EXPECT_FALSE(Popup().IsShown());
  }
  EXPECT_EQ(Answers(), (std::vector<std::string>{"neutral", "neutral"}));
}

TEST_F(RatingAndVibrationTest, BackAndTheNoButtonsGiveTheNegativeOnTheFirstPageAndTheNeutralOnTheSecond) {
  OpenMainScreen();
  const int rated = ApplicationManager::datas().rateboxShown();
  prompt.Show();
  Frames(2);
  ui->Back(false);  // the device's back, first page
  Frames(2);
  EXPECT_FALSE(Popup().IsShown());

  prompt.Show();
  Frames(2);
  Tap(Popup().YesLikeButton());
  Frames(2);
  ui->Back(false);  // second page
  Frames(2);

  prompt.Show();
  Frames(2);
  Tap(Popup().NoLikeButton());
  Frames(2);

  prompt.Show();
  Frames(2);
  Tap(Popup().YesLikeButton());
  Frames(2);
  Tap(Popup().YesRateButton());
  Frames(2);
  EXPECT_FALSE(Popup().IsShown());
  EXPECT_EQ(Answers(), (std::vector<std::string>{"negative", "neutral", "negative", "positive"}));
  EXPECT_EQ(ApplicationManager::datas().rateboxShown(), rated + 1) << "only the yes to rating counts";
}

TEST_F(RatingAndVibrationTest, TheStarsShrinkOneAfterAnotherAndTheLoopLastsTwoPointEightSeconds) {
  OpenMainScreen();
  prompt.Show();
  Frames(2);
  Tap(Popup().YesLikeButton());
  ASSERT_EQ(Popup().Stars().size(), 5u);
  ASSERT_TRUE(Popup().StarSequence().IsActive());
  EXPECT_NEAR(Popup().StarSequence().Duration(), 2.8f, 1e-4f);

  // The first frame each star has started to shrink, in the run's seconds.
  std::vector<double> shrinkStart(5, -1.0);
  double elapsed = 0.0;
  while (elapsed < 0.5) {
    Frames(1);
    elapsed += 1.0 / 60.0;
    for (int i = 0; i < 5; ++i)
      if (shrinkStart[static_cast<std::size_t>(i)] < 0 && StarScale(i) < 0.999f)
        shrinkStart[static_cast<std::size_t>(i)] = elapsed;
  }
  for (int i = 0; i < 5; ++i) ASSERT_GE(shrinkStart[static_cast<std::size_t>(i)], 0.0) << i;
  EXPECT_NEAR(shrinkStart[4] - shrinkStart[0], 0.2, 1.5 / 60.0);
  EXPECT_NEAR(shrinkStart[1] - shrinkStart[0], 0.05, 1.5 / 60.0);

  // Springing back overshoots, then every star rests at full size in the pause.
  bool overshot = false;
  while (elapsed < 2.6) {
    Frames(1);
    elapsed += 1.0 / 60.0;
    overshot = overshot || StarScale(0) > 1.05f;
  }
  EXPECT_TRUE(overshot);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(StarScale(i), 1.0f, 0.02f) << i;
  // The next cycle starts 2.8 s after the first.
  Seconds(0.3);
  EXPECT_LT(StarScale(0), 0.9f);

  // Leaving the page completes and drops the loop: the stars stand whole.
  Tap(Popup().NoRateButton());
  Frames(2);
  EXPECT_FALSE(Popup().StarSequence().IsActive());
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(StarScale(i), 1.0f) << i;
}

TEST_F(RatingAndVibrationTest, TheSwitchAlwaysPulsesOnceAndThenTheButtonsGoQuiet) {
  OpenMainScreen();
  VibrateButton& toggle = panel->VibrationSwitch();
  EXPECT_TRUE(toggle.ShowsVibration());
  motor.pulses.clear();

  Tap(toggle.Button());
  Frames(2);
  EXPECT_FALSE(ApplicationManager::datas().isVibrationActive());
  EXPECT_FALSE(toggle.ShowsVibration());
  EXPECT_TRUE(ApplicationManager::datas().dirty) << "the setting is marked for saving";
  EXPECT_EQ(motor.pulses, std::vector<HapticImpact>{HapticImpact::Medium}) << "turning it off is still felt";

  prompt.Show();
  Frames(2);
  Tap(Popup().NoLikeButton());
  Frames(2);
  EXPECT_EQ(motor.pulses.size(), 1u) << "other buttons are silent while it is off";

  Tap(toggle.Button());
  Frames(2);
  EXPECT_TRUE(ApplicationManager::datas().isVibrationActive());
  EXPECT_TRUE(toggle.ShowsVibration());
  EXPECT_EQ(motor.pulses.size(), 2u) << "turning it on pulses once, not twice";
}

// The popup's two pages and the switch's two states, in English and French,
// drawn into build/tests/rating/ to be looked at.
class RatingShotsTest : public RatingAndVibrationTest, public ::testing::WithParamInterface<const char*> {
 protected:
  bool Save(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "rating";
    std::filesystem::create_directories(dir);
    return rendering->Renderer().SavePng((dir / (name + "-" + GetParam() + "-540x960.png")).string());
  }
};

TEST_P(RatingShotsTest, PagesAndSwitch) {
  UseLanguage(GetParam());
  OpenMainScreen();
  Seconds(3.0);
  ASSERT_TRUE(Save("switch-on"));
  Tap(panel->VibrationSwitch().Button());
  Seconds(0.5);
  ASSERT_TRUE(Save("switch-off"));
  prompt.Show();
  Seconds(0.6);
  ASSERT_TRUE(Save("rating-like"));
  Tap(Popup().YesLikeButton());
  Seconds(2.2);  // the stars back in place, in the pause
  ASSERT_TRUE(Save("rating-rate"));
}

INSTANTIATE_TEST_SUITE_P(Languages, RatingShotsTest, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace menustest
