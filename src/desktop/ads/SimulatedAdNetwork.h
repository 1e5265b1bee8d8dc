#pragma once

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "desktop/ads/ITestAdView.h"
#include "desktop/ads/SimulatedAdNetworkSettings.h"
#include "platform/AdError.h"
#include "platform/IAdMediationSdk.h"

namespace platform {
class IAdMediationListener;
}

namespace Vantor::Desktop {

// A test-ad network for desktop runs: it behaves like a mediation SDK (loads
// take time and may find no ad, rewarded videos load by themselves, an ad plays
// a countdown before it can be closed) and reports everything through the same
// listener calls a real SDK makes. Time only moves when the host calls
// Update() with the real time that passed, so tests drive it with a fake clock.
class SimulatedAdNetwork : public platform::IAdMediationSdk {
 public:
  explicit SimulatedAdNetwork(SimulatedAdNetworkSettings settings = {},
                              std::unique_ptr<ITestAdView> view = nullptr);
  ~SimulatedAdNetwork() override;

  void SetListener(platform::IAdMediationListener* listener) override;
  void SetConsent(bool consent) override;
  void SetSegment(const std::string& segmentName) override;
  void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) override;
  void ShouldTrackNetworkState(bool track) override;
  void ValidateIntegration() override;

  bool IsInterstitialReady() const override;
  bool IsRewardedVideoAvailable() const override;

  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void HideBanner() override;

  // Advances the network's clock by this much real time.
  void Update(double realDeltaSeconds);

  bool IsInitialized() const { return m_initialized; }
  bool HasConsent() const { return m_consent; }
  // The last segment set; empty until one is.
  const std::string& Segment() const { return m_segment; }
  bool IsShowingAd() const { return m_showing.has_value(); }
  bool IsBannerShown() const { return m_banner == SlotState::Ready; }

 private:
  enum class SlotState { Empty, Loading, Ready };

  struct Showing {
    ITestAdView::Kind kind;
    double secondsLeft;
    int shownCountdown;
    bool countdownOver = false;
  };

  bool Serves(AdUnit unit) const;
  std::optional<platform::AdError> CannotServe(AdUnit unit) const;
  bool DrawFill();

  void StartRewardedLoad(double delay);
  void UpdateLoads(double dt);
  void FinishInterstitialLoad();
  void FinishRewardedLoad();
  void FinishBannerLoad();
  void UpdateShowing(double dt);

  void StartShowing(ITestAdView::Kind kind);
  void OnClosePressed();
  void OnBackPressed();
  void EndShowing(bool watchedToTheEnd);

  SimulatedAdNetworkSettings m_settings;
  std::unique_ptr<ITestAdView> m_view;
  platform::IAdMediationListener* m_listener = nullptr;
  std::mt19937 m_random;

  bool m_initialized = false;
  bool m_consent = false;
  std::string m_segment;
  std::set<AdUnit> m_units;

  SlotState m_interstitial = SlotState::Empty;
  double m_interstitialTimer = 0.0;
  SlotState m_rewarded = SlotState::Empty;
  double m_rewardedTimer = 0.0;
  SlotState m_banner = SlotState::Empty;
  double m_bannerTimer = 0.0;

  std::optional<Showing> m_showing;
};

}  // namespace Vantor::Desktop
