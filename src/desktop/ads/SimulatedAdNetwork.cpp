/*
 * Runs the interstitial, rewarded and banner slots as small state machines, Empty to Loading to
 * Ready, whose timers move only when Update passes time in. A finished load draws from one seeded
 * random stream to decide between an ad and no fill. Showing a full-screen ad takes it out of its
 * slot, runs a countdown through the view and ends when the view reports close or back. Init has
 * to succeed before loads or shows are accepted; refusals go to the listener, not to the caller. A
 * slot changes state before the listener hears of it, so handlers see the new state.
 */
#include "desktop/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "desktop/ads/LogTestAdView.h"
#include "engine/core/Log.h"
#include "platform/IAdMediationListener.h"

namespace Vantor::Desktop {

namespace {
// Error codes in the range mediation networks commonly use, so logs read alike.
constexpr int kNotInitializedCode = 508;
constexpr int kNoFillCode = 509;
constexpr int kAlreadyShowingCode = 520;
constexpr int kNotReadyCode = 524;

const char* kRewardedPlacement = "DefaultRewardedVideo";

// Hosts add up frame times in floating point; 60 frames of 1/60 s must make a second.
constexpr double kTimeEpsilon = 1e-9;

// Subtracts dt from the caller's timer as well as testing it, so it may run only once per timer
// and update.
bool RunOut(double& timer, double dt) {
  timer -= dt;
  return timer <= kTimeEpsilon;
}

// Rounds up, so a second stays on display until it has fully passed: 4.6 gives 5, 4.0 gives 4.
// Negative input gives 0.
int WholeSecondsLeft(double seconds) { return static_cast<int>(std::ceil(std::max(0.0, seconds))); }
}  // namespace

// Out-of-range settings are clamped rather than rejected; bernoulli_distribution requires a
// probability from 0 to 1. The same seed and the same sequence of finished loads give the same
// fills.
SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkSettings settings, std::unique_ptr<ITestAdView> view)
    : m_settings(settings), m_view(std::move(view)), m_random(settings.seed) {
  m_settings.fillRate = std::clamp(m_settings.fillRate, 0.0, 1.0);
  m_settings.loadLatencySeconds = std::max(0.0, m_settings.loadLatencySeconds);
  m_settings.rewardedRetrySeconds = std::max(0.0, m_settings.rewardedRetrySeconds);
  m_settings.adSeconds = std::max(0, m_settings.adSeconds);
  if (!m_view) m_view = std::make_unique<LogTestAdView>();
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::SetListener(platform::IAdMediationListener* listener) { m_listener = listener; }

void SimulatedAdNetwork::SetConsent(bool consent) {
  m_consent = consent;
  engine::Log::Info(std::string("SimulatedAdNetwork - consent ") + (consent ? "given" : "refused"));
}

void SimulatedAdNetwork::SetSegment(const std::string& segmentName) {
  m_segment = segmentName;
  engine::Log::Info("SimulatedAdNetwork - segment " + segmentName);
}

void SimulatedAdNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
  if (m_initialized) {
    engine::Log::Warning("SimulatedAdNetwork - already initialised, second Init ignored");
    return;
  }
  // m_initialized stays false here, so a later Init with a key can still succeed.
  if (appKey.empty()) {
    engine::Log::Error("SimulatedAdNetwork - Init without an application key; no ads will load");
    return;
  }
  m_initialized = true;
  // The set drops duplicates, so the count logged below is of distinct units.
  m_units = std::set<AdUnit>(adUnits.begin(), adUnits.end());
  engine::Log::Info("SimulatedAdNetwork - initialised with " + std::to_string(m_units.size()) +
                    " ad units, fill rate " + std::to_string(m_settings.fillRate));
  // Rewarded videos have no load call; this starts the first one, and later ones follow from a
  // failed draw or a closed ad.
  if (Serves(AdUnit::RewardedVideo)) StartRewardedLoad(m_settings.loadLatencySeconds);
}

void SimulatedAdNetwork::ShouldTrackNetworkState(bool track) {
  engine::Log::Info(std::string("SimulatedAdNetwork - network state tracking ") + (track ? "on" : "off"));
}

void SimulatedAdNetwork::ValidateIntegration() {
  engine::Log::Info(std::string("SimulatedAdNetwork - integration ") +
                    (m_initialized ? "valid" : "not initialised"));
}

bool SimulatedAdNetwork::IsInterstitialReady() const { return m_interstitial == SlotState::Ready; }

bool SimulatedAdNetwork::IsRewardedVideoAvailable() const { return m_rewarded == SlotState::Ready; }

bool SimulatedAdNetwork::Serves(AdUnit unit) const { return m_initialized && m_units.contains(unit); }

