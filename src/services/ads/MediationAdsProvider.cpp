/*
 * Bridges promise-returning load and show calls to an SDK that answers through callbacks. A load
 * or display parks its promise in an optional member and the matching On* handler settles it; a
 * second call made meanwhile gets the same promise, so both callers share one answer. Init() has
 * to run before any report can arrive, because it registers the listener. The stored consent is
 * written by SetGDPRConsent() and read back by Init() and GetGDPRConsent(), which lets a choice
 * survive a restart.
 */
#include "services/ads/MediationAdsProvider.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "services/analytics/AdsEvents.h"
#include "services/core/Log.h"
#include "services/core/Sequence.h"
#include "services/data/DataSave.h"

namespace Orlumi::Services::ExternalServices::Ads {

using Analytics::AD_TYPE;
using Analytics::AdsEvents;
using Tools::Log;
using Tools::Promise;

namespace {

constexpr float kRewardedCloseDelaySeconds = 0.3f;
const char* kRewardToken = "token";

// Ignores a report nobody waits for: the promise may never have been made, or a duplicate report
// may find it already settled.
template <typename T, typename V>
void ResolveIfPending(std::optional<Promise<T>>& promise, V value) {
  if (promise && promise->IsPending()) promise->Resolve(std::move(value));
}

bool IsPending(const std::optional<Promise<bool>>& promise) { return promise && promise->IsPending(); }

}  // namespace

// Created on first use and shared by every provider instance, so subscribers need no provider at
// hand.
Vantor::Utils::Event<>& MediationAdsProvider::OnRewardedSuccess() {
  static Vantor::Utils::Event<> event;
  return event;
}

// m_dispatcher is built from m_self, so m_self must stay declared before it in the class: members
// are initialised in declaration order, whatever the order written here.
MediationAdsProvider::MediationAdsProvider(platform::IAdMediationSdk& sdk)
    : m_sdk(sdk), m_self(std::make_shared<MediationAdsProvider*>(this)), m_dispatcher(m_self) {}

MediationAdsProvider::~MediationAdsProvider() {
  // The listener is m_dispatcher, a member that dies with this object while the SDK lives on, so
  // the SDK has to let go of it first.
  m_sdk.SetListener(nullptr);
  *m_self = nullptr;
}

void MediationAdsProvider::Init(const std::string& /*appleId*/, const std::string& androidId) {
  m_sdk.SetConsent(true);
  // Thrown before the listener is set and before m_initialized, so after a missing key
  // IsSDKInitialized() still answers false on a fresh provider.
  if (androidId.empty()) throw std::invalid_argument("Missing ID for your platform");
  // A choice the player made in an earlier run holds from the very first request.
  if (auto stored = StoredConsent()) m_sdk.SetConsent(*stored != CONSENT_TYPE::DENIED);
  // Registered before the SDK starts, so reports raised during its start have somewhere to go.
  m_sdk.SetListener(&m_dispatcher);
  m_sdk.Init(androidId,
             {platform::IAdMediationSdk::AdUnit::RewardedVideo,
              platform::IAdMediationSdk::AdUnit::Interstitial, platform::IAdMediationSdk::AdUnit::Banner});
  m_sdk.ShouldTrackNetworkState(true);
  m_sdk.ValidateIntegration();
  AdsEvents::AdsInitialization(Analytics::INIT_STATE::DONE);
  // Set last: ProviderWaitRoutine polls this flag through IsSDKInitialized() and takes true to
  // mean the start is complete.
  m_initialized = true;
}

bool MediationAdsProvider::IsInterstitialReady() const { return m_sdk.IsInterstitialReady(); }

bool MediationAdsProvider::IsRewardedReady() const { return m_sdk.IsRewardedVideoAvailable(); }

Promise<bool> MediationAdsProvider::LoadInterstitial(bool fromExpo, int nbRepeat) {
  // The pending load is checked before readiness, so a caller joining a load in flight waits for
  // the same report as the first one.
  if (IsPending(m_interstitialLoadingPromise)) return *m_interstitialLoadingPromise;
  if (m_sdk.IsInterstitialReady()) return Promise<bool>::Resolved(true);
  m_interstitialLoadingPromise = Promise<bool>();
  // This copy keeps the answer of this very call, even if a report during LoadInterstitial()
  // settles it and a later load replaces the member.
  Promise<bool> loading = *m_interstitialLoadingPromise;
  if (fromExpo) {
    AdsEvents::InterstitialLoadingRetry(nbRepeat);
  } else {
    AdsEvents::InterstitialRequestAds();
  }
  m_sdk.LoadInterstitial();
  return loading;
}

Promise<bool> MediationAdsProvider::LoadRewarded(bool /*fromExpo*/, int /*nbRepeat*/) {
  if (IsPending(m_rewardedLoadingPromise)) return *m_rewardedLoadingPromise;
  if (m_sdk.IsRewardedVideoAvailable()) return Promise<bool>::Resolved(true);
  // The SDK loads rewarded videos by itself; its availability report answers this.
  m_rewardedLoadingPromise = Promise<bool>();
  return *m_rewardedLoadingPromise;
}

Promise<bool> MediationAdsProvider::DisplayInterstitial() {
  if (IsPending(m_interstitialPromise)) return *m_interstitialPromise;
  m_interstitialPromise = Promise<bool>();
  Promise<bool> display = *m_interstitialPromise;
  m_sdk.ShowInterstitial();
  return display;
}

Promise<std::string> MediationAdsProvider::DisplayRewarded() {
  if (m_rewardedShowPromise && m_rewardedShowPromise->IsPending()) return *m_rewardedShowPromise;
  m_rewardedShowPromise = Promise<std::string>();
  Promise<std::string> display = *m_rewardedShowPromise;
  // Cleared for each new display, so a token earned by an earlier video cannot be handed out for
  // this one.
  m_rewardedEnded.clear();
  m_sdk.ShowRewardedVideo();
  return display;
}

void MediationAdsProvider::DisplayBanner() {
  m_sdk.LoadBanner(platform::IAdMediationSdk::BannerSize::Standard,
                   platform::IAdMediationSdk::BannerPosition::Bottom);
}

void MediationAdsProvider::HideBanner() {
  m_sdk.HideBanner();
  m_showingBanner = false;
}

// IsShowingBanner() turns false here and becomes true again only when OnBannerLoaded() reports the
// new banner.
void MediationAdsProvider::RefreshAds() {
  HideBanner();
  DisplayBanner();
}

void MediationAdsProvider::SetGDPRConsent(CONSENT_TYPE type) {
  // Only DENIED passes false to the SDK; ACCEPTED and UNKNOWN both pass true, the same mapping
  // Init() applies to the stored value.
  m_sdk.SetConsent(type != CONSENT_TYPE::DENIED);
  // The enum's number is what gets saved, so renumbering CONSENT_TYPE would change the meaning of
  // choices already stored.
  CustomUserData::DataSave::Set<int>(GDPRConsentKey, static_cast<int>(type));
}

std::optional<IAdsProvider::CONSENT_TYPE> MediationAdsProvider::StoredConsent() const {
  try {
    if (!CustomUserData::DataSave::Exist(GDPRConsentKey)) return std::nullopt;
    const int stored = CustomUserData::DataSave::Get<int>(GDPRConsentKey);
    // Each known number is matched by hand, because a cast would let any stored integer through as
    // a consent. Other numbers and read errors count as no choice, so a damaged entry does not
    // stop Init().
    switch (stored) {
      case static_cast<int>(CONSENT_TYPE::ACCEPTED):
        return CONSENT_TYPE::ACCEPTED;
      case static_cast<int>(CONSENT_TYPE::DENIED):
        return CONSENT_TYPE::DENIED;
      case static_cast<int>(CONSENT_TYPE::UNKNOWN):
        return CONSENT_TYPE::UNKNOWN;
      default:
        Log::Warning("MediationAdsProvider - Stored consent " + std::to_string(stored) + " is not a consent");
        return std::nullopt;
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("MediationAdsProvider - Stored consent unreadable: ") + e.what());
    return std::nullopt;
  }
}

IAdsProvider::CONSENT_TYPE MediationAdsProvider::GetGDPRConsent() const {
  return StoredConsent().value_or(CONSENT_TYPE::UNKNOWN);
}

Promise<bool> MediationAdsProvider::ShowGDPRPopUp(bool /*force*/) {
  // The SDK has no consent dialog of its own.
  return Promise<bool>::Resolved(true);
}

// True when nothing usable is stored and also when UNKNOWN itself was stored, so a player who has
// made no choice can be asked again.
bool MediationAdsProvider::CanShowPopUp() const { return GetGDPRConsent() == CONSENT_TYPE::UNKNOWN; }

void MediationAdsProvider::OnInterstitialReady() { ResolveIfPending(m_interstitialLoadingPromise, true); }

void MediationAdsProvider::OnInterstitialLoadFailed(const platform::AdError& error) {
  Log::Info("MediationAdsProvider - Interstitial load failed: " + error.description);
  AdsEvents::InterstitialFailed(error.description);
  ResolveIfPending(m_interstitialLoadingPromise, false);
}

void MediationAdsProvider::OnInterstitialShown() { Log::Info("MediationAdsProvider - Interstitial shown"); }

void MediationAdsProvider::OnInterstitialShowFailed(const platform::AdError& error) {
  Log::Info("MediationAdsProvider - Interstitial show failed: " + error.description);
  AdsEvents::InterstitialFailed(error.description);
  ResolveIfPending(m_interstitialPromise, false);
  // Fetches a replacement after the waiting caller has its answer. The 1 has no effect here, since
  // LoadInterstitial() reads the number only for back-off retries.
  LoadInterstitial(false, 1);
}

void MediationAdsProvider::OnInterstitialClicked() {
  Log::Info("MediationAdsProvider - Interstitial clicked");
}

void MediationAdsProvider::OnInterstitialOpened() {}

void MediationAdsProvider::OnInterstitialClosed() {
  ResolveIfPending(m_interstitialPromise, true);
  LoadInterstitial(false, 1);
}

// Either report ends the wait: an unavailable video answers the load with false, and the next
// LoadRewarded() starts a new promise.
void MediationAdsProvider::OnRewardedAvailabilityChanged(bool available) {
  ResolveIfPending(m_rewardedLoadingPromise, available);
}

void MediationAdsProvider::OnRewardedRewarded(const std::string& placement) {
  Log::Info("MediationAdsProvider - Rewarded video rewarded at " + placement);
  // Stored before the event is raised, so the token is already in place whatever the subscribers
  // do. Clearing afterwards makes each subscription good for one reward.
  m_rewardedEnded = kRewardToken;
  OnRewardedSuccess().Invoke();
  OnRewardedSuccess().Clear();
}

void MediationAdsProvider::OnRewardedClosed() {
  if (!m_rewardedShowPromise) return;
  // The reward report may come just after the close; give it a moment.
  Promise<std::string> display = *m_rewardedShowPromise;
  std::weak_ptr<MediationAdsProvider*> self = m_self;
  auto wait = Services::DevTools::Sequence::Create();
  // The token is read when the wait ends, not at the close. A reward reported 0.2 s after the
  // close still yields "token"; one reported after 0.5 s comes too late and the answer is empty.
  // The captured copy ties the answer to this display, and it is left alone if already settled.
  wait->AddRealTimeDelay(kRewardedCloseDelaySeconds).AddAction([self, display]() mutable {
    auto alive = self.lock();
    if (!alive || !*alive || !display.IsPending()) return;
    display.Resolve((*alive)->m_rewardedEnded);
  });
  wait->Run();
}

void MediationAdsProvider::OnRewardedShowFailed(const platform::AdError& error) {
  Log::Info("MediationAdsProvider - Rewarded video show failed: " + error.description);
  AdsEvents::RewardedFailed(error.description);
  // Answered at once with the empty string that stands for no reward, as a failed show has no late
  // reward report to wait for.
  if (m_rewardedShowPromise && m_rewardedShowPromise->IsPending())
    m_rewardedShowPromise->Resolve(std::string());
}

void MediationAdsProvider::OnRewardedOpened() { Log::Info("MediationAdsProvider - Rewarded video opened"); }
void MediationAdsProvider::OnRewardedStarted() { Log::Info("MediationAdsProvider - Rewarded video started"); }
void MediationAdsProvider::OnRewardedEnded() { Log::Info("MediationAdsProvider - Rewarded video ended"); }

void MediationAdsProvider::OnBannerLoaded() { m_showingBanner = true; }

void MediationAdsProvider::OnBannerLoadFailed(const platform::AdError& error) {
  Log::Info("MediationAdsProvider - Banner load failed: " + error.description);
}
void MediationAdsProvider::OnBannerClicked() { Log::Info("MediationAdsProvider - Banner clicked"); }
void MediationAdsProvider::OnBannerScreenPresented() {
  Log::Info("MediationAdsProvider - Banner full screen shown");
}
void MediationAdsProvider::OnBannerScreenDismissed() {
  Log::Info("MediationAdsProvider - Banner full screen closed");
}
void MediationAdsProvider::OnBannerLeftApplication() {
  Log::Info("MediationAdsProvider - Banner left the application");
}

}  // namespace Orlumi::Services::ExternalServices::Ads
