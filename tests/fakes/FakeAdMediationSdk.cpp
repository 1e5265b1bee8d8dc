/*
 * Turns SDK calls into text lines in `calls`, in the order they arrive, so a test can compare or
 * count them.
 */
#include "fakes/FakeAdMediationSdk.h"

#include <algorithm>

namespace fakes {

// Matches whole lines: "init" does not count "init KEY rewarded".
int FakeAdMediationSdk::CountOf(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void FakeAdMediationSdk::SetConsent(bool consent) {
  consents.push_back(consent);
  calls.push_back(std::string("consent ") + (consent ? "true" : "false"));
}

void FakeAdMediationSdk::Init(const std::string& key, const std::vector<AdUnit>& adUnits) {
  appKey = key;
  std::string units;
  // Units keep the caller's order: key "k" with RewardedVideo and Banner gives "init k rewarded
  // banner".
  for (AdUnit unit : adUnits) {
    units += unit == AdUnit::RewardedVideo  ? " rewarded"
             : unit == AdUnit::Interstitial ? " interstitial"
                                            : " banner";
  }
  calls.push_back("init " + key + units);
}

void FakeAdMediationSdk::ShouldTrackNetworkState(bool track) {
  calls.push_back(std::string("track network ") + (track ? "true" : "false"));
}

// The size is left out of the line, so a test cannot check it here.
void FakeAdMediationSdk::LoadBanner(BannerSize, BannerPosition position) {
  calls.push_back(position == BannerPosition::Bottom ? "load banner bottom" : "load banner top");
}

}  // namespace fakes
