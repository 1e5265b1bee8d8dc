#pragma once

#include <string>

#include "services/analytics/GDPREvents.h"
#include "services/core/Promise.h"

namespace Orlumi::Services::ExternalServices::Ads {

// One ad network as the ads center sees it. Promises may be settled from the
// network's own callbacks; the center hops back to the main thread itself.
class IAdsProvider {
 public:
  using CONSENT_TYPE = Analytics::GDPREvents::CONSENT_TYPE;

  virtual ~IAdsProvider() = default;

  // Starts the network with the application key of the running platform.
  virtual void Init(const std::string& appleId, const std::string& androidId) = 0;
  // The player's ad-targeting segment, handed to the network before Init.
  virtual void SetSegment(const std::string& segmentName) = 0;
  virtual bool IsShowingBanner() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedReady() const = 0;
  // True once shown and closed; false when showing failed.
  virtual Tools::Promise<bool> DisplayInterstitial() = 0;
  // A non-empty token when the player earned the reward, empty otherwise.
  virtual Tools::Promise<std::string> DisplayRewarded() = 0;
  virtual void DisplayBanner() = 0;
  virtual void RefreshAds() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsSDKInitialized() const = 0;
  virtual void SetGDPRConsent(CONSENT_TYPE type) = 0;
  virtual CONSENT_TYPE GetGDPRConsent() const = 0;
  // The network's own consent dialog, if it has one.
  virtual Tools::Promise<bool> ShowGDPRPopUp(bool force) = 0;
  virtual bool CanShowPopUp() const = 0;
  // True once an ad is ready, false when the request failed; fromExpo marks a back-off retry.
  virtual Tools::Promise<bool> LoadInterstitial(bool fromExpo, int nbRepeat) = 0;
  virtual Tools::Promise<bool> LoadRewarded(bool fromExpo, int nbRepeat) = 0;
};

}  // namespace Orlumi::Services::ExternalServices::Ads
