// Stored ads state read back at start-up: the interstitial game count and the
// advertising consent, both from text in the preference store that anything
// may have written (an older version, a broken write, a user with a file editor).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/IAdMediationSdk.h"
#include "platform/IClock.h"
#include "platform/IPreferenceStore.h"
#include "services/ads/AdsCenter.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/data/DataCache.h"
#include "services/data/DataSave.h"

namespace {

// Feeds one fuzzer input as stored text under two preference keys, then runs the ads code that
// reads them and traps on a value outside its range. The three classes stand in for the platform:
// a store held in a map, a clock that stands still and an ad SDK that does nothing. The entry
// point fills the store before it configures the cache, reads the consent through a provider of
// its own, then starts the ads centre to check the game count.
class MemoryStore : public platform::IPreferenceStore {
 public:
  // Ignores the map, so even a number written with SetInt comes back only as text through
  // GetString.
  int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
  float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
  }
  void SetInt(const std::string& key, int value) override { values[key] = std::to_string(value); }
  void SetFloat(const std::string& key, float value) override { values[key] = std::to_string(value); }
  void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  void DeleteAll() override { values.clear(); }
  void Save() override {}

  std::map<std::string, std::string> values;
};

class Clock : public platform::IClock {
 public:
  // A fixed time keeps a run repeatable: the same bytes give the same result.
  std::int64_t UtcNowMs() const override { return 1'700'000'000'000; }
};

class SilentSdk : public platform::IAdMediationSdk {
 public:
  void SetListener(platform::IAdMediationListener*) override {}
  void SetConsent(bool) override {}
  void SetSegment(const std::string&) override {}
  void Init(const std::string&, const std::vector<AdUnit>&) override {}
  void ShouldTrackNetworkState(bool) override {}
  void ValidateIntegration() override {}
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedVideoAvailable() const override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  void ShowRewardedVideo() override {}
  void LoadBanner(BannerSize, BannerPosition) override {}
  void HideBanner() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Ads = Orlumi::Services::ExternalServices::Ads;
  using Orlumi::Services::CustomUserData::DataSave;
  using Orlumi::Services::DevTools::Cache::DataCache;

  // Static because the factory lambda below names sdk without capturing it, and the cache is
  // handed pointers to the other two that are not withdrawn on return.
  static MemoryStore store;
  static Clock clock;
  static SilentSdk sdk;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The store outlives the call, so entries left by the previous input must go first.
  store.values.clear();
  store.values[Ads::AdsCenter::NbGamesCountKey] = text;
  store.values[DataSave::DataCacheKey(Ads::MediationAdsProvider::GDPRConsentKey)] = text;
  DataCache::Configure(&store, &clock);
  DataSave::ResetMemory();

  Ads::MediationAdsProvider provider(sdk);
  const auto consent = provider.GetGDPRConsent();
  // Consent must be 0, 1 or 2; a stored number such as 7 that came through unchanged would trap
  // here.
  if (static_cast<int>(consent) < 0 || static_cast<int>(consent) > 2) __builtin_trap();

  Ads::AdsCenter::RegisterProvider([] { return std::make_unique<Ads::MediationAdsProvider>(sdk); });
  Ads::AdsCenter::Init(1, 1, 0, false, "ios", "android").Done([] {}, [](const auto&) {});
  // No instance passes; with one, a stored "-3" must not surface as a count of -3.
  if (Ads::AdsCenter::Instance() && Ads::AdsCenter::Instance()->NbGamesCount() < 0) __builtin_trap();
  Ads::AdsCenter::Shutdown();
  return 0;
}
