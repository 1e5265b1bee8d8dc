#pragma once

#include <string>
#include <vector>

#include "platform/IAdMediationListener.h"

namespace fakes {

// Writes down every report of an ad SDK as one short line ("interstitial ready",
// "rewarded available true", "interstitial load failed: No fill"), in order.
class RecordingAdListener : public platform::IAdMediationListener {
 public:
  std::vector<std::string> events;

  // Returns the events so far and forgets them.
  std::vector<std::string> Take();

  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(const platform::AdError& error) override;
  void OnInterstitialShown() override;
  void OnInterstitialShowFailed(const platform::AdError& error) override;
  void OnInterstitialClicked() override;
  void OnInterstitialOpened() override;
  void OnInterstitialClosed() override;

  void OnRewardedAvailabilityChanged(bool available) override;
  void OnRewardedRewarded(const std::string& placement) override;
  void OnRewardedClosed() override;
  void OnRewardedShowFailed(const platform::AdError& error) override;
  void OnRewardedOpened() override;
  void OnRewardedStarted() override;
  void OnRewardedEnded() override;

  void OnBannerLoaded() override;
  void OnBannerLoadFailed(const platform::AdError& error) override;
  void OnBannerClicked() override;
  void OnBannerScreenPresented() override;
  void OnBannerScreenDismissed() override;
  void OnBannerLeftApplication() override;
};

}  // namespace fakes
