/*
 * Supplies an ads provider whose behaviour is steered by a Script the test owns. Readiness and the
 * rewarded promise are read from it at each call, while init, segment and rewarded display calls
 * are appended to its list. The remaining requests resolve at once, do nothing or return fixed
 * answers.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ads/IAdsProvider.h"

namespace apptest {

// An ad network that is always started and always has a video ready; the test
// decides how each video ends through `nextVideo`. Every call is written down.
class ScriptedAdsProvider : public Orlumi::Services::ExternalServices::Ads::IAdsProvider {
 public:
  using Promise = Orlumi::Tools::Promise<std::string>;

  // Kept outside the provider because the ads center gets its provider from a factory. The script
  // must outlive the provider, which holds only a reference.
  struct Script {
    std::vector<std::string> calls;
    bool rewardedReady = true;
    Promise nextVideo;  // pending until the test settles it
  };

  explicit ScriptedAdsProvider(Script& script) : m_script(script) {}

  void Init(const std::string& appleId, const std::string& androidId) override {
    m_script.calls.push_back("init " + appleId + " " + androidId);
  }
  void SetSegment(const std::string& segmentName) override {
    m_script.calls.push_back("segment " + segmentName);
  }
  bool IsShowingBanner() const override { return false; }
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedReady() const override { return m_script.rewardedReady; }
  Orlumi::Tools::Promise<bool> DisplayInterstitial() override {
    return Orlumi::Tools::Promise<bool>::Resolved(false);
  }
  Promise DisplayRewarded() override {
    m_script.calls.push_back("display rewarded");
    // The tests settle the script's own promise after this call, and the caller holding the
    // returned one still hears the outcome.
    return m_script.nextVideo;
  }
  void DisplayBanner() override {}
  void RefreshAds() override {}
  void HideBanner() override {}
  bool IsSDKInitialized() const override { return true; }
  void SetGDPRConsent(CONSENT_TYPE type) override { m_consent = type; }
  CONSENT_TYPE GetGDPRConsent() const override { return m_consent; }
  Orlumi::Tools::Promise<bool> ShowGDPRPopUp(bool) override {
    return Orlumi::Tools::Promise<bool>::Resolved(true);
  }
  bool CanShowPopUp() const override { return false; }
  Orlumi::Tools::Promise<bool> LoadInterstitial(bool, int) override {
    return Orlumi::Tools::Promise<bool>::Resolved(true);
  }
  Orlumi::Tools::Promise<bool> LoadRewarded(bool, int) override {
    return Orlumi::Tools::Promise<bool>::Resolved(true);
  }

 private:
  Script& m_script;
  CONSENT_TYPE m_consent = CONSENT_TYPE::ACCEPTED;
};

}  // namespace apptest
