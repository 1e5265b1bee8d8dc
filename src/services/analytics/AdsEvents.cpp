/*
 * Builds the analytics events about ads and hands them to AnalyticsCenter. The methods for one ad
 * format fix the type and call the method for that stage, which picks the base key; AdsEvent()
 * then joins key and type, adds the shared parameters and sends. AdsInitialization() sends
 * directly, so its event carries neither location nor interstitial index. The index comes from a
 * callback shared by all events, which has to be installed before the first event for the count to
 * be real.
 */
#include "services/analytics/AdsEvents.h"

#include <cctype>
#include <utility>

#include "services/analytics/AnalyticsCenter.h"

namespace Orlumi::Services::ExternalServices::Analytics {
namespace {

// A local static exists from its first use, so the source can be set or read during start-up
// without depending on the order in which globals are built.
std::function<int()>& InterstitialCount() {
  static std::function<int()> source;
  return source;
}

// Adds the message to a copy, leaving the caller's parameters as they were.
AnalyticsParameters WithError(const std::string& errorMessage, const AnalyticsParameters& parameters) {
  AnalyticsParameters withError = parameters;
  withError.Set("error", errorMessage);
  return withError;
}

}  // namespace

// Replaces the earlier source. An empty function is accepted and brings the index back to 0.
void AdsEvents::SetInterstitialCountSource(std::function<int()> source) {
  InterstitialCount() = std::move(source);
}

std::string AdsEvents::KeyFor(const std::string& baseKey, AD_TYPE type) {
  std::string name = ToString(type);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold. Only the type name is lowered: base key "shown" and a type named
  // "Rewarded" give "shown rewarded".
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return baseKey + " " + name;
}

void AdsEvents::AdsEvent(const std::string& baseKey, AD_TYPE type, float value, const std::string& location,
                         const AnalyticsParameters& parameters) {
  AdsEvent(KeyFor(baseKey, type), value, location, parameters);
}

void AdsEvents::AdsEvent(const std::string& key, float value, const std::string& location,
                         const AnalyticsParameters& parameters) {
  AnalyticsParameters built;
  // An empty location is left out rather than sent blank; the banner, request, fail, loaded and
  // retry events rely on this.
  if (!location.empty()) built.Set("location", location);
  const auto& count = InterstitialCount();
  // Asked for at each send, so the event carries the count of that moment. Banner and rewarded
  // events get it too, and without a source it is 0.
  built.Set("inter index", count ? count() : 0);
  for (const auto& [name, extra] : parameters) built.Add(name, extra);
  AnalyticsCenter::SendEvent(key, value, std::move(built), kGameEventsMask);
}

void AdsEvents::PrintAds(AD_TYPE type, const std::string& location, const AnalyticsParameters& parameters) {
  AdsEvent("print", type, 1.0f, location, parameters);
}
void AdsEvents::BannerPrint(const AnalyticsParameters& parameters) {
  PrintAds(AD_TYPE::Banner, "", parameters);
}
void AdsEvents::InterstitialPrint(const std::string& location, const AnalyticsParameters& parameters) {
  PrintAds(AD_TYPE::Interstitial, location, parameters);
}
void AdsEvents::RewardedPrint(const std::string& location, const AnalyticsParameters& parameters) {
  PrintAds(AD_TYPE::Rewarded, location, parameters);
}

void AdsEvents::AdsShown(AD_TYPE type, const std::string& location, const AnalyticsParameters& parameters) {
  AdsEvent("shown", type, 1.0f, location, parameters);
}
void AdsEvents::BannerShown(const AnalyticsParameters& parameters) {
  AdsShown(AD_TYPE::Banner, "", parameters);
}
void AdsEvents::InterstitialShown(const std::string& location, const AnalyticsParameters& parameters) {
  AdsShown(AD_TYPE::Interstitial, location, parameters);
}
void AdsEvents::RewardedShown(const std::string& location, const AnalyticsParameters& parameters) {
  AdsShown(AD_TYPE::Rewarded, location, parameters);
}

void AdsEvents::RequestAds(AD_TYPE type, const AnalyticsParameters& parameters) {
  AdsEvent("request", type, 1.0f, "", parameters);
}
void AdsEvents::BannerRequestAds(const AnalyticsParameters& parameters) {
  RequestAds(AD_TYPE::Banner, parameters);
}
void AdsEvents::InterstitialRequestAds(const AnalyticsParameters& parameters) {
  RequestAds(AD_TYPE::Interstitial, parameters);
}
void AdsEvents::RewardedRequestAds(const AnalyticsParameters& parameters) {
  RequestAds(AD_TYPE::Rewarded, parameters);
}

void AdsEvents::AdsFailed(AD_TYPE type, const AnalyticsParameters& parameters) {
  AdsEvent("fail", type, 1.0f, "", parameters);
}
void AdsEvents::BannerFailed(const std::string& errorMessage, const AnalyticsParameters& parameters) {
  AdsFailed(AD_TYPE::Banner, WithError(errorMessage, parameters));
}
// MediationAdsProvider reports both failed loads and failed shows through here, so the two share
// one key and differ only in the error text.
void AdsEvents::InterstitialFailed(const std::string& errorMessage, const AnalyticsParameters& parameters) {
  AdsFailed(AD_TYPE::Interstitial, WithError(errorMessage, parameters));
}
void AdsEvents::RewardedFailed(const std::string& errorMessage, const AnalyticsParameters& parameters) {
  AdsFailed(AD_TYPE::Rewarded, WithError(errorMessage, parameters));
}

void AdsEvents::AdsLoaded(AD_TYPE type, const AnalyticsParameters& parameters) {
  AdsEvent("loaded", type, 1.0f, "", parameters);
}
void AdsEvents::BannerLoaded(const AnalyticsParameters& parameters) {
  AdsLoaded(AD_TYPE::Banner, parameters);
}
void AdsEvents::InterstitialLoaded(const AnalyticsParameters& parameters) {
  AdsLoaded(AD_TYPE::Interstitial, parameters);
}
void AdsEvents::RewardedLoaded(const AnalyticsParameters& parameters) {
  AdsLoaded(AD_TYPE::Rewarded, parameters);
}

// The event value carries the retry number where the other ad events send 1: a third interstitial
// retry sends 3. The base key keeps its capital letter, as KeyFor() lowers only the type.
void AdsEvents::AdsLoadingRetry(AD_TYPE type, float value, const AnalyticsParameters& parameters) {
  AdsEvent("Request retry", type, value, "", parameters);
}
// Takes no retry number, so each banner retry sends the value 1.
void AdsEvents::BannerLoadingRetry(const AnalyticsParameters& parameters) {
  AdsLoadingRetry(AD_TYPE::Banner, 1.0f, parameters);
}
// MediationAdsProvider sends this in place of the request event, so back-off retries are not
// counted among first requests.
void AdsEvents::InterstitialLoadingRetry(int retryNumber, const AnalyticsParameters& parameters) {
  AdsLoadingRetry(AD_TYPE::Interstitial, static_cast<float>(retryNumber), parameters);
}
void AdsEvents::RewardedLoadingRetry(int retryNumber, const AnalyticsParameters& parameters) {
  AdsLoadingRetry(AD_TYPE::Rewarded, static_cast<float>(retryNumber), parameters);
}

// The state becomes part of the key itself, so each state is a separate event, not a parameter of
// a common one.
void AdsEvents::AdsInitialization(INIT_STATE state, const AnalyticsParameters& parameters) {
  AnalyticsCenter::SendEvent("ads initialization " + ToString(state), 1.0f, parameters, kGameEventsMask);
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
