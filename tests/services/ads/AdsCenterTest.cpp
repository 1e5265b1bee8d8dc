/*
 * Drives the ads center with a fake mediation SDK and a fake game loop through start-up, consent,
 * pacing, timeouts, retries, rewarded videos and simulation. A test asks the center for something,
 * receives a promise, steps the host and plays the network's part by calling the SDK listener.
 * Watch copies the result of a promise into a shared Outcome that can be read between frames. The
 * center is one class-wide instance with static settings, so the provider must be registered
 * before Init, and again after a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakes/FakeConsentView.h"
#include "fakes/FakeLoadingScreenFactory.h"
#include "services/ads/AdTimeoutException.h"
#include "services/ads/AdsCenter.h"
#include "services/ads/AdsTestFixture.h"
#include "services/data/DataCache.h"

namespace adstest {
namespace {

using Ads::AdsCenter;
using Ads::MediationAdsProvider;
using Button = platform::IConsentView::Button;
using CONSENT = Analytics::GDPREvents::CONSENT_TYPE;
using Orlumi::Services::DevTools::Cache::DataCache;
using Orlumi::Tools::Promise;
using Orlumi::Tools::PromiseError;

// What a promise came to, read without blocking.
template <typename T>
struct Outcome {
  std::optional<T> value;
  std::optional<PromiseError> error;
  // An answer of false also counts as settled, because the test is whether the optional holds
  // something and not what it holds.
  bool Settled() const { return value || error; }
};

template <typename T>
std::shared_ptr<Outcome<T>> Watch(const Promise<T>& promise) {
  // Both callbacks share ownership of the outcome, so a promise may settle after the caller has
  // dropped its pointer.
  auto outcome = std::make_shared<Outcome<T>>();
  promise.Done([outcome](const T& v) { outcome->value = v; },
               [outcome](const PromiseError& e) { outcome->error = e; });
  return outcome;
}

// A promise without value: true once resolved.
std::shared_ptr<Outcome<bool>> Watch(const Promise<void>& promise) {
  auto outcome = std::make_shared<Outcome<bool>>();
  promise.Done([outcome] { outcome->value = true; },
               [outcome](const PromiseError& e) { outcome->error = e; });
  return outcome;
}

// Rethrowing the stored exception is how its type is found. Any other exception answers false.
bool IsTimeout(const PromiseError& error) {
  try {
    error.Rethrow();
  } catch (const Ads::AdTimeoutException&) {
    return true;
  } catch (...) {
  }
  return false;
}

class AdsCenterTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
    // The overlay tests measure against this second: still pending after 0.9 s, timed out after
    // 1.1 s.
    AdsCenter::SetTimeOutSecond(1);
  }

  // The game's start-up: minimum = maximum = delay, 0 games, no first ad.
  std::shared_ptr<Outcome<bool>> StartAds(float delay = 30.0f) {
    return Watch(AdsCenter::Init(delay, delay, 0, false, "4c7e19d0", "e2f6a1b3"));
  }
  // Start-up with both first ads loaded and the provider seen ready.
  void StartReady(float delay = 30.0f) {
    // The ads are marked ready before Init, so start-up doesn't have to wait for a listener call.
    sdk.interstitialReady = true;
    sdk.rewardedAvailable = true;
    auto init = StartAds(delay);
    host.RunFor(0.5);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(init->value) << (init->error ? init->error->Message() : "still pending");
    // Drops the calls of the start-up, so that tests count only what they cause themselves.
    sdk.calls.clear();
  }
  AdsCenter& Center() { return *AdsCenter::Instance(); }

  fakes::FakeAdMediationSdk sdk;
};

TEST_F(AdsCenterTest, InitTwiceIsRefusedAndKeepsTheFirstInstance) {
  StartReady();
  AdsCenter* first = AdsCenter::Instance();
  Center().SetNbGamesCount(4);
  // The other delays and the first-ad flag of this call must have no effect, which the kept
  // instance and its count of 4 show.
  auto second = Watch(AdsCenter::Init(1, 1, 0, true, "a", "b"));
  ASSERT_TRUE(second->error);
  EXPECT_EQ(second->error->Message(), "Already Initialized");
  EXPECT_EQ(AdsCenter::Instance(), first);
  EXPECT_EQ(Center().NbGamesCount(), 4);
}

TEST_F(AdsCenterTest, InitFailsWithoutProviderOrKey) {
  AdsCenter::ClearProviders();
  auto none = Watch(AdsCenter::Init(1, 1, 0, false, "a", "b"));
  ASSERT_TRUE(none->error);
  EXPECT_EQ(none->error->Message(), "No Provider found");
  // A failed Init must leave no instance behind, or the next Init would end with "Already
  // Initialized" instead of its own error.
  EXPECT_FALSE(AdsCenter::IsInitialized());

  AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
  auto noKey = Watch(AdsCenter::Init(1, 1, 0, false, "4c7e19d0", ""));
  ASSERT_TRUE(noKey->error);
  EXPECT_EQ(noKey->error->Message(), "Missing ID for your platform");
  EXPECT_FALSE(AdsCenter::IsInitialized());
}

TEST_F(AdsCenterTest, StartUpAsksConsentThenLoadsBothAds) {
  auto init = StartAds();
  // The instance exists as soon as Init returns, while its promise is still pending. IsInitialized
  // therefore says nothing about loaded ads.
  EXPECT_TRUE(AdsCenter::IsInitialized());
  host.RunFor(0.3);
  EXPECT_FALSE(init->Settled());
  EXPECT_EQ(sdk.CountOf("load interstitial"), 1);
  // Start-up hangs on these two answers, one for each kind of ad.
  sdk.Listener()->OnInterstitialReady();
  sdk.Listener()->OnRewardedAvailabilityChanged(true);
  host.Frames(3);
  EXPECT_TRUE(init->value);
  // No popup template: the network's own (absent) dialog answered.
  auto shows = EventsNamed("GDPR popup show");
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].Text("custom"), "False");
  EXPECT_EQ(shows[0].Text("location"), "start");
}

// With the game's start-up values the interstitial is due once the delay passed.
struct PacingCase {
  // Real time of the host, in seconds, at which the game ends.
  double finishedAt;
  bool shown;
};

class PacingTest : public AdsCenterTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, EndOfGameInterstitialWaitsForTheDelay) {
  StartReady(30.0f);
  // Start-up has already used part of the time, so only the rest is run.
  host.RunFor(GetParam().finishedAt - host.RealTime());
  // The count goes up during this call, before an ad is shown, and falls back to 0 only after a
  // shown interstitial.
  auto shown = Watch(Center().DisplayEndGameInterstitial());
  EXPECT_EQ(Center().NbGamesCount(), GetParam().shown ? 1 : 1) << "the game is counted either way";
  host.Frames(2);
  if (GetParam().shown) {
    EXPECT_EQ(sdk.CountOf("show interstitial"), 1);
    sdk.Listener()->OnInterstitialClosed();
    host.Frames(2);
  }
  // An interstitial that isn't due resolves with false; it is not an error.
  ASSERT_TRUE(shown->value);
  EXPECT_EQ(*shown->value, GetParam().shown);
  EXPECT_EQ(Center().NbGamesCount(), GetParam().shown ? 0 : 1);
  // The default of -5 can't be mistaken for a real count, so a value that was never stored would
  // show.
  EXPECT_EQ(DataCache::GetValue(AdsCenter::NbGamesCountKey, -5), GetParam().shown ? 0 : 1);
}

// With a delay of 30 s, a game ending at 29 s is too early and one ending at 30.5 s is late
// enough.
INSTANTIATE_TEST_SUITE_P(Delay, PacingTest,
                         ::testing::Values(PacingCase{29.0, false}, PacingCase{30.5, true}));

TEST_F(AdsCenterTest, GameCountSurvivesARestart) {
  StartReady();
  Center().DisplayEndGameInterstitial();
  Center().DisplayEndGameInterstitial();
  // Both games ended well inside the delay, so they were only counted. The restart clears memory,
  // and the 2 has to come back from the preference store.
  Restart();
  AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
  StartReady();
  EXPECT_EQ(Center().NbGamesCount(), 2);
}

// The stored count is outside input: one at the top of the int range still counts as many games.
TEST_F(AdsCenterTest, GameCountStoredAtTheTopOfTheRangeStaysDueAndDoesNotWrap) {
  DataCache::CacheValue(AdsCenter::NbGamesCountKey, 2147483647, -1,
                        Orlumi::Services::DevTools::Cache::TIME_UNIT::Milliseconds, true);
  sdk.interstitialReady = true;
  sdk.rewardedAvailable = true;
  AdsCenter::Init(30, 60, 5, false, "a", "b");
  host.RunFor(31.0);
  // 31 s is past the minimum of 30 but short of the maximum of 60, so only the number of games can
  // make it due here.
  EXPECT_TRUE(Center().ShouldPlayInterstitial()) << "past the minimum delay and far past 5 games";
  // A minimum of 90 s blocks the ad, so the next call only counts the game. One more than
  // 2147483647 would overflow, and the count has to stay where it is.
  Center().SetMinDelayBetweenInterstitial(90);
  auto shown = Watch(Center().DisplayEndGameInterstitial());
  ASSERT_TRUE(shown->value);
  EXPECT_FALSE(*shown->value);
  EXPECT_EQ(Center().NbGamesCount(), 2147483647);
  EXPECT_EQ(DataCache::GetValue(AdsCenter::NbGamesCountKey, -5), 2147483647);
}

TEST_F(AdsCenterTest, FirstAdsEnabledMakesTheFirstInterstitialDueAtOnce) {
  sdk.interstitialReady = true;
  sdk.rewardedAvailable = true;
  AdsCenter::Init(30, 60, 5, true, "a", "b");
  host.Frame();
  // Without the first-ad flag, a single frame would be far too short for the minimum of 30 s.
  EXPECT_TRUE(Center().ShouldPlayInterstitial());
  Center().SetMinDelayBetweenInterstitial(90);
  EXPECT_FALSE(Center().ShouldPlayInterstitial()) << "a minimum above the maximum still blocks";
}

TEST_F(AdsCenterTest, DueInterstitialWithoutAdIsReportedAsNoFill) {
  StartReady();
  sdk.interstitialReady = false;
  host.RunFor(31.0 - host.RealTime());
  // This question alone reports the missing ad, since no display is asked for. The event arrives
  // with the next frame.
  EXPECT_TRUE(Center().ShouldPlayInterstitial());
  host.Frame();
  auto fails = EventsNamed("fail interstitial");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].Text("error"), "no fill");
}

TEST_F(AdsCenterTest, InterstitialWithoutAdAndWithoutOverlayTimesOutAtOnceAndLoads) {
  StartReady();
  sdk.interstitialReady = false;
  // With no overlay to cover a wait, the display fails within a few frames and requests a load for
  // a later try.
  auto shown = Watch(Center().DisplayInterstitial("level_end"));
  host.Frames(3);
  ASSERT_TRUE(shown->error);
  EXPECT_TRUE(IsTimeout(*shown->error));
  EXPECT_EQ(sdk.CountOf("load interstitial"), 1);
}

TEST_F(AdsCenterTest, InterstitialWithOverlayTimesOutAfterTimeOutSecond) {
  auto overlay = std::make_shared<fakes::FakeLoadingScreenFactory>();
  AdsCenter::SetLoadingScreen(overlay);
  StartReady();
  sdk.interstitialReady = false;
  auto shown = Watch(Center().DisplayInterstitial("level_end"));
  EXPECT_EQ(overlay->alive, 1);
  // The overlay stands while the load is awaited and must be gone once the time is up.
  host.RunFor(0.9);
  EXPECT_FALSE(shown->Settled());
  host.RunFor(0.2);
  ASSERT_TRUE(shown->error);
  EXPECT_TRUE(IsTimeout(*shown->error));
  EXPECT_EQ(overlay->alive, 0);
  host.Frame();
  EXPECT_EQ(EventsNamed("fail interstitial").back().Text("error"), "no fill");
}

TEST_F(AdsCenterTest, InterstitialWithOverlayShowsWhenTheLoadAnswersInTime) {
  auto overlay = std::make_shared<fakes::FakeLoadingScreenFactory>();
  AdsCenter::SetLoadingScreen(overlay);
  StartReady();
  sdk.interstitialReady = false;
  auto shown = Watch(Center().DisplayInterstitial("level_end"));
  // Half of the one second timeout has passed when the ad arrives.
  host.RunFor(0.5);
  sdk.interstitialReady = true;
  sdk.Listener()->OnInterstitialReady();
  host.Frames(2);
  EXPECT_EQ(overlay->alive, 0);
  EXPECT_EQ(sdk.CountOf("show interstitial"), 1);
  sdk.Listener()->OnInterstitialClosed();
  // Runs well past the original timeout, so a timer left over from the wait would show up as an
  // error.
  host.RunFor(2.0);
  EXPECT_EQ(shown->value, true);
}

TEST_F(AdsCenterTest, ShownEventsCarryTheInterstitialIndexBeforeCounting) {
  StartReady();
  for (int i = 0; i < 2; ++i) {
    Center().DisplayInterstitial("level_end");
    // The display needs these frames to reach the network before the listener may report the
    // close.
    host.Frames(2);
    sdk.Listener()->OnInterstitialClosed();
    host.Frames(3);
  }
  auto shown = EventsNamed("shown interstitial");
  ASSERT_EQ(shown.size(), 2u);
  // The index is the number shown before this ad, so two ads carry 0 and 1 while the counter ends
  // at 2.
  EXPECT_EQ(shown[0].Text("inter index"), "0");
  EXPECT_EQ(shown[1].Text("inter index"), "1");
  EXPECT_EQ(AdsCenter::NbInterstitialShown(), 2);
}

TEST_F(AdsCenterTest, RewardedWatchedRestartsPacingAndClosedEarlyIsNotRecorded) {
  StartReady();
  Center().SetNbGamesCount(3);
  host.RunFor(40.0);

  auto early = Watch(Center().DisplayRewarded("continue"));
  host.Frames(2);
  // A close without a reward answers false and leaves both the count and the last interstitial
  // time alone.
  sdk.Listener()->OnRewardedClosed();
  host.RunFor(0.5);
  EXPECT_EQ(early->value, false);
  EXPECT_EQ(Center().NbGamesCount(), 3);
  EXPECT_DOUBLE_EQ(Center().LastTimeInterstitial(), 0.0);

  auto watched = Watch(Center().DisplayRewarded("continue"));
  host.Frames(2);
  // The reward has to be reported before the close, because the close alone means the video was
  // left early.
  sdk.Listener()->OnRewardedRewarded("DefaultRewardedVideo");
  sdk.Listener()->OnRewardedClosed();
  // 0.5 s covers the 0.3 s until the answer and leaves 0.2 s, which is subtracted from the clock
  // below.
  host.RunFor(0.5);
  EXPECT_EQ(watched->value, true);
  EXPECT_EQ(Center().NbGamesCount(), 0);
  // Recorded when the display answered, 0.3 s after the close.
  EXPECT_NEAR(Center().LastTimeInterstitial(), host.RealTime() - 0.2, 0.05);
  EXPECT_FALSE(Center().ShouldPlayInterstitial()) << "the next interstitial waits the full delay";
}

TEST_F(AdsCenterTest, RewardedWithoutVideoAndWithoutOverlayAnswersFalse) {
  StartReady();
  sdk.rewardedAvailable = false;
  // Unlike an interstitial without an ad, a rewarded video that is missing resolves with false and
  // raises no error.
  auto shown = Watch(Center().DisplayRewarded("continue"));
  host.Frames(3);
  EXPECT_EQ(shown->value, false);
}

TEST_F(AdsCenterTest, FailedLoadsAreRetriedWithTheBackOffInGameTime) {
  StartReady();
  sdk.interstitialReady = false;
  Center().LoadInterstitial();
  host.Frames(2);
  // The first entry is the load asked for by the test; each retry adds one more.
  std::vector<double> loadTimes{host.GameTime()};
  // Six failures are more than the retries expected, so one retry too many would add an entry.
  for (int attempt = 0; attempt < 6; ++attempt) {
    const int loadsBefore = sdk.CountOf("load interstitial");
    sdk.Listener()->OnInterstitialLoadFailed({509, "No fill"});
    // Steps 10 ms at a time until a new load is seen, for at most 10 s of game time, which is
    // longer than the longest wait.
    for (int f = 0; f < 1000 && sdk.CountOf("load interstitial") == loadsBefore; ++f) host.Frame(0.01);
    if (sdk.CountOf("load interstitial") == loadsBefore) break;
    loadTimes.push_back(host.GameTime());
  }
  ASSERT_EQ(loadTimes.size(), 5u) << "four retries, then it gives up";
  // Each wait is 1.5 times the one before: 1, 1.5, 2.25, 3.375.
  const double waits[] = {1.0, 1.5, 2.25, 3.375};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], waits[i], 0.06) << i;
  host.Frame();
  auto retries = EventsNamed("Request retry interstitial");
  ASSERT_EQ(retries.size(), 4u);
  // The event's value is the number of the retry, so the last one carries 4.
  EXPECT_FLOAT_EQ(retries[3].Value(), 4.0f);
}

TEST_F(AdsCenterTest, ProviderNeverReadyFailsTheWaitAfterAboutThreeSeconds) {
  class SlowProvider : public MediationAdsProvider {
   public:
    using MediationAdsProvider::MediationAdsProvider;
    // The center polls this answer; everything else stays as in the normal provider.
    bool IsSDKInitialized() const override { return false; }
  };
  AdsCenter::ClearProviders();
  AdsCenter::RegisterProvider([this] { return std::make_unique<SlowProvider>(sdk); });
  auto init = StartAds();
  auto wait = Watch(Center().WaitUntilIntialized());
  host.RunFor(2.9);
  EXPECT_FALSE(wait->Settled());
  host.RunFor(1.0);  // 31 polls of 0.1 s, each rounded up to whole frames
  ASSERT_TRUE(wait->error);
  EXPECT_EQ(wait->error->Message(), "Provider couldn't be initialized.");
  // The consent step gave up the same way and counted as "no"; then the loads did.
  host.RunFor(4.0);
  // Start-up waits twice in a row, at least 3.1 s each time. The 2.9 + 1.0 + 4.0 = 7.9 s run so
  // far cover both.
  ASSERT_TRUE(init->error);
  EXPECT_EQ(init->error->Message(), "Provider couldn't be initialized.");
}

TEST_F(AdsCenterTest, SimulationModeResolvesAfterTimeOutSecondAndRecordsNothing) {
  AdsCenter::SetSimulationMode(true);
  StartReady();
  // Changed after start-up and away from the fixture's 1 s, so the pending check at 1.9 s proves
  // that the current value is used.
  AdsCenter::SetTimeOutSecond(2);
  auto shown = Watch(Center().DisplayInterstitial("level_end"));
  host.RunFor(1.9);
  EXPECT_FALSE(shown->Settled());
  host.RunFor(0.2);
  EXPECT_EQ(shown->value, true);
  EXPECT_EQ(AdsCenter::NbInterstitialShown(), 0);
  EXPECT_DOUBLE_EQ(Center().LastTimeInterstitial(), 0.0);
}

// Adds a custom popup and marks both ads as ready, so that only the player's answer can hold up
// start-up.
class ConsentFlowTest : public AdsCenterTest {
 protected:
  void SetUp() override {
    AdsCenterTest::SetUp();
    popups = std::make_shared<fakes::FakeConsentViewFactory>();
    AdsCenter::SetCustomGDPR(popups);
    sdk.interstitialReady = true;
    sdk.rewardedAvailable = true;
  }
  std::shared_ptr<fakes::FakeConsentViewFactory> popups;
};

TEST_F(ConsentFlowTest, StartUpWaitsForTheAnswerAndStoresIt) {
  auto init = StartAds();
  host.RunFor(0.5);
  ASSERT_EQ(popups->created.size(), 1u);
  EXPECT_FALSE(init->Settled()) << "ads load once the player answered";
  fakes::FakeConsentView::Click(popups->Last(), Button::Accept);
  fakes::FakeConsentView::Click(popups->Last(), Button::Reject);  // during the close: ignored
  host.RunFor(0.5);
  EXPECT_TRUE(init->value);
  EXPECT_EQ(Center().GetGDPRConsent(), CONSENT::ACCEPTED);
  auto changes = EventsNamed("GDPR popup consent");
  // One event although two buttons were pressed, because the first press decides.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Text("consent"), "ACCEPTED");
  EXPECT_EQ(changes[0].Text("custom"), "True");
  EXPECT_EQ(changes[0].Text("location"), "start");
  EXPECT_TRUE(popups->Last().destroyed);
}

TEST_F(ConsentFlowTest, ClosingWithoutAChoiceAsksAgainAtTheNextStart) {
  auto init = StartAds();
  host.RunFor(0.5);
  fakes::FakeConsentView::Click(popups->Last(), Button::Close);
  host.RunFor(0.5);
  EXPECT_TRUE(init->value) << "a closed popup counts as the answer false";
  // Consent stays unknown, so no change is reported and the next start has a reason to ask again.
  EXPECT_EQ(Center().GetGDPRConsent(), CONSENT::UNKNOWN);
  EXPECT_TRUE(EventsNamed("GDPR popup consent").empty());

  Restart();
  AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(sdk); });
  AdsCenter::SetCustomGDPR(popups);
  StartAds();
  host.RunFor(0.5);
  // The factory is kept across the restart, so its list holds one popup from each start.
  EXPECT_EQ(popups->created.size(), 2u);
}

TEST_F(ConsentFlowTest, ARequestWhileThePopupIsOpenSharesIt) {
  StartAds();
  host.RunFor(0.5);
  // Even a forced request opens no second popup while one is showing, and the location stays that
  // of the first request.
  auto second = Center().ShowGDPRPopUp(true, "settings");
  EXPECT_EQ(Center().LastGDPRLocation(), "start");
  fakes::FakeConsentView::Click(popups->Last(), Button::Reject);
  host.Frame();
  // The promise has settled already, and its callback runs as soon as Watch attaches it, so no
  // frame is needed in between.
  EXPECT_EQ(Watch(second)->value, false);
  EXPECT_EQ(popups->created.size(), 1u);
}

TEST_F(ConsentFlowTest, NoPopupWhenConsentIsKnownUnlessForced) {
  StartAds();
  host.RunFor(0.5);
  fakes::FakeConsentView::Click(popups->Last(), Button::Accept);
  host.RunFor(0.5);
  auto needless = Watch(Center().ShowGDPRPopUp(false, "settings"));
  host.Frames(2);
  ASSERT_TRUE(needless->error);
  EXPECT_EQ(needless->error->Message(), "No PopUp needed.");

  sdk.calls.clear();
  // Consent was accepted by the click above, so this must neither call the network nor send a
  // second event.
  Center().SetGDPRConsent(CONSENT::ACCEPTED);
  host.Frames(3);
  EXPECT_TRUE(sdk.calls.empty()) << "the same consent again changes nothing";
  EXPECT_EQ(EventsNamed("GDPR popup consent").size(), 1u);

  // Forcing opens a popup although the answer is known, which makes two in all.
  Center().ShowGDPRPopUp(true, "settings");
  host.Frames(2);
  EXPECT_EQ(popups->created.size(), 2u);
}

}  // namespace
}  // namespace adstest
