/*
 * Carries ad callbacks over to the provider through the main-thread executor. Each callback packs
 * its arguments into a handler, and Post queues that handler together with a weak reference to the
 * provider. Whether the provider still exists is decided when the handler runs, so events that
 * outlive it are dropped silently.
 */
#include "services/ads/AdEventDispatcher.h"

#include <utility>

#include "services/ads/MediationAdsProvider.h"
#include "services/core/MainThreadExecutor.h"

namespace Orlumi::Services::ExternalServices::Ads {

using platform::AdError;

AdEventDispatcher::AdEventDispatcher(std::weak_ptr<MediationAdsProvider*> provider)
    : m_provider(std::move(provider)) {}

// The queued task holds its own copies of the weak pointer and the handler, so it does not need
// this dispatcher to exist when it runs.
void AdEventDispatcher::Post(std::function<void(MediationAdsProvider&)> handler) {
  Tools::MainThreadExecutor::ExecuteOnFrame([provider = m_provider, handler = std::move(handler)] {
    auto alive = provider.lock();
    // Two tests are needed: the shared cell may be gone, or it may still exist but hold a null
    // provider pointer. The lock keeps the cell alive during the call, not the provider it points
    // to.
    if (alive && *alive) handler(**alive);
  });
}

void AdEventDispatcher::OnInterstitialReady() {
  Post([](MediationAdsProvider& p) { p.OnInterstitialReady(); });
}
void AdEventDispatcher::OnInterstitialLoadFailed(const AdError& error) {
  // The error is captured by value, because the caller's reference may no longer be valid when the
  // handler runs; the other handlers that take an error do the same.
  Post([error](MediationAdsProvider& p) { p.OnInterstitialLoadFailed(error); });
}
void AdEventDispatcher::OnInterstitialShown() {
  Post([](MediationAdsProvider& p) { p.OnInterstitialShown(); });
}
void AdEventDispatcher::OnInterstitialShowFailed(const AdError& error) {
  Post([error](MediationAdsProvider& p) { p.OnInterstitialShowFailed(error); });
}
void AdEventDispatcher::OnInterstitialClicked() {
  Post([](MediationAdsProvider& p) { p.OnInterstitialClicked(); });
}
void AdEventDispatcher::OnInterstitialOpened() {
  Post([](MediationAdsProvider& p) { p.OnInterstitialOpened(); });
}
void AdEventDispatcher::OnInterstitialClosed() {
  Post([](MediationAdsProvider& p) { p.OnInterstitialClosed(); });
}

void AdEventDispatcher::OnRewardedAvailabilityChanged(bool available) {
  Post([available](MediationAdsProvider& p) { p.OnRewardedAvailabilityChanged(available); });
}
void AdEventDispatcher::OnRewardedRewarded(const std::string& placement) {
  // Copies the placement string for the same reason: the handler runs after this call may have
  // returned.
  Post([placement](MediationAdsProvider& p) { p.OnRewardedRewarded(placement); });
}
void AdEventDispatcher::OnRewardedClosed() {
  Post([](MediationAdsProvider& p) { p.OnRewardedClosed(); });
}
void AdEventDispatcher::OnRewardedShowFailed(const AdError& error) {
  Post([error](MediationAdsProvider& p) { p.OnRewardedShowFailed(error); });
}
void AdEventDispatcher::OnRewardedOpened() {
  Post([](MediationAdsProvider& p) { p.OnRewardedOpened(); });
}
void AdEventDispatcher::OnRewardedStarted() {
  Post([](MediationAdsProvider& p) { p.OnRewardedStarted(); });
}
void AdEventDispatcher::OnRewardedEnded() {
  Post([](MediationAdsProvider& p) { p.OnRewardedEnded(); });
}

void AdEventDispatcher::OnBannerLoaded() {
  Post([](MediationAdsProvider& p) { p.OnBannerLoaded(); });
}
void AdEventDispatcher::OnBannerLoadFailed(const AdError& error) {
  Post([error](MediationAdsProvider& p) { p.OnBannerLoadFailed(error); });
}
void AdEventDispatcher::OnBannerClicked() {
  Post([](MediationAdsProvider& p) { p.OnBannerClicked(); });
}
void AdEventDispatcher::OnBannerScreenPresented() {
  Post([](MediationAdsProvider& p) { p.OnBannerScreenPresented(); });
}
void AdEventDispatcher::OnBannerScreenDismissed() {
  Post([](MediationAdsProvider& p) { p.OnBannerScreenDismissed(); });
}
void AdEventDispatcher::OnBannerLeftApplication() {
  Post([](MediationAdsProvider& p) { p.OnBannerLeftApplication(); });
}

}  // namespace Orlumi::Services::ExternalServices::Ads
