#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/AdError.h"
#include "platform/IAdMediationSdk.h"
#include "services/ads/AdEventDispatcher.h"
#include "services/ads/IAdsProvider.h"
#include "util/Event.h"

namespace Orlumi::Services::ExternalServices::Ads {

// The ads provider over an ad mediation SDK. It turns the SDK's reports into
// the promises the ads center waits on, keeps at most one load and one display
// of each kind in flight, reloads an interstitial after each one closes and
// keeps the player's advertising consent in the user-data store.
//
// All state changes happen on the main thread: the SDK's reports reach the
// On* handlers below through AdEventDispatcher.
class MediationAdsProvider : public IAdsProvider {
 public:
  // The SDK must outlive the provider.
  explicit MediationAdsProvider(platform::IAdMediationSdk& sdk);
  ~MediationAdsProvider() override;
  MediationAdsProvider(const MediationAdsProvider&) = delete;
  MediationAdsProvider& operator=(const MediationAdsProvider&) = delete;

  inline static const std::string GDPRConsentKey = "GDPRConsent";
  // Raised once when a rewarded video grants its reward, then emptied.
  static Vantor::Utils::Event<>& OnRewardedSuccess();

  void Init(const std::string& appleId, const std::string& androidId) override;
  void SetSegment(const std::string& segmentName) override { m_sdk.SetSegment(segmentName); }
  bool IsShowingBanner() const override { return m_showingBanner; }
  bool IsInterstitialReady() const override;
  bool IsRewardedReady() const override;
  Tools::Promise<bool> DisplayInterstitial() override;
  Tools::Promise<std::string> DisplayRewarded() override;
  void DisplayBanner() override;
  void RefreshAds() override;
  void HideBanner() override;
  bool IsSDKInitialized() const override { return m_initialized; }
  void SetGDPRConsent(CONSENT_TYPE type) override;
  CONSENT_TYPE GetGDPRConsent() const override;
  Tools::Promise<bool> ShowGDPRPopUp(bool force) override;
  bool CanShowPopUp() const override;
  Tools::Promise<bool> LoadInterstitial(bool fromExpo, int nbRepeat) override;
  Tools::Promise<bool> LoadRewarded(bool fromExpo, int nbRepeat) override;

  // The SDK's reports, on the main thread.
  void OnInterstitialReady();
  void OnInterstitialLoadFailed(const platform::AdError& error);
  void OnInterstitialShown();
  void OnInterstitialShowFailed(const platform::AdError& error);
  void OnInterstitialClicked();
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void OnRewardedAvailabilityChanged(bool available);
  void OnRewardedRewarded(const std::string& placement);
  void OnRewardedClosed();
  void OnRewardedShowFailed(const platform::AdError& error);
  void OnRewardedOpened();
  void OnRewardedStarted();
  void OnRewardedEnded();
  void OnBannerLoaded();
  void OnBannerLoadFailed(const platform::AdError& error);
  void OnBannerClicked();
  void OnBannerScreenPresented();
  void OnBannerScreenDismissed();
  void OnBannerLeftApplication();

 private:
  // Reads the stored consent, or nothing when none (or something unreadable) is stored.
  std::optional<CONSENT_TYPE> StoredConsent() const;

  platform::IAdMediationSdk& m_sdk;
  // Lets reports still queued for the main thread notice the provider is gone.
  std::shared_ptr<MediationAdsProvider*> m_self;
  AdEventDispatcher m_dispatcher;

  bool m_initialized = false;
  bool m_showingBanner = false;
  std::optional<Tools::Promise<bool>> m_interstitialPromise;
  std::optional<Tools::Promise<bool>> m_interstitialLoadingPromise;
  std::optional<Tools::Promise<std::string>> m_rewardedShowPromise;
  std::optional<Tools::Promise<bool>> m_rewardedLoadingPromise;
  // "token" once the video being shown granted its reward; empty otherwise.
  std::string m_rewardedEnded;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
