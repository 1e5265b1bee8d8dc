/*
 * Runs the ads service against the simulated network end to end, from a display call to the answer
 * of its promise. SetUp resets the shared services, installs the fake host, registers a provider
 * that wraps network, then starts AdsCenter. Run plays the game loop: time goes into the network
 * first and into the host next, and a test presses buttons through view between runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "desktop/ads/SimulatedAdNetwork.h"
#include "fakes/FakeServicesHost.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/TestClock.h"
#include "services/ads/AdsCenter.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/ServicesHost.h"
#include "services/data/DataCache.h"
#include "services/data/DataSave.h"

namespace Vantor::Desktop {
namespace {

using Orlumi::Services::ExternalServices::Ads::AdsCenter;
using Orlumi::Services::ExternalServices::Ads::MediationAdsProvider;
using Orlumi::Tools::PromiseError;

class ScriptedView : public ITestAdView {
 public:
  Actions actions;
  void Show(Kind, int, Actions a) override { actions = std::move(a); }
  void UpdateCountdown(int) override {}
  void ShowCloseButton() override {}
  void Hide() override {}
};

// The ads service over the simulated network, on a fake game loop that also
// advances the network's clock, as the desktop frame loop does.
class SimulatedAdsFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Orlumi::Tools::ServicesHost::Set(&host);
    Orlumi::Services::DevTools::Cache::DataCache::Configure(&store, &clock);
    SimulatedAdNetworkSettings settings;
    settings.loadLatencySeconds = 0.5;
    settings.adSeconds = 3;
    auto scripted = std::make_unique<ScriptedView>();
    view = scripted.get();
    network = std::make_unique<SimulatedAdNetwork>(settings, std::move(scripted));
    // The provider refers to *network without owning it, so network must exist before Init and
    // outlive AdsCenter, which TearDown shuts down before the members are destroyed.
    AdsCenter::RegisterProvider([this] { return std::make_unique<MediationAdsProvider>(*network); });
    AdsCenter::SetTimeOutSecond(1);
    AdsCenter::Init(30, 30, 0, false, "4c7e19d0", "e2f6a1b3")
        .Done([this] { started = true; }, [](const PromiseError& e) { FAIL() << e.Message(); });
    // Twice the 0.5 s load latency, so start-up finishes and the first rewarded video is loaded
    // when a test begins.
    Run(1.0);
    ASSERT_TRUE(started);
  }
  void TearDown() override {
    // The services are static and outlast a test, so they are reset at both ends, here while the
    // host is still set.
    Reset();
    Orlumi::Tools::ServicesHost::Set(nullptr);
  }
  static void Reset() {
    AdsCenter::Shutdown();
    Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter::Reset();
    Orlumi::Services::CustomUserData::DataSave::ResetMemory();
    Orlumi::Tools::MainThreadExecutor::Shutdown();
  }
  void Run(double seconds) {
    const double dt = 1.0 / 60.0;
    for (double t = 0; t < seconds; t += dt) {
      network->Update(dt);
      host.Frame(dt);
    }
  }
  void WatchRewarded() {
    // The callback shares ownership, so a late answer still writes into live memory. The new
    // optional stays empty until the promise answers.
    m_rewarded = std::make_shared<std::optional<bool>>();
    AdsCenter::Instance()->DisplayRewarded("continue").Done([result = m_rewarded](bool v) { *result = v; });
  }

  fakes::FakeServicesHost host;
  fakes::InMemoryPreferenceStore store;
  fakes::TestClock clock{1'700'000'000'000};
  ScriptedView* view = nullptr;
  std::unique_ptr<SimulatedAdNetwork> network;
  bool started = false;
  std::shared_ptr<std::optional<bool>> m_rewarded;
};

TEST_F(SimulatedAdsFlowTest, RewardedVideoWatchedToTheEndIsRewarded) {
  ASSERT_TRUE(AdsCenter::Instance()->IsRewardedReady());
  WatchRewarded();
  Run(3.1);
  view->actions.pressClose();
  Run(0.5);
  EXPECT_EQ(*m_rewarded, true);
  EXPECT_EQ(AdsCenter::Instance()->NbGamesCount(), 0);
  Run(1.0);
  EXPECT_TRUE(AdsCenter::Instance()->IsRewardedReady()) << "the network loads the next video by itself";
}

TEST_F(SimulatedAdsFlowTest, RewardedVideoClosedEarlyWithBackIsNotRewarded) {
  WatchRewarded();
  Run(1.0);
  view->actions.pressBack();
  Run(0.5);
  // Comparing with the optional also fails when no answer came: an empty one does not equal false.
  EXPECT_EQ(*m_rewarded, false);
}

TEST_F(SimulatedAdsFlowTest, EndOfGameInterstitialPlaysOnceTheDelayPassed) {
  std::optional<bool> early;
  AdsCenter::Instance()->DisplayEndGameInterstitial().Done([&](bool v) { early = v; });
  // Answered before any frame runs: a request made too early gets an immediate false, not a queued
  // ad.
  EXPECT_EQ(early, false);
  Run(30.0);
  std::optional<bool> shown;
  AdsCenter::Instance()->DisplayEndGameInterstitial().Done([&](bool v) { shown = v; });
  Run(3.1);
  // The 3 s ad has run out after 3.1 s but stays on screen until close is pressed.
  EXPECT_TRUE(network->IsShowingAd());
  view->actions.pressClose();
  Run(0.2);
  EXPECT_EQ(shown, true);
  EXPECT_EQ(AdsCenter::NbInterstitialShown(), 1);
  Run(1.0);
  EXPECT_TRUE(network->IsInterstitialReady()) << "a closed interstitial is replaced";
}

}  // namespace
}  // namespace Vantor::Desktop
