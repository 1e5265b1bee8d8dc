/*
 * Drives a SimulatedAdNetwork by hand and checks what it reports to its listener and asks of its
 * ad view. Make builds the network, Init starts it, and Advance feeds it time through Update, so
 * no test waits on a real clock. Reports pile up in m_listener until Take hands them over, while
 * m_view offers the buttons of the ad on screen. Make has to come first, since the other helpers
 * use m_network unchecked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "desktop/ads/SimulatedAdNetwork.h"
#include "fakes/RecordingAdListener.h"

namespace Vantor::Desktop {
namespace {

using Unit = platform::IAdMediationSdk::AdUnit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A test-ad view a test can press buttons on.
class ScriptedAdView : public ITestAdView {
 public:
  std::vector<std::string> calls;
  // Callbacks of the latest Show. They stay callable after Hide, which lets a test press a button
  // on an ad already closed.
  Actions actions;

  void Show(Kind kind, int seconds, Actions a) override {
    actions = std::move(a);
    calls.push_back(std::string(kind == Kind::Interstitial ? "show interstitial " : "show rewarded ") +
                    std::to_string(seconds));
  }
  void UpdateCountdown(int secondsLeft) override {
    calls.push_back("countdown " + std::to_string(secondsLeft));
  }
  void ShowCloseButton() override { calls.push_back("close button"); }
  void Hide() override { calls.push_back("hide"); }
};

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  // With logView true the network gets a null view and m_view stays null, so such a test must not
  // press anything. Loads take 1 s and ads 3 s, which puts their events on whole seconds.
  void Make(double fillRate = 1.0, bool logView = false) {
    SimulatedAdNetworkSettings settings;
    settings.fillRate = fillRate;
    settings.loadLatencySeconds = 1.0;
    settings.rewardedRetrySeconds = 2.0;
    settings.adSeconds = 3;
    settings.seed = 7;
    std::unique_ptr<ITestAdView> view;
    if (!logView) {
      auto scripted = std::make_unique<ScriptedAdView>();
      // Taken before the move, which empties scripted. The network owns the view from then on, so
      // m_view must not be used once m_network is gone.
      m_view = scripted.get();
      view = std::move(scripted);
    }
    m_network = std::make_unique<SimulatedAdNetwork>(settings, std::move(view));
    m_network->SetListener(&m_listener);
  }
  void Init() { m_network->Init("app-key", {Unit::RewardedVideo, Unit::Interstitial, Unit::Banner}); }
  void Advance(double seconds, double step = 0.1) {
    // Rounds because a quotient of doubles can land just under a whole number, and truncating
    // would lose a step. 0.9 s in steps of 0.1 gives 9 calls; 1.0 s in a step of 1.0 gives one.
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < steps; ++i) m_network->Update(step);
  }
  // Initialised, with the first rewarded video loaded and its report taken.
  void ReadyRewarded() {
    Init();
    Advance(1.0);
    // A failed ASSERT leaves only this helper; the calling test runs on. Taking the report also
    // empties the list, so later expectations start from the show.
    ASSERT_THAT(m_listener.Take(), ElementsAre("rewarded available true"));
  }

  fakes::RecordingAdListener m_listener;
  ScriptedAdView* m_view = nullptr;
  std::unique_ptr<SimulatedAdNetwork> m_network;
};

TEST_F(SimulatedAdNetworkTest, RefusesWorkUntilInitialisedWithAKey) {
  Make();
  m_network->Init("", {Unit::Interstitial});
  EXPECT_FALSE(m_network->IsInitialized());
  m_network->LoadInterstitial();
  m_network->ShowRewardedVideo();
  m_network->LoadBanner(platform::IAdMediationSdk::BannerSize::Standard,
                        platform::IAdMediationSdk::BannerPosition::Bottom);
  EXPECT_THAT(m_listener.Take(), ElementsAre("interstitial load failed: SDK not initialised",
                                             "rewarded show failed: SDK not initialised",
                                             "banner load failed: SDK not initialised"));
}

TEST_F(SimulatedAdNetworkTest, UnitsLeftOutOfInitAreNotServed) {
  Make();
  m_network->Init("app-key", {Unit::RewardedVideo});
  m_network->LoadInterstitial();
  EXPECT_THAT(m_listener.Take(), ElementsAre("interstitial load failed: Ad unit not initialised"));
}

TEST_F(SimulatedAdNetworkTest, InterstitialIsReadyOnlyAfterTheLoadLatency) {
  Make();
  Init();
  m_network->LoadInterstitial();
  m_network->LoadInterstitial();  // one load in flight answers both
  // Nine steps of 0.1 s leave the 1 s load one step short; the tenth completes it. The rewarded
  // video started by Init has the same latency, so its report arrives in that step too, after the
  // interstitial's.
  Advance(0.9);
  EXPECT_FALSE(m_network->IsInterstitialReady());
  EXPECT_THAT(m_listener.Take(), IsEmpty());
  Advance(0.1);
  EXPECT_TRUE(m_network->IsInterstitialReady());
  EXPECT_THAT(m_listener.Take(), ElementsAre("interstitial ready", "rewarded available true"));
}

TEST_F(SimulatedAdNetworkTest, WithoutFillLoadsFailAndRewardedVideosNeverArrive) {
  Make(0.0);
  Init();
  m_network->LoadInterstitial();
  // Ten seconds leave room for rewarded retries at their 2 s wait, yet the one report expected is
  // the interstitial's: a rewarded video without fill stays silent.
  Advance(10.0);
  EXPECT_THAT(m_listener.Take(), ElementsAre("interstitial load failed: No fill"));
  EXPECT_FALSE(m_network->IsRewardedVideoAvailable());
  m_network->ShowInterstitial();
  EXPECT_THAT(m_listener.Take(), ElementsAre("interstitial show failed: No ads to show"));
}

TEST_F(SimulatedAdNetworkTest, FillRateIsTheShareOfLoadsThatFindAnAd) {
  Make(0.3);
  Init();
  int filled = 0;
  const int loads = 400;
  for (int i = 0; i < loads; ++i) {
    m_network->LoadInterstitial();
    Advance(1.0, 1.0);
    if (m_network->IsInterstitialReady()) {
      ++filled;
      m_network->ShowInterstitial();
      m_view->actions.pressBack();
    }
  }
  // At 0.3 about 120 of 400 loads should fill; 0.07 allows 28 either way, some three standard
  // deviations. The seed set in Make is the same for each run.
  EXPECT_NEAR(filled / static_cast<double>(loads), 0.3, 0.07);
}

TEST_F(SimulatedAdNetworkTest, RewardedVideoWatchedToTheEndGrantsTheReward) {
  Make();
  ReadyRewarded();
  m_network->ShowRewardedVideo();
  EXPECT_FALSE(m_network->IsRewardedVideoAvailable());
  m_view->actions.pressClose();  // no close button yet: ignored
  Advance(3.0);
  m_view->actions.pressClose();
  EXPECT_THAT(m_view->calls,
              ElementsAre("show rewarded 3", "countdown 2", "countdown 1", "close button", "hide"));
  EXPECT_THAT(m_listener.Take(),
              ElementsAre("rewarded available false", "rewarded opened", "rewarded started", "rewarded ended",
                          "rewarded rewarded: DefaultRewardedVideo", "rewarded closed"));
  Advance(1.0);
  EXPECT_THAT(m_listener.Take(), ElementsAre("rewarded available true"));
}

TEST_F(SimulatedAdNetworkTest, RewardedVideoLeftEarlyWithBackGrantsNothing) {
  Make();
  ReadyRewarded();
  m_network->ShowRewardedVideo();
  Advance(2.0);
  m_view->actions.pressBack();
  EXPECT_FALSE(m_network->IsShowingAd());
  EXPECT_THAT(m_listener.Take(), ElementsAre("rewarded available false", "rewarded opened",
                                             "rewarded started", "rewarded closed"));
}

TEST_F(SimulatedAdNetworkTest, InterstitialIsConsumedByItsShowAndClosesOnce) {
  Make();
  Init();
  m_network->LoadInterstitial();
  Advance(1.0);
  m_listener.Take();
  m_network->ShowInterstitial();
  EXPECT_FALSE(m_network->IsInterstitialReady());
  // The rewarded video has loaded by now, so the refusal can only come from the interstitial still
  // on screen.
  m_network->ShowRewardedVideo();
  Advance(3.0);
  m_view->actions.pressClose();
  m_view->actions.pressBack();  // already closed
  EXPECT_THAT(m_listener.Take(),
              ElementsAre("interstitial opened", "interstitial shown",
                          "rewarded show failed: An ad is already showing", "interstitial closed"));
}

TEST_F(SimulatedAdNetworkTest, LogViewPlaysAWholeRewardedVideoOnItsOwn) {
  Make(1.0, true);
  ReadyRewarded();
  m_network->ShowRewardedVideo();
  // With no view there is no close button to press: the network has to end the show at 3 s by
  // itself.
  Advance(2.9);
  EXPECT_TRUE(m_network->IsShowingAd());
  Advance(0.1);
  EXPECT_FALSE(m_network->IsShowingAd());
  EXPECT_THAT(m_listener.Take(),
              ElementsAre("rewarded available false", "rewarded opened", "rewarded started", "rewarded ended",
                          "rewarded rewarded: DefaultRewardedVideo", "rewarded closed"));
}

TEST_F(SimulatedAdNetworkTest, BannerAppearsAfterTheLatencyAndHides) {
  Make();
  Init();
  m_network->LoadBanner(platform::IAdMediationSdk::BannerSize::Standard,
                        platform::IAdMediationSdk::BannerPosition::Bottom);
  Advance(1.0);
  EXPECT_TRUE(m_network->IsBannerShown());
  m_network->HideBanner();
  EXPECT_FALSE(m_network->IsBannerShown());
  EXPECT_THAT(m_listener.Take(), ElementsAre("rewarded available true", "banner loaded"));
}

}  // namespace
}  // namespace Vantor::Desktop
