/*
 * Writes ad callbacks down as text lines in one shared list. Interstitial, rewarded and banner
 * events go into it together, so a test can check their order across ad kinds as well as within
 * one.
 */
#include "fakes/RecordingAdListener.h"

#include <utility>

namespace fakes {

// Hands over the lines and leaves the list empty, so a second Take() returns just what arrived
// after the first.
std::vector<std::string> RecordingAdListener::Take() { return std::exchange(events, {}); }

void RecordingAdListener::OnInterstitialReady() { events.push_back("interstitial ready"); }
// The error's description ends up in the line; with "no fill" it reads "interstitial load failed:
// no fill".
void RecordingAdListener::OnInterstitialLoadFailed(const platform::AdError& error) {
  events.push_back("interstitial load failed: " + error.description);
}
// Shown and opened are separate callbacks with separate lines, so a test has to expect the exact
// one.
void RecordingAdListener::OnInterstitialShown() { events.push_back("interstitial shown"); }
void RecordingAdListener::OnInterstitialShowFailed(const platform::AdError& error) {
  events.push_back("interstitial show failed: " + error.description);
}
void RecordingAdListener::OnInterstitialClicked() { events.push_back("interstitial clicked"); }
void RecordingAdListener::OnInterstitialOpened() { events.push_back("interstitial opened"); }
void RecordingAdListener::OnInterstitialClosed() { events.push_back("interstitial closed"); }

// The new state is part of the line, so a change to true and one to false can be told apart.
void RecordingAdListener::OnRewardedAvailabilityChanged(bool available) {
  events.push_back(std::string("rewarded available ") + (available ? "true" : "false"));
}
// The first word is the ad kind and the second the event, so placement "shop" gives "rewarded
// rewarded: shop".
void RecordingAdListener::OnRewardedRewarded(const std::string& placement) {
  events.push_back("rewarded rewarded: " + placement);
}
void RecordingAdListener::OnRewardedClosed() { events.push_back("rewarded closed"); }
void RecordingAdListener::OnRewardedShowFailed(const platform::AdError& error) {
  events.push_back("rewarded show failed: " + error.description);
}
void RecordingAdListener::OnRewardedOpened() { events.push_back("rewarded opened"); }
void RecordingAdListener::OnRewardedStarted() { events.push_back("rewarded started"); }
void RecordingAdListener::OnRewardedEnded() { events.push_back("rewarded ended"); }

// Loading, the screen callbacks and leaving the application each have their own wording; a changed
// string here breaks tests that compare it.
void RecordingAdListener::OnBannerLoaded() { events.push_back("banner loaded"); }
void RecordingAdListener::OnBannerLoadFailed(const platform::AdError& error) {
  events.push_back("banner load failed: " + error.description);
}
void RecordingAdListener::OnBannerClicked() { events.push_back("banner clicked"); }
void RecordingAdListener::OnBannerScreenPresented() { events.push_back("banner screen presented"); }
void RecordingAdListener::OnBannerScreenDismissed() { events.push_back("banner screen dismissed"); }
void RecordingAdListener::OnBannerLeftApplication() { events.push_back("banner left application"); }

}  // namespace fakes
