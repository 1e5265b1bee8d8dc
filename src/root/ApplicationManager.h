#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/GameDatas.h"
#include "data/SaveScheduler.h"
#include "data/Wallet.h"
#include "engine/core/Component.h"
#include "engine/i18n/NumberCulture.h"
#include "root/ApplicationLifecycle.h"
#include "root/ApplicationServices.h"
#include "util/Event.h"

namespace Vantor {

class ASceneManager;
class Haptics;

// The application root: created in the first scene, kept across scene
// changes. Owns the player data for the run, loads it, applies the device
// settings, keeps the day and quit bookkeeping, and saves one second after a
// change or at once when the game leaves the foreground.
class ApplicationManager : public engine::Component {
 public:
  using CurrencyEvent = Utils::Event<std::uint64_t, std::uint64_t>;

  // The A/B test whose group becomes the ad mediation's user segment.
  static constexpr const char* kNoFirstLevelAdTest = "NoFirstLevelAd";

  // "abNoFirstLevelAd" + the group, every space removed (none adds nothing).
  static std::string AdsSegmentName(const std::optional<std::string>& group);

  inline static Utils::Event<bool> onRewardedVideoAvailabilityChange;
  inline static Utils::Event<> onDayChange;
  inline static Utils::Event<> onUTCTimeUpdated;
  inline static CurrencyEvent onCoinsChange;
  inline static CurrencyEvent onHardChange;

  explicit ApplicationManager(ApplicationServices services);
  ~ApplicationManager() override;

  // Static accessors; config/assets/datas require the root to exist.
  static ApplicationManager* singleton() { return s_singleton; }
  static bool isInitialized() { return s_singleton != nullptr; }
  static GameConfig& config();
  static GameAssets& assets();
  static GameDatas& datas();
  static std::uint32_t utcTime();
  static const engine::NumberCulture* currentCulture();
  // The vibration motor behind the player's vibration switch; null before the root exists.
  static const Haptics* haptics();
  // The store-rating prompt; null before the root exists or without one.
  static platform::IStoreRatingPrompt* ratingPrompt();
  static ASceneManager* currentSceneManager() { return s_currentSceneManager; }
  static void SetCurrentSceneManager(ASceneManager* manager) { s_currentSceneManager = manager; }
  static bool utcInitialized();
  static bool newDay();

  // Currencies (each raises its event and asks for a deferred save).
  static void AddCoins(std::uint64_t value, bool increaseDailyMission);
  static void RemoveCoins(std::uint64_t value);
  static void AddHardCurrency(std::uint64_t value, bool increaseDailyMission);
  static void RemoveHardCurrency(std::uint64_t value);

  // Scenes and saving.
  static void LoadScene(const std::string& name);
  static void SaveGameDatas();
  static void Quit();

  // Rewards and prices, with the permanent boost.
  static std::uint64_t GetFreeMoneyRVReward();
  static std::uint64_t GetFamousReward();
  static std::uint64_t GetVipCaseReward();
  static std::uint64_t GetSecretCaseReward();
  static std::uint64_t GetFamousHardPrice();
  static std::uint64_t GetCurrentColdCaseCost();
  // Coins the police station's next part costs: `startCost` plus a step per
  // part already bought (250 for the first six, 500 up to the 22nd, 2500 up
  // to the 26th, 5000 beyond); a negative level reads as 0.
  static std::uint64_t PoliceStationUpgradeCost(std::uint64_t startCost, std::int32_t level);
  static std::uint64_t GetCurrentPoliceStationUpgradeCost();
  // The time away at the latest start or return, handed out once (see
  // ApplicationLifecycle::TakeTimeAway).
  static std::optional<std::int64_t> TakeTimeSinceLastAppQuit();

  // Ad gating. Interstitials are never shown to the player.
  static bool canWatchInterstitial() { return false; }
  static bool canWatchRewardedVideo();
  static bool isAdsEnabled();

  bool lastRewardedVideoAvailable = false;
  // Seconds left before the deferred save; 0 when none is pending.
  float timeBeforeSave() const { return m_saveScheduler.TimeBeforeSave(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void StartAds();
  void OnDatasLoaded();
  engine::Routine LoadingRoutine();
  engine::Routine RewardedVideoPoll();
  void StartRatingPrompt();
  std::uint64_t Boosted(int value) const;

  inline static ApplicationManager* s_singleton = nullptr;
  inline static ASceneManager* s_currentSceneManager = nullptr;

  ApplicationServices m_services;
  std::unique_ptr<GameDatas> m_gameDatas;
  std::unique_ptr<Wallet> m_wallet;
  std::unique_ptr<ApplicationLifecycle> m_lifecycle;
  std::unique_ptr<Haptics> m_haptics;
  SaveScheduler m_saveScheduler;
  std::optional<engine::NumberCulture> m_culture;
  Utils::Event<>::Subscription m_loadSubscription;
  bool m_isDuplicate = false;
};

}  // namespace Vantor
