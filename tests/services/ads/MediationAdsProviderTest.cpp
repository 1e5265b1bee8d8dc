/*
 * Drives a MediationAdsProvider against a fake ad SDK and checks the SDK calls it makes, the
 * promises it returns and the analytics events that follow. A test calls the provider, plays the
 * SDK's part through sdk.Listener(), then advances the host, because reports are handled at the
 * next update and an event caused by a report may need one frame more. The fixture holds the fake
 * SDK and the provider, and a provider must be initialized before a test sends reports to its
 * listener. The consent tests also go through the stored data, with Restart between the run that
 * writes it and the run that reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "services/ads/AdsTestFixture.h"
#include "services/ads/MediationAdsProvider.h"

namespace adstest {
namespace {

using Ads::MediationAdsProvider;
using CONSENT = Analytics::GDPREvents::CONSENT_TYPE;
using Orlumi::Services::CustomUserData::DataSave;
using Orlumi::Tools::Promise;
using ::testing::ElementsAre;

class MediationAdsProviderTest : public AdsTest {
 protected:
  // Init itself makes SDK calls (consent, init, network tracking, validation). They are cleared
  // here so that a test's checks on sdk.calls start from an empty list.
  void StartProvider() {
    provider = std::make_unique<MediationAdsProvider>(sdk);
    provider->Init("ios-key", "android-key");
    sdk.calls.clear();
  }
  // Reads the result through Done, which calls back at once on a promise that is already resolved.
  // If no value has arrived the optional stays empty, so an answer of false or of empty text
  // differs from no answer.
  template <typename T>
  static std::optional<T> ValueOf(const Promise<T>& promise) {
    std::optional<T> value;
    promise.Done([&](const T& v) { value = v; });
    return value;
  }

  // Declared before provider so that it is destroyed after it: members go in reverse order, and a
  // provider on its way out still takes its listener off the SDK.
  fakes::FakeAdMediationSdk sdk;
  std::unique_ptr<MediationAdsProvider> provider;
};

TEST_F(MediationAdsProviderTest, InitStartsTheSdkWithTheAndroidKeyAndAllThreeUnits) {
  provider = std::make_unique<MediationAdsProvider>(sdk);
  provider->Init("ios-key", "android-key");
  // ElementsAre also checks the order: consent has to reach the SDK before init. Of the two keys
  // passed to Init, the Android one is used.
  EXPECT_THAT(sdk.calls, ElementsAre("consent true", "init android-key rewarded interstitial banner",
                                     "track network true", "validate integration"));
  EXPECT_TRUE(provider->IsSDKInitialized());
  host.Frame();
  EXPECT_EQ(EventsNamed("ads initialization DONE").size(), 1u);
}

TEST_F(MediationAdsProviderTest, InitWithoutTheKeyOfThisPlatformFails) {
  provider = std::make_unique<MediationAdsProvider>(sdk);
  // The inner catch checks the message and throws again, because EXPECT_THROW needs to see the
  // exception leave the block.
  EXPECT_THROW(
      {
        try {
          provider->Init("ios-key", "");
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Missing ID for your platform");
          throw;
        }
      },
      std::exception);
  EXPECT_FALSE(provider->IsSDKInitialized());
}

TEST_F(MediationAdsProviderTest, ARefusalFromAnEarlierRunHoldsFromTheFirstRequest) {
  DataSave::Set<int>(MediationAdsProvider::GDPRConsentKey, static_cast<int>(CONSENT::DENIED));
  Restart();
  provider = std::make_unique<MediationAdsProvider>(sdk);
  provider->Init("ios-key", "android-key");
  // The SDK is told true first and then the stored refusal, so false is the last value it has when
  // Init returns.
  EXPECT_THAT(sdk.consents, ElementsAre(true, false));
  EXPECT_EQ(provider->GetGDPRConsent(), CONSENT::DENIED);
}

TEST_F(MediationAdsProviderTest, LoadsInFlightAreShared) {
  StartProvider();
  Promise<bool> first = provider->LoadInterstitial(false, 1);
  // Asked for while the first load is still pending, so it joins that load: one SDK request, one
  // request event, and a single ready report answers both promises.
  Promise<bool> second = provider->LoadInterstitial(false, 1);
  EXPECT_EQ(sdk.CountOf("load interstitial"), 1);
  sdk.Listener()->OnInterstitialReady();
  EXPECT_TRUE(first.IsPending()) << "reports reach the provider on the main thread, at the next update";
  host.Frame();
  EXPECT_EQ(ValueOf(first), true);
  EXPECT_EQ(ValueOf(second), true);
  EXPECT_EQ(EventsNamed("request interstitial").size(), 1u);
}

TEST_F(MediationAdsProviderTest, LoadRetryIsReportedWithItsNumberAndAFailedLoadAnswersFalse) {
  StartProvider();
  // The first argument marks the load as a retry and the second is its number, which becomes the
  // value of the retry event.
  Promise<bool> load = provider->LoadInterstitial(true, 3);
  sdk.Listener()->OnInterstitialLoadFailed({509, "No fill"});
  host.Frames(2);  // the report, then the analytics delivery
  // A failed load resolves with false instead of rejecting. Had nothing arrived, ValueOf would
  // give an empty optional, which is not equal to false.
  EXPECT_EQ(ValueOf(load), false);
  auto retries = EventsNamed("Request retry interstitial");
  ASSERT_EQ(retries.size(), 1u);
  EXPECT_FLOAT_EQ(retries[0].Value(), 3.0f);
  auto fails = EventsNamed("fail interstitial");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].Text("error"), "No fill");
}

TEST_F(MediationAdsProviderTest, ReadyAdsAnswerAtOnceWithoutARequest) {
  StartProvider();
  sdk.interstitialReady = true;
  sdk.rewardedAvailable = true;
  // No frame is run before the value is read: with an ad ready, the promise is already resolved
  // when the call returns.
  EXPECT_EQ(ValueOf(provider->LoadInterstitial(false, 1)), true);
  EXPECT_EQ(ValueOf(provider->LoadRewarded(false, 1)), true);
  EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(MediationAdsProviderTest, RewardedLoadWaitsForTheAvailabilityReport) {
  StartProvider();
  Promise<bool> load = provider->LoadRewarded(false, 1);
  // Unlike an interstitial, a rewarded load sends nothing to the SDK. The promise just waits until
  // availability is reported.
  EXPECT_TRUE(sdk.calls.empty());
  sdk.Listener()->OnRewardedAvailabilityChanged(true);
  host.Frame();
  EXPECT_EQ(ValueOf(load), true);
}

// Rewarded close and reward reports, in the order and with the gap a network may use.
struct RewardCase {
  const char* name;
  bool rewarded;
  // Seconds between the close and the reward report. It must not exceed 0.25, because the test
  // runs the rest of that span afterwards.
  double rewardAfterClose;
  std::string expectedToken;
};

class RewardedTokenTest : public MediationAdsProviderTest,
                          public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedTokenTest, TokenReflectsTheRewardReport) {
  const RewardCase& c = GetParam();
  StartProvider();
  int successCalls = 0;
  auto subscription = MediationAdsProvider::OnRewardedSuccess().Subscribe([&] { ++successCalls; });
  Promise<std::string> display = provider->DisplayRewarded();
  EXPECT_THAT(sdk.calls, ElementsAre("show rewarded"));
  sdk.Listener()->OnRewardedClosed();
  host.Frame();
  host.RunFor(c.rewardAfterClose);
  if (c.rewarded) sdk.Listener()->OnRewardedRewarded("DefaultRewardedVideo");
  host.RunFor(0.25 - c.rewardAfterClose);
  EXPECT_TRUE(display.IsPending()) << "the close waits 0.3 s for a late reward";
  host.RunFor(0.1);
  EXPECT_EQ(ValueOf(display), c.expectedToken);
  EXPECT_EQ(successCalls, c.rewarded ? 1 : 0);
  if (c.rewarded) {
    // The subscription is still in scope here, so the handler was removed by the success call and
    // not by the end of the subscription.
    EXPECT_EQ(MediationAdsProvider::OnRewardedSuccess().HandlerCount(), 0u) << "callbacks are called once";
  }
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedTokenTest,
                         ::testing::Values(RewardCase{"RewardAfterClose", true, 0.1, "token"},
                                           RewardCase{"NoReward", false, 0.0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationAdsProviderTest, RewardedShowFailureAnswersWithoutToken) {
  StartProvider();
  Promise<std::string> display = provider->DisplayRewarded();
  sdk.Listener()->OnRewardedShowFailed({524, "No ads to show"});
  // One frame handles the report and the next delivers the fail event.
  host.Frames(2);
  EXPECT_EQ(ValueOf(display), "");
  EXPECT_EQ(EventsNamed("fail rewarded").size(), 1u);
}

TEST_F(MediationAdsProviderTest, AClosedInterstitialReloadsOnItsOwn) {
  StartProvider();
  Promise<bool> display = provider->DisplayInterstitial();
  // A second display while the first is open gets a pending promise, but the SDK is not asked to
  // show again.
  EXPECT_EQ(provider->DisplayInterstitial().IsPending(), true);
  EXPECT_EQ(sdk.CountOf("show interstitial"), 1);
  sdk.Listener()->OnInterstitialClosed();
  host.Frame();
  EXPECT_EQ(ValueOf(display), true);
  // The test never calls LoadInterstitial, so this one load was started by the provider when the
  // ad closed.
  EXPECT_EQ(sdk.CountOf("load interstitial"), 1);
}

TEST_F(MediationAdsProviderTest, AFailedInterstitialShowAnswersFalseAndReloads) {
  StartProvider();
  Promise<bool> display = provider->DisplayInterstitial();
  sdk.Listener()->OnInterstitialShowFailed({524, "No ads to show"});
  host.Frame();
  EXPECT_EQ(ValueOf(display), false);
  // A failed show leads to a new load just as a close does, so the next display has an ad to wait
  // for.
  EXPECT_EQ(sdk.CountOf("load interstitial"), 1);
}

TEST_F(MediationAdsProviderTest, ConsentIsStoredAndPassedOn) {
  StartProvider();
  EXPECT_EQ(provider->GetGDPRConsent(), CONSENT::UNKNOWN);
  EXPECT_TRUE(provider->CanShowPopUp());
  provider->SetGDPRConsent(CONSENT::DENIED);
  EXPECT_THAT(sdk.calls, ElementsAre("consent false"));
  // Key and number are written out to pin the stored form: a refusal is kept as 1 under this key,
  // and changing either would lose refusals already stored.
  EXPECT_EQ(DataSave::Get<int>("GDPRConsent"), 1);
  EXPECT_FALSE(provider->CanShowPopUp());

  Restart();
  // Init is not called on this provider; the stored consent can be read without it.
  MediationAdsProvider next(sdk);
  EXPECT_EQ(next.GetGDPRConsent(), CONSENT::DENIED);
}

TEST_F(MediationAdsProviderTest, StoredConsentThatIsNotAConsentCountsAsUnknown) {
  // A number past the known consents, text, an array and a negative number. Each must leave the
  // player able to get the consent pop-up again.
  for (const char* stored : {"7", "\"yes\"", "[1]", "-1"}) {
    // Written straight to the store, since the typed setter could not produce these values. The
    // first case stores {"data":[{"value":7}],"lifetime":-1,"date":1}.
    store.SetString(DataSave::DataCacheKey("GDPRConsent"),
                    std::string(R"({"data":[{"value":)") + stored + R"(}],"lifetime":-1,"date":1})");
    Restart();
    MediationAdsProvider fresh(sdk);
    EXPECT_EQ(fresh.GetGDPRConsent(), CONSENT::UNKNOWN) << stored;
    EXPECT_TRUE(fresh.CanShowPopUp()) << stored;
  }
}

TEST_F(MediationAdsProviderTest, BannerStateFollowsItsReports) {
  StartProvider();
  provider->DisplayBanner();
  EXPECT_FALSE(provider->IsShowingBanner());
  sdk.Listener()->OnBannerLoaded();
  host.Frame();
  EXPECT_TRUE(provider->IsShowingBanner());
  provider->RefreshAds();
  // A refresh hides the banner before loading it again, and the state goes back to not showing
  // until the next loaded report.
  EXPECT_THAT(sdk.calls, ElementsAre("load banner bottom", "hide banner", "load banner bottom"));
  EXPECT_FALSE(provider->IsShowingBanner());
}

TEST_F(MediationAdsProviderTest, ReportsQueuedWhenTheProviderGoesAwayAreDropped) {
  StartProvider();
  Promise<bool> load = provider->LoadInterstitial(false, 1);
  sdk.Listener()->OnInterstitialReady();
  // The ready report is queued but not yet handled. When the frame reaches it the provider is
  // gone, so it must do nothing: the load is neither resolved nor rejected.
  provider.reset();
  host.Frame();
  EXPECT_TRUE(load.IsPending());
  EXPECT_EQ(sdk.Listener(), nullptr);
}

}  // namespace
}  // namespace adstest
