/*
 * Stands in for the ad SDK by logging commands and answering readiness queries from public flags.
 * Commands never change those flags or call the listener: the test sets the flags itself and
 * reports events through Listener().
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/IAdMediationListener.h"
#include "platform/IAdMediationSdk.h"

namespace fakes {

// An ad SDK whose answers the test sets and whose reports the test sends
// (through Listener()). Every operation called is written down in `calls`.
class FakeAdMediationSdk : public platform::IAdMediationSdk {
 public:
  std::vector<std::string> calls;
  // Holds the same consent values as the "consent ..." lines, in call order.
  std::vector<bool> consents;
  std::string appKey;
  bool interstitialReady = false;
  bool rewardedAvailable = false;

  // Null until SetListener() has been called with a listener. The pointer is not owned, so the
  // listener has to outlive its use here.
  platform::IAdMediationListener* Listener() const { return m_listener; }
  int CountOf(const std::string& call) const;

  void SetListener(platform::IAdMediationListener* listener) override { m_listener = listener; }
  void SetConsent(bool consent) override;
  void SetSegment(const std::string& segmentName) override { calls.push_back("segment " + segmentName); }
  void Init(const std::string& key, const std::vector<AdUnit>& adUnits) override;
  void ShouldTrackNetworkState(bool track) override;
  void ValidateIntegration() override { calls.push_back("validate integration"); }
  // Queries leave no line in `calls`, and neither does SetListener().
  bool IsInterstitialReady() const override { return interstitialReady; }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  // Loading does not make the ad ready; the test sets interstitialReady when it wants that.
  void LoadInterstitial() override { calls.push_back("load interstitial"); }
  void ShowInterstitial() override { calls.push_back("show interstitial"); }
  void ShowRewardedVideo() override { calls.push_back("show rewarded"); }
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void HideBanner() override { calls.push_back("hide banner"); }

 private:
  platform::IAdMediationListener* m_listener = nullptr;
};

}  // namespace fakes
