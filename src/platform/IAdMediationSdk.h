#pragma once

#include <string>
#include <vector>

namespace platform {

class IAdMediationListener;

// An ad mediation SDK: it loads and shows interstitials, rewarded videos and
// banners, and reports what happened to its listener (IAdMediationListener).
// Rewarded videos are loaded by the SDK itself; it reports their availability.
class IAdMediationSdk {
 public:
  enum class AdUnit { RewardedVideo, Interstitial, Banner };
  enum class BannerSize { Standard };
  enum class BannerPosition { Top, Bottom };

  virtual ~IAdMediationSdk() = default;

  // The listener stays registered until replaced; nullptr stops the reports.
  virtual void SetListener(IAdMediationListener* listener) = 0;

  virtual void SetConsent(bool consent) = 0;
  // The user segment the mediation targets its ad networks by; set before Init.
  virtual void SetSegment(const std::string& segmentName) = 0;
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual void ValidateIntegration() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;

  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace platform