// Makes the same test as Serves but says why it failed. Both causes share one code and differ only
// in the message.
std::optional<platform::AdError> SimulatedAdNetwork::CannotServe(AdUnit unit) const {
  if (!m_initialized) return platform::AdError{kNotInitializedCode, "SDK not initialised"};
  if (!m_units.contains(unit)) return platform::AdError{kNotInitializedCode, "Ad unit not initialised"};
  return std::nullopt;
}

bool SimulatedAdNetwork::DrawFill() { return std::bernoulli_distribution(m_settings.fillRate)(m_random); }

void SimulatedAdNetwork::LoadInterstitial() {
  if (auto error = CannotServe(AdUnit::Interstitial)) {
    if (m_listener) m_listener->OnInterstitialLoadFailed(*error);
    return;
  }
  if (m_interstitial != SlotState::Empty) return;  // a load already answers, or one is ready
  // The result comes from a later Update, even with zero latency, while the refusal above is
  // reported inside this call. Repeated calls during a load do not restart its timer.
  m_interstitial = SlotState::Loading;
  m_interstitialTimer = m_settings.loadLatencySeconds;
}

void SimulatedAdNetwork::LoadBanner(BannerSize, BannerPosition) {
  if (auto error = CannotServe(AdUnit::Banner)) {
    if (m_listener) m_listener->OnBannerLoadFailed(*error);
    return;
  }
  if (m_banner != SlotState::Empty) return;
  m_banner = SlotState::Loading;
  m_bannerTimer = m_settings.loadLatencySeconds;
}

// Hiding during a load also cancels it: UpdateLoads skips an Empty slot, so neither success nor
// failure is reported.
void SimulatedAdNetwork::HideBanner() {
  if (m_banner == SlotState::Ready) engine::Log::Info("SimulatedAdNetwork - banner hidden");
  m_banner = SlotState::Empty;
}

void SimulatedAdNetwork::StartRewardedLoad(double delay) {
  m_rewarded = SlotState::Loading;
  m_rewardedTimer = delay;
}

void SimulatedAdNetwork::Update(double realDeltaSeconds) {
  // A zero or negative step is dropped, so the timers cannot run backwards.
  if (realDeltaSeconds <= 0.0) return;
  // Loads go first so that a rewarded load started when an ad closes during UpdateShowing does not
  // lose this step's time; its full latency begins with the next Update.
  UpdateLoads(realDeltaSeconds);
  UpdateShowing(realDeltaSeconds);
}

// Loads that finish in the same step draw from the shared random stream in this order, so
// reordering these lines changes which slot gets which draw for a given seed.
void SimulatedAdNetwork::UpdateLoads(double dt) {
  if (m_interstitial == SlotState::Loading && RunOut(m_interstitialTimer, dt)) FinishInterstitialLoad();
  if (m_rewarded == SlotState::Loading && RunOut(m_rewardedTimer, dt)) FinishRewardedLoad();
  if (m_banner == SlotState::Loading && RunOut(m_bannerTimer, dt)) FinishBannerLoad();
}

void SimulatedAdNetwork::FinishInterstitialLoad() {
  if (!DrawFill()) {
    // Emptied before the failure is reported, so a listener may call LoadInterstitial again from
    // inside the callback.
    m_interstitial = SlotState::Empty;
    if (m_listener) m_listener->OnInterstitialLoadFailed({kNoFillCode, "No fill"});
    return;
  }
  m_interstitial = SlotState::Ready;
  if (m_listener) m_listener->OnInterstitialReady();
}

void SimulatedAdNetwork::FinishRewardedLoad() {
  if (!DrawFill()) {
    // Availability was already false: nothing to report, try again later.
    StartRewardedLoad(m_settings.rewardedRetrySeconds);
    return;
  }
  m_rewarded = SlotState::Ready;
  if (m_listener) m_listener->OnRewardedAvailabilityChanged(true);
}

void SimulatedAdNetwork::FinishBannerLoad() {
  if (!DrawFill()) {
    m_banner = SlotState::Empty;
    if (m_listener) m_listener->OnBannerLoadFailed({kNoFillCode, "No fill"});
    return;
  }
  m_banner = SlotState::Ready;
  engine::Log::Info("SimulatedAdNetwork - test banner shown at the bottom of the screen");
  if (m_listener) m_listener->OnBannerLoaded();
}

