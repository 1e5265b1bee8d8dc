/*
 * Drives the game's ads through one provider, from start-up to the pacing of the next
 * interstitial. Set-up calls fill a shared Statics, from which Init builds the single center;
 * Start then creates the provider, asks for consent and preloads both full-screen kinds. A display
 * call raises the overlay, waits for the provider, shows a ready ad or loads one against a timer,
 * and on success resets the pacing counters. Providers must be registered before Init.
 * Asynchronous steps hold a weak token instead of the center, so work that finishes after Shutdown
 * finds no center and leaves it alone.
 */
#include "services/ads/AdsCenter.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "services/ads/AdTimeoutException.h"
#include "services/ads/ProviderNotSetupException.h"
#include "services/ads/ProviderWaitRoutine.h"
#include "services/analytics/GDPREvents.h"
#include "services/core/Log.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/PromiseExtensions.h"
#include "services/core/Sequence.h"
#include "services/core/ServicesHost.h"
#include "services/data/DataCache.h"

namespace Orlumi::Services::ExternalServices::Ads {

using Analytics::AdsEvents;
using Analytics::GDPREvents;
using DevTools::Sequence;
using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Tools::Log;
using Tools::MainThreadExecutor;
using Tools::Promise;
using Tools::PromiseError;
using Tools::Extensions::PromiseExtensions;

namespace {

// These three feed both back-offs built in Load. Interstitials and rewarded ads each have their
// own object, so failed loads of one kind do not use up the retries of the other.
constexpr float kBackOffFirstWait = 1.0f;
constexpr float kBackOffMultiplier = 1.5f;
constexpr int kBackOffMaxRepetitions = 5;
constexpr float kHideBannerDelaySeconds = 0.1f;
// Reason sent with the analytics failure events, both when an interstitial falls due with none
// ready and when a display runs out of time waiting for a load.
const char* kNoFill = "no fill";

// Class-wide state of the ads center (the start-up code sets most of it).
struct Statics {
  std::vector<AdsCenter::ProviderFactory> providers;
  std::shared_ptr<platform::IConsentViewFactory> gdprPopup;
  // Borrowed, not owned: each custom consent popup receives this raw pointer, so the browser must
  // outlive the popup.
  platform::IBrowser* browser = nullptr;
  std::string defaultPrivacyUrl;
  std::shared_ptr<platform::ILoadingScreenFactory> loadingScreen;
  bool simulation = false;
  // Serves two purposes: how long a display waits for a load before giving up, and how long a
  // simulated ad lasts.
  int timeOutSecond = 10;
  std::optional<std::string> segment;
  // Counts for the life of one center: the constructor sets it back to 0, and analytics reads it
  // through the source installed in Init.
  int nbInterstitialShown = 0;
  bool adOnScreen = false;
  std::optional<Promise<void>> initPromise;
  // Declared last because members are destroyed in reverse order: at program exit the center goes
  // before the templates it may still use, even if Shutdown was not called.
  std::unique_ptr<AdsCenter> instance;
};

// A function-local static is built on first use, so set-up calls work even from another file's
// static initialisers.
Statics& State() {
  static Statics statics;
  return statics;
}

// Carries the exception inside the promise's error, so a rejected display keeps the type that
// callers test for.
PromiseError Timeout() { return PromiseError(std::make_exception_ptr(AdTimeoutException())); }

std::string LocationName(Analytics::AD_LOCATION location) { return Analytics::ToString(location); }

// The center behind a token, or null once it is gone.
AdsCenter* Alive(const std::weak_ptr<AdsCenter*>& self) {
  // Two guards work together: the lock fails once the center has released its token, and the
  // pointer inside is already null from the start of the destructor. Callers must handle null, and
  // should look the center up again in each later callback instead of keeping the result.
  auto token = self.lock();
  return token ? *token : nullptr;
}

// For work whose result nobody awaits. The variadic success handler accepts no argument or one, so
// the same helper serves Promise<void> and Promise<bool>.
template <typename T>
void LogFailure(const Promise<T>& promise, std::string what) {
  promise.Done([](const auto&...) {},
               [what = std::move(what)](const PromiseError& error) {
                 Log::Warning("AdsCenter - " + what + ": " + error.Message());
               });
}

}  // namespace

// Empty factories are dropped here, which is why Start can call the first one without testing it.
void AdsCenter::RegisterProvider(ProviderFactory factory) {
  if (factory) State().providers.push_back(std::move(factory));
}
void AdsCenter::ClearProviders() { State().providers.clear(); }
void AdsCenter::SetCustomGDPR(std::shared_ptr<platform::IConsentViewFactory> popupTemplate) {
  State().gdprPopup = std::move(popupTemplate);
}
void AdsCenter::SetBrowser(platform::IBrowser* browser) { State().browser = browser; }
void AdsCenter::SetDefaultPrivacyUrl(std::string url) { State().defaultPrivacyUrl = std::move(url); }
void AdsCenter::SetLoadingScreen(std::shared_ptr<platform::ILoadingScreenFactory> overlayTemplate) {
  State().loadingScreen = std::move(overlayTemplate);
}
void AdsCenter::SetSimulationMode(bool simulation) { State().simulation = simulation; }
void AdsCenter::SetSegment(const std::string& segmentName) {
  Statics& state = State();
  state.segment = segmentName;
  if (state.instance && state.instance->m_provider) state.instance->m_provider->SetSegment(segmentName);
}
void AdsCenter::SetTimeOutSecond(int seconds) { State().timeOutSecond = seconds; }
int AdsCenter::TimeOutSecond() { return State().timeOutSecond; }
bool AdsCenter::IsInitialized() { return State().instance != nullptr; }
// Null before Init, after a provider start-up that threw, and after Shutdown.
AdsCenter* AdsCenter::Instance() { return State().instance.get(); }
int AdsCenter::NbInterstitialShown() { return State().nbInterstitialShown; }
bool AdsCenter::IsAdOnScreen() { return State().adOnScreen; }
void AdsCenter::SetAdOnScreen(bool onScreen) { State().adOnScreen = onScreen; }

void AdsCenter::Shutdown() {
  Statics& state = State();
  // The instance first: its overlay and popup may still use the templates.
  state.instance.reset();
  // Puts all settings back to their defaults, such as simulation off and a 10 second time-out.
  // Providers must be registered again before another Init.
  state = Statics{};
}

// Without a host the clock reads 0, so callers need no check of their own.
double AdsCenter::RealTimeNow() {
  const platform::IServicesHost* host = Tools::ServicesHost::Get();
  return host ? host->RealTime() : 0.0;
}

Promise<void> AdsCenter::Init(float minDelayBetweenInterstitial, float maxDelayBetweenInterstitial,
                              int nbGamesBetweenInterstitial, bool enableFirstAds, const std::string& appleId,
                              const std::string& androidId) {
  // Both refusals come before any state changes, so a rejected second call leaves the running
  // center untouched.
  Statics& state = State();
  if (state.instance) return Promise<void>::Rejected(PromiseError("Already Initialized"));
  if (state.providers.empty()) return Promise<void>::Rejected(PromiseError("No Provider found"));
  Promise<void> initPromise;
  state.initPromise = initPromise;
  // A callback, not a value, so analytics can read the count as it stands when it asks.
  Analytics::AdsEvents::SetInterstitialCountSource([] { return NbInterstitialShown(); });
  state.instance =
      std::make_unique<AdsCenter>(ConstructionKey{}, minDelayBetweenInterstitial, maxDelayBetweenInterstitial,
                                  nbGamesBetweenInterstitial, enableFirstAds);
  state.instance->Start(appleId, androidId, initPromise);
  return initPromise;
}

// With enableFirstAds the last interstitial is placed maxDelay seconds before time zero, so the
// maximum delay has already passed once the clock moves. With maxDelay 120 and the clock at 5,
// elapsed is 5 + 120 = 125, above 120, and the games played no longer matter. Without it elapsed
// is just 5 and the normal pacing applies.
AdsCenter::AdsCenter(ConstructionKey, float minDelay, float maxDelay, int nbGames, bool enableFirstAds)
    : m_minDelayBetweenInterstitial(minDelay),
      m_maxDelayBetweenInterstitial(maxDelay),
      m_nbGamesBetweenInterstitial(nbGames),
      m_nbGamesCount(ReadNbGamesCount()),
      m_lastTimeInterstitial(enableFirstAds ? -static_cast<double>(maxDelay) : 0.0),
      m_self(std::make_shared<AdsCenter*>(this)) {
  State().nbInterstitialShown = 0;
}

// Runs before the members are destroyed, so a callback fired during their destruction sees a null
// center instead of a half-destroyed one.
AdsCenter::~AdsCenter() { *m_self = nullptr; }

int AdsCenter::ReadNbGamesCount() {
  const Libs::JSON::JSONNode stored = DataCache::GetValue(NbGamesCountKey, 0);
  if (!stored.is_number()) {
    Log::Warning("AdsCenter - Stored game count is not a number; counting from 0");
    return 0;
  }
  // Stored text is outside input: a count out of range must not overflow.
  const double count = stored.get<double>();
  // The negated comparison also catches NaN, which fails every comparison. The cap has to come
  // before the cast, because converting a double beyond the int range is undefined: -2 gives 0,
  // 4.7 gives 4 and 3e9 gives INT_MAX.
  if (!(count >= 0.0)) return 0;
  return count >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

void AdsCenter::Start(const std::string& appleId, const std::string& androidId, Promise<void> initPromise) {
  Statics& state = State();
  try {
    m_provider = state.providers.front()();
  } catch (const std::exception& e) {
    Log::Error(std::string("AdsCenter - Creating the ads provider failed: ") + e.what());
  }
  // Covers both a factory that threw and one that returned null. The center stays in place without
  // a provider, so IsInitialized is true and a further Init is refused until Shutdown.
  if (!m_provider) {
    initPromise.Reject(
        PromiseError("AdsCenter - The ads provider could not be created; define the ads provider before "
                     "initialising ads"));
    return;
  }
  try {
    if (state.segment) m_provider->SetSegment(*state.segment);
    m_provider->Init(appleId, androidId);
  } catch (...) {
    // The start-up has failed: no instance, so the game shows no ads in this run.
    PromiseError error = PromiseError::FromCurrentException();
    Log::Error("AdsCenter - Provider start-up failed: " + error.Message());
    // This method runs on the very object being dropped. Moving ownership to a local makes
    // Instance() null before the rejection is delivered, yet keeps the object alive until the
    // return. No member may be used after that.
    auto self = std::move(state.instance);
    initPromise.Reject(error);
    return;
  }
  std::weak_ptr<AdsCenter*> self = m_self;
  // Consent is settled before the first loads. A popup that is not needed comes back as a
  // rejection, so the Catch turns it into false and start-up goes on. The loaded flags are ignored
  // at the end: a load that settles with false still counts as a successful start, while a
  // rejected one rejects the Init promise.
  ShowGDPRPopUp(false, "start")
      .Catch([](const PromiseError&) { return false; })
      .Then([self](bool) -> Promise<std::vector<bool>> {
        AdsCenter* center = Alive(self);
        if (!center) return Promise<std::vector<bool>>::Rejected(PromiseError("AdsCenter - Shut down"));
        return Promise<bool>::All({center->LoadInterstitial(false, 1), center->LoadRewarded(false, 1)});
      })
      .Done([initPromise](const std::vector<bool>&) mutable { initPromise.Resolve(); },
            [initPromise](const PromiseError& error) mutable { initPromise.Reject(error); });
}

// Until the provider is up, each call starts its own routine with its own promise. The routine
// looks the provider up through the token, getting null once the center is gone, and its second
// callback sets the flag that lets later calls resolve at once.
Promise<void> AdsCenter::WaitUntilIntialized() {
  if (m_isProviderInitialized) return Promise<void>::Resolved();
  Promise<void> result;
  std::weak_ptr<AdsCenter*> self = m_self;
  MainThreadExecutor::ExecuteRoutine(std::make_unique<ProviderWaitRoutine>(
      [self]() -> IAdsProvider* {
        AdsCenter* center = Alive(self);
        return center ? center->m_provider.get() : nullptr;
      },
      [self] {
        if (AdsCenter* center = Alive(self)) center->m_isProviderInitialized = true;
      },
      result));
  return result;
}

bool AdsCenter::IsInterstitialReady() const {
  // Tested ahead of the provider, so simulation reports an ad ready even when no provider exists.
  if (State().simulation) return true;
  return m_provider && m_provider->IsInterstitialReady();
}

bool AdsCenter::IsRewardedReady() const {
  if (State().simulation) return true;
  return m_provider && m_provider->IsRewardedReady();
}

// The minimum delay is a hard floor; beyond it, either the maximum delay or enough games makes an
// ad due. With min 30, max 120 and 3 games: at 20 s the answer is no; at 60 s a stored count of 1
// gives 2, too few, while a count of 2 gives 3 and passes; at 121 s it is yes whatever the count.
// The + 1 stands for the game just finished, which the caller has not added yet. Asking can send a
// failure event, so it is not a free query.
bool AdsCenter::ShouldPlayInterstitial() {
  if (!m_provider) return false;
  const double elapsed = RealTimeNow() - m_lastTimeInterstitial;
  if (elapsed < m_minDelayBetweenInterstitial) return false;
  // Wide arithmetic: the count comes back from stored text and may sit at the top of the range.
  const bool enoughGames = static_cast<std::int64_t>(m_nbGamesCount) + 1 >= m_nbGamesBetweenInterstitial;
  if (!(elapsed > m_maxDelayBetweenInterstitial) && !enoughGames) {
    return false;
  }
  // Due even without an ad ready: the display step tries to load one.
  if (!m_provider->IsInterstitialReady()) AdsEvents::InterstitialFailed(kNoFill);
  return true;
}

Promise<bool> AdsCenter::DisplayEndGameInterstitial() {
  // Must be asked before the count goes up, or the finished game would be counted twice. The count
  // rises whether or not an ad is due, and only a shown ad clears it, so a failed display does not
  // lose the games already played.
  const bool due = ShouldPlayInterstitial();
  SetNbGamesCount(m_nbGamesCount < INT_MAX ? m_nbGamesCount + 1 : INT_MAX);
  if (!due) return Promise<bool>::Resolved(false);
  return DisplayInterstitial(AD_LOCATION::END_GAMES);
}

void AdsCenter::SetNbGamesCount(int nb) {
  m_nbGamesCount = nb;
  // Uses the key that ReadNbGamesCount reads, so a newly built center carries on from this count.
  DataCache::CacheValue(NbGamesCountKey, nb, -1, TIME_UNIT::Milliseconds, true);
}

Promise<bool> AdsCenter::LoadInterstitial() { return LoadInterstitial(false, 1); }

Promise<bool> AdsCenter::LoadInterstitial(bool exponentialBackOff, int nbRepeat) {
  return Load(false, exponentialBackOff, nbRepeat);
}

Promise<bool> AdsCenter::LoadRewarded(bool exponentialBackOff, int nbRepeat) {
  return Load(true, exponentialBackOff, nbRepeat);
}

Promise<bool> AdsCenter::Load(bool rewarded, bool exponentialBackOff, int nbRepeat) {
  if (State().simulation) return Promise<bool>::Resolved(true);
  // Thrown at the call itself, not delivered through the promise, so callers outside a promise
  // chain must expect an exception.
  if (!m_provider) throw ProviderNotSetupException();
  std::weak_ptr<AdsCenter*> self = m_self;
  auto& backOff = rewarded ? m_rewardedLoadBackOff : m_interLoadBackOff;
  // Built on the first load of this kind. Its callback comes back into Load with the back-off flag
  // set and the repetition number, which marks the call as a retry.
  if (!backOff) {
    backOff = std::make_unique<Tools::Class::ExponentialBackOff>(
        [self, rewarded](int repetition) {
          AdsCenter* center = Alive(self);
          if (!center) return;
          LogFailure(center->Load(rewarded, true, repetition), "Load retry failed");
        },
        kBackOffFirstWait, kBackOffMultiplier, kBackOffMaxRepetitions);
  } else if (!exponentialBackOff) {
    // A fresh request starts the retry sequence over. A retry must skip this, or each attempt
    // would put the sequence back to its beginning.
    backOff->Reset();
  }
  return PromiseExtensions::ThenInMainThread(
      WaitUntilIntialized(), [self, rewarded, exponentialBackOff, nbRepeat]() -> Promise<bool> {
        AdsCenter* center = Alive(self);
        if (!center || !center->m_provider)
          return Promise<bool>::Rejected(PromiseError("No Provider Defined."));
        IAdsProvider& provider = *center->m_provider;
        Promise<bool> load = rewarded ? provider.LoadRewarded(exponentialBackOff, nbRepeat)
                                      : provider.LoadInterstitial(exponentialBackOff, nbRepeat);
        return load.Then([self, rewarded](bool loaded) {
          AdsCenter* alive = Alive(self);
          if (!alive) return loaded;
          // Looked up again instead of capturing the outer reference, which points into a center
          // that may have been destroyed while the load ran.
          auto& backOff = rewarded ? alive->m_rewardedLoadBackOff : alive->m_interLoadBackOff;
          if (!backOff) return loaded;
          if (loaded) {
            backOff->Succeded();
          } else {
            backOff->Failed();
          }
          return loaded;
        });
      });
}

// Starts a load without waiting for it, for displays that must answer at once; a later display may
// then find an ad ready.
void AdsCenter::LoadLater(bool rewarded) { LogFailure(Load(rewarded, false, 1), "Load failed"); }

Promise<bool> AdsCenter::SimulatedDisplay() {
  Promise<bool> result;
  std::weak_ptr<AdsCenter*> self = m_self;
  auto wait = Sequence::Create();
  wait->AddRealTimeDelay(static_cast<float>(TimeOutSecond())).AddAction([self, result]() mutable {
    if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
    // Resolves even when the center is gone, so a caller is not left waiting after Shutdown.
    if (result.IsPending()) result.Resolve(true);
  });
  wait->Run();
  return result;
}

Promise<bool> AdsCenter::DisplayInterstitial(AD_LOCATION location) {
  return DisplayInterstitial(LocationName(location));
}

Promise<bool> AdsCenter::DisplayInterstitial(const std::string& location) {
  return DisplayWhenReady(AD_TYPE::Interstitial, location, &AdsCenter::ShowInterstitialNow);
}

Promise<bool> AdsCenter::ShowInterstitialNow(const std::string& location) {
  // Needs a provider, which DisplayWhenReady ensures by waiting for start-up first. A ready ad is
  // shown at once, after the overlay is removed.
  if (m_provider->IsInterstitialReady()) {
    DestroyLoadingScreen();
    AdsEvents::PrintAds(AD_TYPE::Interstitial, location);
    return m_provider->DisplayInterstitial();
  }
  // With no overlay to cover a wait, the display fails immediately and a load is started for next
  // time.
  if (!State().loadingScreen) {
    LoadLater(false);
    return Promise<bool>::Rejected(Timeout());
  }
  // Settled by whichever comes first, the timer or the load, so each side checks IsPending. With a
  // 10 second limit, a load done at 4 s stops the timer and shows the ad; one done at 12 s finds
  // the promise already rejected and shows nothing, so no ad bursts into the game after the caller
  // was told it failed.
  Promise<bool> result;
  std::weak_ptr<AdsCenter*> self = m_self;
  auto timer = Sequence::Create();
  timer->AddRealTimeDelay(static_cast<float>(TimeOutSecond())).AddAction([self, result]() mutable {
    if (result.IsPending()) {
      AdsEvents::InterstitialFailed(kNoFill);
      result.Reject(Timeout());
    }
    if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
  });
  // Started before the load, so a load that settles immediately has a running timer to stop.
  timer->Run();
  Load(false, false, 1)
      .Done(
          [self, result, timer, location](bool loaded) mutable {
            timer->StopNow();
            AdsCenter* center = Alive(self);
            if (center) center->DestroyLoadingScreen();
            if (!result.IsPending()) return;
            // A failed load and a lost center give the same error as a time-out, so callers have
            // one type to handle for no ad.
            if (!loaded || !center) return result.Reject(Timeout());
            AdsEvents::PrintAds(AD_TYPE::Interstitial, location);
            center->m_provider->DisplayInterstitial().Done(
                [result](bool shown) mutable { result.Resolve(shown); },
                [result](const PromiseError& error) mutable { result.Reject(error); });
          },
          [self, result, timer](const PromiseError&) mutable {
            timer->StopNow();
            if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
            if (result.IsPending()) result.Reject(Timeout());
          });
  return result;
}

Promise<bool> AdsCenter::DisplayRewarded(AD_LOCATION location) {
  return DisplayRewarded(LocationName(location));
}

Promise<bool> AdsCenter::DisplayRewarded(const std::string& location) {
  return DisplayWhenReady(AD_TYPE::Rewarded, location, &AdsCenter::ShowRewardedNow);
}

// Both full-screen kinds: wait for the start-up, show on the main thread, count
// a shown ad, and never leave the loading overlay up after a failure.
Promise<bool> AdsCenter::DisplayWhenReady(AD_TYPE type, const std::string& location, ShowNow showNow) {
  // Raised before the wait, so the overlay covers the provider's start-up as well as the load.
  ShowLoadingScreen();
  // Leaves ahead of the chain below, so a simulated ad is not counted and does not touch the
  // pacing.
  if (State().simulation) return SimulatedDisplay();
  std::weak_ptr<AdsCenter*> self = m_self;
  Promise<bool> display = PromiseExtensions::ThenInMainThread(
      WaitUntilIntialized(), [self, location, showNow]() -> Promise<bool> {
        AdsCenter* center = Alive(self);
        if (!center) return Promise<bool>::Rejected(PromiseError("No Provider Defined."));
        return (center->*showNow)(location);
      });
  return display
      .Then([self, type, location](bool shown) {
        AdsCenter* center = Alive(self);
        // For a rewarded ad the flag means the reward was earned, so one without a reward does not
        // reach the count.
        if (shown && center) center->MarkVideoAdsShown(type, location, false);
        return shown;
      })
      .Catch([self](const PromiseError& error) -> Promise<bool> {
        // The same error is passed on after the clean-up, so the caller can still tell a time-out
        // by its type.
        if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
        return Promise<bool>::Rejected(error);
      });
}

Promise<bool> AdsCenter::ShowRewardedNow(const std::string& location) {
  // The provider answers with a token; an empty one means no reward.
  auto earned = [](const std::string& token) { return !token.empty(); };
  if (m_provider->IsRewardedReady()) {
    DestroyLoadingScreen();
    AdsEvents::PrintAds(AD_TYPE::Rewarded, location);
    return m_provider->DisplayRewarded().Then(earned);
  }
  // Unlike the interstitial path, having no ad here resolves to false, which a caller reads as no
  // reward. Only the time-out, or an error from the provider's display, rejects.
  if (!State().loadingScreen) {
    LoadLater(true);
    return Promise<bool>::Resolved(false);
  }
  Promise<bool> result;
  std::weak_ptr<AdsCenter*> self = m_self;
  auto timer = Sequence::Create();
  timer->AddRealTimeDelay(static_cast<float>(TimeOutSecond())).AddAction([self, result]() mutable {
    if (!result.IsPending()) return;
    AdsEvents::RewardedFailed(kNoFill);
    result.Reject(Timeout());
    if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
  });
  timer->Run();
  Load(true, false, 1)
      .Done(
          [self, result, timer, location, earned](bool loaded) mutable {
            timer->StopNow();
            AdsCenter* center = Alive(self);
            if (center) center->DestroyLoadingScreen();
            // The timer has already answered the caller, so an ad that arrives late is not shown.
            if (!result.IsPending()) return;
            if (!loaded || !center) return result.Resolve(false);
            AdsEvents::PrintAds(AD_TYPE::Rewarded, location);
            center->m_provider->DisplayRewarded().Done(
                [result, earned](const std::string& token) mutable { result.Resolve(earned(token)); },
                [result](const PromiseError& error) mutable { result.Reject(error); });
          },
          [self, result, timer](const PromiseError&) mutable {
            timer->StopNow();
            if (AdsCenter* center = Alive(self)) center->DestroyLoadingScreen();
            if (result.IsPending()) result.Resolve(false);
          });
  return result;
}

void AdsCenter::MarkVideoAdsShown(AD_TYPE type, AD_LOCATION location) {
  MarkVideoAdsShown(type, LocationName(location), false);
}

void AdsCenter::MarkVideoAdsShown(AD_TYPE type, const std::string& location, bool isCrossPromo) {
  // A cross-promotion skips this event but still takes part in the counting and pacing below.
  if (!isCrossPromo) AdsEvents::AdsShown(type, location);
  if (type == AD_TYPE::Interstitial || type == AD_TYPE::CrossPromoInterstitial)
    State().nbInterstitialShown += 1;
  // Runs for rewarded ads too, so an interstitial does not follow closely on one: with a 30 second
  // minimum, none is due for the next 30 seconds.
  SetNbGamesCount(0);
  m_lastTimeInterstitial = RealTimeNow();
}

// Resolves once the provider has been asked for the banner, not when the banner appears.
Promise<void> AdsCenter::DisplayBanner() {
  std::weak_ptr<AdsCenter*> self = m_self;
  return PromiseExtensions::ThenInMainThread(WaitUntilIntialized(), [self]() -> Promise<void> {
    AdsCenter* center = Alive(self);
    if (!center || !center->m_provider) return Promise<void>::Rejected(PromiseError("No Provider Defined."));
    center->m_provider->DisplayBanner();
    return Promise<void>::Resolved();
  });
}

void AdsCenter::HideBanner() {
  if (!m_provider) return;
  std::weak_ptr<AdsCenter*> self = m_self;
  // A banner still loading is hidden as soon as it shows.
  auto hide = Sequence::Create();
  // A missing center also ends the wait, so the sequence does not run on after Shutdown; the
  // action then finds no center and does nothing.
  hide->WaitUntil([self] {
        AdsCenter* center = Alive(self);
        return !center || center->m_provider->IsShowingBanner();
      })
      .AddDelay(kHideBannerDelaySeconds)
      .AddAction([self] {
        if (AdsCenter* center = Alive(self)) center->m_provider->HideBanner();
      });
  hide->Run();
}

Promise<bool> AdsCenter::ShowGDPRPopUp(bool force, const std::string& location) {
  // One request at a time: a call made while another is pending shares its promise, and its own
  // force and location are ignored. A forced call during the start-up request thus gets the
  // start-up answer and keeps "start" as the location.
  if (m_gdprPromise && m_gdprPromise->IsPending()) return *m_gdprPromise;
  m_lastGDPRLocation = location;
  std::weak_ptr<AdsCenter*> self = m_self;
  m_gdprPromise =
      PromiseExtensions::ThenInMainThread(WaitUntilIntialized(), [self, force, location]() -> Promise<bool> {
        AdsCenter* center = Alive(self);
        if (!center || !center->m_provider)
          return Promise<bool>::Rejected(PromiseError("No Provider Defined."));
        return center->ShowGDPRNow(force, location);
      });
  return *m_gdprPromise;
}

Promise<bool> AdsCenter::ShowGDPRNow(bool force, const std::string& location) {
  // Without force the provider decides whether asking is needed, and a refusal arrives as a
  // rejection that callers must expect. The custom flag is set before the popup opens, because the
  // consent event sent later reports it.
  if (!m_provider->CanShowPopUp() && !force) return Promise<bool>::Rejected(PromiseError("No PopUp needed."));
  if (!State().gdprPopup) {
    m_lastGDPRIsCustom = false;
    GDPREvents::GDPRPopupShow(false, location);
    return m_provider->ShowGDPRPopUp(force);
  }
  m_lastGDPRIsCustom = true;
  GDPREvents::GDPRPopupShow(true, location);
  return ShowCustomPopup();
}

Promise<bool> AdsCenter::ShowCustomPopup() {
  std::unique_ptr<platform::IConsentView> view = State().gdprPopup->Create();
  if (!view)
    return Promise<bool>::Rejected(PromiseError("AdsCenter - The consent popup could not be created"));
  std::weak_ptr<AdsCenter*> self = m_self;
  // The choice travels by two routes: the callback stores it through SetGDPRConsent, and the
  // returned promise informs the caller. The popup stays owned here after the answer, until the
  // next one replaces it or the center goes.
  m_activePopup = std::make_unique<GDPRPopup>(
      std::move(view), State().browser,
      [self](CONSENT_TYPE type) {
        if (AdsCenter* center = Alive(self)) center->SetGDPRConsent(type);
      },
      State().defaultPrivacyUrl);
  return m_activePopup->GetCallBack();
}

void AdsCenter::SetGDPRConsent(CONSENT_TYPE type) {
  std::weak_ptr<AdsCenter*> self = m_self;
  LogFailure(PromiseExtensions::ThenInMainThread(WaitUntilIntialized(),
                                                 [self, type]() {
                                                   AdsCenter* center = Alive(self);
                                                   if (!center || !center->m_provider) return;
                                                   // An unchanged choice stops here, so the status
                                                   // event marks real changes and not repeated answers.
                                                   if (center->m_provider->GetGDPRConsent() == type) return;
                                                   center->m_provider->SetGDPRConsent(type);
                                                   GDPREvents::GDPRStatusChanged(type,
                                                                                 center->m_lastGDPRIsCustom,
                                                                                 center->m_lastGDPRLocation);
                                                 }),
             "Consent not stored");
}

IAdsProvider::CONSENT_TYPE AdsCenter::GetGDPRConsent() const {
  // Without a provider there is nowhere to read a choice from, so the answer is UNKNOWN and not a
  // refusal.
  return m_provider ? m_provider->GetGDPRConsent() : CONSENT_TYPE::UNKNOWN;
}

platform::IHostObject* AdsCenter::ShowLoadingScreen() {
  if (m_activeLoadingScreen) return nullptr;
  if (!State().loadingScreen) return nullptr;
  m_activeLoadingScreen = State().loadingScreen->Create();
  // Ownership stays with the center: the pointer is valid only until DestroyLoadingScreen.
  return m_activeLoadingScreen.get();
}

// Does nothing when no overlay is up, so the display paths can call it more than once without
// checking.
void AdsCenter::DestroyLoadingScreen() { m_activeLoadingScreen.reset(); }

}  // namespace Orlumi::Services::ExternalServices::Ads
