#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/IAdMediationListener.h"

namespace Orlumi::Services::ExternalServices::Ads {

class MediationAdsProvider;

// Receives the ad SDK's reports on whatever thread the SDK uses and replays
// each one on the main thread, at the next update, on the provider. Reports
// that arrive after the provider is gone are dropped.
class AdEventDispatcher : public platform::IAdMediationListener {
 public:
  explicit AdEventDispatcher(std::weak_ptr<MediationAdsProvider*> provider);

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

 private:
  void Post(std::function<void(MediationAdsProvider&)> handler);

  std::weak_ptr<MediationAdsProvider*> m_provider;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