// The first failing check decides the error: an unserved unit, then an ad already on screen, then
// an empty or loading slot. A refusal leaves a ready ad in its slot for a later try.
void SimulatedAdNetwork::ShowInterstitial() {
  std::optional<platform::AdError> error = CannotServe(AdUnit::Interstitial);
  if (!error && m_showing) error = platform::AdError{kAlreadyShowingCode, "An ad is already showing"};
  if (!error && m_interstitial != SlotState::Ready)
    error = platform::AdError{kNotReadyCode, "No ads to show"};
  if (error) {
    if (m_listener) m_listener->OnInterstitialShowFailed(*error);
    return;
  }
  // The ad is used up before the listener runs, so a LoadInterstitial made from these callbacks is
  // accepted and loads the next one while this one plays.
  m_interstitial = SlotState::Empty;
  if (m_listener) {
    m_listener->OnInterstitialOpened();
    m_listener->OnInterstitialShown();
  }
  StartShowing(ITestAdView::Kind::Interstitial);
}

void SimulatedAdNetwork::ShowRewardedVideo() {
  std::optional<platform::AdError> error = CannotServe(AdUnit::RewardedVideo);
  if (!error && m_showing) error = platform::AdError{kAlreadyShowingCode, "An ad is already showing"};
  if (!error && m_rewarded != SlotState::Ready) error = platform::AdError{kNotReadyCode, "No ads to show"};
  if (error) {
    if (m_listener) m_listener->OnRewardedShowFailed(*error);
    return;
  }
  m_rewarded = SlotState::Empty;
  if (m_listener) {
    // Availability turns false before the opening is reported, matching what
    // IsRewardedVideoAvailable already returns.
    m_listener->OnRewardedAvailabilityChanged(false);
    m_listener->OnRewardedOpened();
    m_listener->OnRewardedStarted();
  }
  StartShowing(ITestAdView::Kind::RewardedVideo);
}

void SimulatedAdNetwork::StartShowing(ITestAdView::Kind kind) {
  const double seconds = m_settings.adSeconds;
  // Set before the view is called, because OnClosePressed and OnBackPressed ignore presses while
  // m_showing is empty.
  m_showing = Showing{kind, seconds, WholeSecondsLeft(seconds)};
  m_view->Show(kind, m_settings.adSeconds,
               ITestAdView::Actions{[this] { OnClosePressed(); }, [this] { OnBackPressed(); }});
  // An ad without countdown can be closed at once.
  if (seconds <= 0.0) UpdateShowing(0.0);
}

// Tells the view only when the whole number changes. From 5.0, a step of 0.4 leaves 4.6, still
// shown as 5, so no call; another 0.7 leaves 3.9 and sends 4. A long step skips the numbers
// between, and zero is not sent: the close button takes its place.
void SimulatedAdNetwork::UpdateShowing(double dt) {
  if (!m_showing || m_showing->countdownOver) return;
  const bool over = RunOut(m_showing->secondsLeft, dt);
  const int left = over ? 0 : WholeSecondsLeft(m_showing->secondsLeft);
  if (left != m_showing->shownCountdown) {
    m_showing->shownCountdown = left;
    if (left > 0) m_view->UpdateCountdown(left);
  }
  if (!over) return;
  // Set before the calls below so that a close press made from inside ShowCloseButton counts. It
  // also stops later updates from reporting the end twice.
  m_showing->countdownOver = true;
  if (m_showing->kind == ITestAdView::Kind::RewardedVideo && m_listener) m_listener->OnRewardedEnded();
  // Last: a view may press close from inside this call.
  m_view->ShowCloseButton();
}

void SimulatedAdNetwork::OnClosePressed() {
  // The close button only exists once the countdown is over.
  if (!m_showing || !m_showing->countdownOver) return;
  EndShowing(true);
}

// Back works during the countdown too. Leaving a rewarded video with 2 of 5 seconds left closes it
// without a reward; after the countdown it acts like the close button.
void SimulatedAdNetwork::OnBackPressed() {
  if (!m_showing) return;
  EndShowing(m_showing->countdownOver);
}

// Requires a showing ad, as m_showing is read unchecked; both callers test it first.
void SimulatedAdNetwork::EndShowing(bool watchedToTheEnd) {
  const ITestAdView::Kind kind = m_showing->kind;
  // Cleared before the view and listener are called, so a close handler can show another ad
  // without getting the already-showing error. The kind is copied first because reset destroys it.
  m_showing.reset();
  m_view->Hide();
  if (kind == ITestAdView::Kind::Interstitial) {
    if (m_listener) m_listener->OnInterstitialClosed();
    return;
  }
  // The reward is reported before the close, so a listener knows the outcome by the time the ad is
  // gone.
  if (watchedToTheEnd && m_listener) m_listener->OnRewardedRewarded(kRewardedPlacement);
  if (m_listener) m_listener->OnRewardedClosed();
  StartRewardedLoad(m_settings.loadLatencySeconds);
}

}  // namespace Vantor::Desktop
