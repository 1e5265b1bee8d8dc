#pragma once

#include <functional>
#include <string>

#include "services/analytics/AnalyticsEnums.h"
#include "services/analytics/AnalyticsParameters.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// The ad events of the catalogue. Keys are a base word, a space and the ad
// type in lower case ("print interstitial"); parameters are "location" (when
// not empty), "inter index" (interstitials shown so far), then the caller's
// extras whose names are not taken yet.
class AdsEvents {
 public:
  // Where "inter index" comes from; the ads center installs its counter.
  // Without one the index is 0.
  static void SetInterstitialCountSource(std::function<int()> source);

  static void PrintAds(AD_TYPE type, const std::string& location, const AnalyticsParameters& parameters = {});
  static void BannerPrint(const AnalyticsParameters& parameters = {});
  static void InterstitialPrint(const std::string& location, const AnalyticsParameters& parameters = {});
  static void RewardedPrint(const std::string& location, const AnalyticsParameters& parameters = {});

  static void AdsShown(AD_TYPE type, const std::string& location, const AnalyticsParameters& parameters = {});
  static void BannerShown(const AnalyticsParameters& parameters = {});
  static void InterstitialShown(const std::string& location, const AnalyticsParameters& parameters = {});
  static void RewardedShown(const std::string& location, const AnalyticsParameters& parameters = {});

  static void RequestAds(AD_TYPE type, const AnalyticsParameters& parameters = {});
  static void BannerRequestAds(const AnalyticsParameters& parameters = {});
  static void InterstitialRequestAds(const AnalyticsParameters& parameters = {});
  static void RewardedRequestAds(const AnalyticsParameters& parameters = {});

  static void AdsFailed(AD_TYPE type, const AnalyticsParameters& parameters = {});
  static void BannerFailed(const std::string& errorMessage, const AnalyticsParameters& parameters = {});
  static void InterstitialFailed(const std::string& errorMessage, const AnalyticsParameters& parameters = {});
  static void RewardedFailed(const std::string& errorMessage, const AnalyticsParameters& parameters = {});

  static void AdsLoaded(AD_TYPE type, const AnalyticsParameters& parameters = {});
  static void BannerLoaded(const AnalyticsParameters& parameters = {});
  static void InterstitialLoaded(const AnalyticsParameters& parameters = {});
  static void RewardedLoaded(const AnalyticsParameters& parameters = {});

  static void AdsLoadingRetry(AD_TYPE type, float value, const AnalyticsParameters& parameters = {});
  static void BannerLoadingRetry(const AnalyticsParameters& parameters = {});
  static void InterstitialLoadingRetry(int retryNumber, const AnalyticsParameters& parameters = {});
  static void RewardedLoadingRetry(int retryNumber, const AnalyticsParameters& parameters = {});

  // "ads initialization " + the state's name, with the given parameters only.
  static void AdsInitialization(INIT_STATE state, const AnalyticsParameters& parameters = {});

  // The general forms behind every row above.
  static void AdsEvent(const std::string& baseKey, AD_TYPE type, float value, const std::string& location,
                       const AnalyticsParameters& parameters);
  static void AdsEvent(const std::string& key, float value, const std::string& location,
                       const AnalyticsParameters& parameters);

  static std::string KeyFor(const std::string& baseKey, AD_TYPE type);
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
