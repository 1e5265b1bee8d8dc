#pragma once

#include <string>

#include "platform/AdError.h"

namespace platform {

// Everything an ad mediation SDK reports. A real SDK may call these from any of
// its own threads, so a listener must not touch game state directly; the
// services' dispatcher hands each call to the main thread.
class IAdMediationListener {
 public:
  virtual ~IAdMediationListener() = default;

  virtual void OnInterstitialReady() = 0;
  virtual void OnInterstitialLoadFailed(const AdError& error) = 0;
  virtual void OnInterstitialShown() = 0;
  virtual void OnInterstitialShowFailed(const AdError& error) = 0;
  virtual void OnInterstitialClicked() = 0;
  virtual void OnInterstitialOpened() = 0;
  virtual void OnInterstitialClosed() = 0;

  virtual void OnRewardedAvailabilityChanged(bool available) = 0;
  virtual void OnRewardedRewarded(const std::string& placement) = 0;
  virtual void OnRewardedClosed() = 0;
  virtual void OnRewardedShowFailed(const AdError& error) = 0;
  virtual void OnRewardedOpened() = 0;
  virtual void OnRewardedStarted() = 0;
  virtual void OnRewardedEnded() = 0;

  virtual void OnBannerLoaded() = 0;
  virtual void OnBannerLoadFailed(const AdError& error) = 0;
  virtual void OnBannerClicked() = 0;
  virtual void OnBannerScreenPresented() = 0;
  virtual void OnBannerScreenDismissed() = 0;
  virtual void OnBannerLeftApplication() = 0;
};

}  // namespace platform
