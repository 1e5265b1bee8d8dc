/*
 * Checks when the rating popup may appear and what each answer leads to, with fakes in place of
 * the preferences, the clock, the browser and the popup. Time runs on two separate counters,
 * seconds played and the calendar, and the tests advance them together or apart to single out one
 * rule. Prompts made in the same test share the fixture's preferences, so a second prompt plays
 * the part of a later run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/DesktopStoreRating.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/RecordingBrowser.h"
#include "fakes/TestClock.h"

namespace Vantor::Desktop {
namespace {

struct CountingAlert : platform::IRatingAlert {
  int shown = 0;
  int hidden = 0;
  void ShowRatingAlert() override { ++shown; }
  void HideRatingAlert() override { ++hidden; }
};

constexpr const char* kStore = "https://store.example.com/app/casefile";

// The game's own settings: no custom events, 8 hours after a "later", two minutes after launch.
platform::StoreRatingSettings GameSettings() { return {0, 8.0, 0.033333335}; }

class DesktopStoreRatingTest : public testing::Test {
 protected:
  // The callback captures the fixture and reads `played` on each call, so time added later reaches
  // a prompt already made. Stored preferences are left alone; a test that wants a clean start
  // calls DeleteAll first.
  DesktopStoreRating MakePrompt(const std::string& url = kStore) {
    DesktopStoreRating prompt(preferences, clock, browser, url, [this] { return played; });
    prompt.Configure(GameSettings());
    prompt.Initialize();
    prompt.SetAlert(&alert);
    return prompt;
  }

  fakes::InMemoryPreferenceStore preferences;
  fakes::TestClock clock;
  fakes::RecordingBrowser browser;
  CountingAlert alert;
  double played = 0.0;  // seconds of the run; the clock above is the calendar
};

// The launch delay counts the run's time, the cool-down the calendar's.
void Play(fakes::TestClock& clock, double& played, double seconds) {
  played += seconds;
  clock.AdvanceSeconds(seconds);
}

TEST_F(DesktopStoreRatingTest, WaitsTwoMinutesAfterLaunchThenAsksOnceAtATime) {
  DesktopStoreRating prompt = MakePrompt();
  clock.AdvanceDays(1);
  EXPECT_FALSE(prompt.Show()) << "the calendar alone does not count";
  Play(clock, played, 119);
  EXPECT_FALSE(prompt.Show());
  Play(clock, played, 1);
  EXPECT_TRUE(prompt.Show());
  EXPECT_FALSE(prompt.Show()) << "already on screen";
  EXPECT_EQ(alert.shown, 1);
  EXPECT_EQ(prompt.TimesShown(), 1);

  // Built by hand because MakePrompt would attach the alert; with none set, Show has to return
  // false.
  DesktopStoreRating withoutPopup(preferences, clock, browser, kStore, [this] { return played; });
  withoutPopup.Initialize();
  EXPECT_FALSE(withoutPopup.Show());
}

TEST_F(DesktopStoreRatingTest, LaterWaitsTheCoolDownEvenAcrossRuns) {
  {
    DesktopStoreRating prompt = MakePrompt();
    Play(clock, played, 120);
    ASSERT_TRUE(prompt.Show());
    prompt.AnswerNeutral();
    EXPECT_EQ(alert.hidden, 1);
    EXPECT_TRUE(browser.opened.empty());
  }
  DesktopStoreRating nextRun = MakePrompt();
  // The cool-down is 28800 s. This step adds 28679 and the 120 s of play bring it to 28799, one
  // second short, so the single second after that completes it.
  clock.AdvanceSeconds(8 * 3600 - 121);
  Play(clock, played, 120);
  EXPECT_FALSE(nextRun.Show());
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(nextRun.Show());
  EXPECT_EQ(nextRun.TimesShown(), 2);
}

TEST_F(DesktopStoreRatingTest, RatingOpensTheStoreAndNoIsFinal) {
  DesktopStoreRating prompt = MakePrompt();
  Play(clock, played, 120);
  ASSERT_TRUE(prompt.Show());
  prompt.AnswerPositive();
  EXPECT_EQ(browser.opened, std::vector<std::string>{kStore});
  EXPECT_EQ(prompt.Answered(), DesktopStoreRating::Answer::Rated);
  clock.AdvanceDays(30);
  EXPECT_FALSE(prompt.Show());

  // Clears the stored Rated answer, which would otherwise keep the next prompt from showing.
  preferences.DeleteAll();
  DesktopStoreRating declining = MakePrompt();
  Play(clock, played, 120);
  ASSERT_TRUE(declining.Show());
  declining.AnswerNegative();
  declining.AnswerPositive();  // no popup on screen: nothing to answer
  EXPECT_EQ(declining.Answered(), DesktopStoreRating::Answer::Declined);
  // The one address comes from the first prompt's yes, so the late AnswerPositive opened nothing.
  EXPECT_EQ(browser.opened.size(), 1u);
  clock.AdvanceDays(30);
  EXPECT_FALSE(MakePrompt().Show());
}

TEST_F(DesktopStoreRatingTest, NeedsTheConfiguredCustomEvents) {
  DesktopStoreRating prompt = MakePrompt();
  // Replaces the settings from MakePrompt with two events and no launch delay, so no time has to
  // be played.
  prompt.Configure({2, 8.0, 0.0});
  prompt.LogCustomEvent();
  EXPECT_FALSE(prompt.Show());
  prompt.LogCustomEvent();
  EXPECT_TRUE(prompt.Show());
}

TEST_F(DesktopStoreRatingTest, OpensOnlyWebAddressesWithAHost) {
  const std::vector<std::string> refused = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://",
      "http:///path",
      "ftp://store.example.com",
      "https://store.example.com/a b",
      "https://@host",
      "$(reboot)",
  };
  for (const std::string& url : refused) {
    EXPECT_FALSE(DesktopStoreRating::IsStoreUrl(url)) << url;
    // Every round ends in a yes, so without this the second address would already stop at the
    // ASSERT on Show.
    preferences.DeleteAll();
    DesktopStoreRating prompt = MakePrompt(url);
    Play(clock, played, 120);
    ASSERT_TRUE(prompt.Show());
    prompt.AnswerPositive();
    EXPECT_TRUE(browser.opened.empty()) << url;
    EXPECT_EQ(prompt.Answered(), DesktopStoreRating::Answer::Rated) << "the player's yes still counts";
  }
  EXPECT_TRUE(DesktopStoreRating::IsStoreUrl("HTTP://store.example.com"));
}

}  // namespace
}  // namespace Vantor::Desktop
