/*
 * Runs the application root, a single object that outlives scene changes, owns the player's saved
 * data, wallet and day tracking, and offers them to the rest of the game through static functions.
 * Awake claims the singleton and builds those parts; Start may begin the ads and then loads the
 * data, and the load event leads to the launch steps. Ordinary changes ask the save scheduler for
 * a write, which Update drives, while pause, quit and destruction save through the lifecycle
 * directly. Static calls that go through Root throw when no root exists; several others answer
 * null, false or empty instead.
 */
#include "root/ApplicationManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "root/Haptics.h"
#include "services/ads/AdsCenter.h"
#include "services/data/ABTesting.h"

namespace Vantor {

namespace {

using Orlumi::Services::ExternalServices::Ads::AdsCenter;
using Orlumi::ZIZ::ABTesting::ABTesting;

ApplicationManager& Root() {
  ApplicationManager* root = ApplicationManager::singleton();
  if (root == nullptr) throw std::logic_error("ApplicationManager - no application root yet");
  return *root;
}

}  // namespace

// The scheduler's callback tests m_lifecycle because the scheduler exists from construction, while
// the lifecycle is only built in Awake.
ApplicationManager::ApplicationManager(ApplicationServices services)
    : m_services(std::move(services)), m_saveScheduler([this] {
        if (m_lifecycle) m_lifecycle->Save(m_services.clock->UtcNowSeconds());
      }) {
  // Awake dereferences these three without a test. Reachability and the rating prompt may be null
  // and are checked where they are used.
  if (m_services.content == nullptr || m_services.preferences == nullptr || m_services.clock == nullptr) {
    throw std::invalid_argument("ApplicationManager - content, preferences and clock are required");
  }
}

ApplicationManager::~ApplicationManager() {
  // The comparison keeps a dying duplicate from clearing the pointer to the real root.
  if (s_singleton == this) s_singleton = nullptr;
}

void ApplicationManager::Awake() {
  if (s_singleton != nullptr && s_singleton != this) {
    // Destruction waits for the end of the frame, so the duplicate's other hooks can still run. It
    // never builds its data or lifecycle, and this flag makes those hooks return before they reach
    // the null pointers.
    m_isDuplicate = true;
    engine::Object::Destroy(GetGameObject());
    return;
  }
  s_singleton = this;
  engine::Object::DontDestroyOnLoad(GetGameObject());

  m_culture = engine::NumberCulture::ForLanguage(m_services.systemLanguage);
  GameAssets& content = m_services.content->assets;
  content.audioMixer = m_services.audioMixer;
  // Built before the wallet, the lifecycle and the haptics, which are all handed a reference to
  // it.
  m_gameDatas =
      std::make_unique<GameDatas>(content, *m_services.preferences, m_services.dataFolder, *m_services.clock);
  m_wallet = std::make_unique<Wallet>(*m_gameDatas, onCoinsChange, onHardChange,
                                      [this] { m_saveScheduler.Request(); });
  m_lifecycle = std::make_unique<ApplicationLifecycle>(*m_gameDatas, onDayChange, onUTCTimeUpdated);
  m_haptics = std::make_unique<Haptics>(m_services.haptics, *m_gameDatas);
  // No remote settings service is wired on this platform yet.
  m_services.content->config.Inititialize(nullptr);
}

void ApplicationManager::Start() {
  if (m_isDuplicate) return;
  const bool online = m_services.reachability != nullptr && m_services.reachability->IsReachable();
  if (isAdsEnabled() && online) StartAds();
  // Subscribed before LoadDatas, so a load that completes inside that call is still heard.
  m_loadSubscription = GameDatas::onLoadComplete.Subscribe([this] { OnDatasLoaded(); });
  m_gameDatas->LoadDatas();
}

// The group is appended to a fixed prefix and every space removed: "Group A" gives
// "abNoFirstLevelAdGroupA", and no group leaves the prefix alone.
std::string ApplicationManager::AdsSegmentName(const std::optional<std::string>& group) {
  std::string segment = "abNoFirstLevelAd" + group.value_or("");
  std::erase(segment, ' ');
  return segment;
}

void ApplicationManager::StartAds() {
  ABTesting* abTesting = ABTesting::Instance();
  // The segment, time-out and consent popup are all set ahead of Init, since the mediation picks
  // its networks by a segment given before it starts.
  AdsCenter::SetSegment(
      AdsSegmentName(abTesting != nullptr ? abTesting->GetGroup(kNoFirstLevelAdTest) : std::nullopt));
  AdsCenter::SetTimeOutSecond(1);
  AdsCenter::SetCustomGDPR(m_services.consentPopup);
  const ApplicationConfig& application = config().application;
  const float delay = config().ads.delayBetweenInterstitials;
  AdsCenter::Init(delay, delay, 0, false, application.iosAppKey, application.androidAppKey)
      .Then([this] {
        // The promise may settle after this root has gone. Comparing with the singleton reads
        // nothing from the object, so the poll starts only on a root that is still current.
        if (s_singleton == this) StartRoutine(RewardedVideoPoll());
      })
      .Catch([](const Orlumi::Tools::PromiseError& error) {
        engine::Log::Error("Orlumi Ads initialize event : " + error.Message());
      });
}

void ApplicationManager::OnDatasLoaded() {
  // The event belongs to GameDatas rather than to one load, so dropping the subscription keeps a
  // later load from running the launch steps again.
  m_loadSubscription.Reset();
  StartRoutine(LoadingRoutine());
}

engine::Routine ApplicationManager::LoadingRoutine() {
  StartRatingPrompt();
  m_gameDatas->SetSessionCount(m_gameDatas->sessionCount() + 1);
  m_gameDatas->LoadSettings();
  // Applying settings clears the dirty flag; the session count still needs saving.
  m_gameDatas->dirty = true;
  const int frameRate = config().application.targetFrameRate;
  engine::Time::SetTargetFrameRate(frameRate);
  engine::Time::SetVSync(true);
  // One physics step per target frame: at 60 frames a second the step is 1/60, about 0.0167 s.
  engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(frameRate));
  // Needs the loaded record, as it compares the stored launch and quit times with now. Until it
  // has run, saves do not stamp a quit time.
  m_lifecycle->LaunchTimeCheck(utcTime());
  // The session count and the launch check (maybe a whole day change) are
  // written within a second, not at the first coin or the quit: a game killed
  // in its first seconds keeps them.
  m_saveScheduler.Request();
  engine::Log::Info("ApplicationManager - loaded, session " + std::to_string(m_gameDatas->sessionCount()) +
                    ", day " + std::to_string(m_gameDatas->dayCount()));
  // With no co_await in the body, this statement is what makes the function a coroutine.
  co_return;
}

// Compares with the last known answer so listeners hear only of changes. The wait uses real time,
// so polling goes on while the time scale is 0.
engine::Routine ApplicationManager::RewardedVideoPoll() {
  while (true) {
    const bool available = canWatchRewardedVideo();
    if (available != lastRewardedVideoAvailable) {
      lastRewardedVideoAvailable = available;
      onRewardedVideoAvailabilityChange.Invoke(available);
    }
    co_await engine::WaitForSecondsRealtime(1.0);
  }
}

void ApplicationManager::Update() {
  if (m_isDuplicate) return;
  // Unscaled time lets a requested save come due even while the game is paused by its time scale.
  m_saveScheduler.Tick(engine::Time::UnscaledDeltaTime());
}

void ApplicationManager::OnApplicationPause(bool paused) {
  if (m_isDuplicate) return;
  m_lifecycle->OnApplicationPause(paused, utcTime());
}

void ApplicationManager::OnApplicationQuit() {
  if (m_isDuplicate) return;
  m_lifecycle->OnApplicationQuit(utcTime());
}

void ApplicationManager::OnDestroy() {
  if (m_isDuplicate || s_singleton != this) return;
  // Saves at once, because no later Update will tick the scheduler for this object.
  m_lifecycle->Save(m_services.clock->UtcNowSeconds());
  s_singleton = nullptr;
  s_currentSceneManager = nullptr;
}

GameConfig& ApplicationManager::config() { return Root().m_services.content->config; }
GameAssets& ApplicationManager::assets() { return Root().m_services.content->assets; }
GameDatas& ApplicationManager::datas() { return *Root().m_gameDatas; }

std::uint32_t ApplicationManager::utcTime() {
  const ApplicationManager* root = s_singleton;
  if (root == nullptr) throw std::logic_error("ApplicationManager - no application root yet");
  return root->m_services.clock->UtcNowSeconds();
}

platform::IStoreRatingPrompt* ApplicationManager::ratingPrompt() {
  return s_singleton != nullptr ? s_singleton->m_services.storeRating : nullptr;
}

void ApplicationManager::StartRatingPrompt() {
  platform::IStoreRatingPrompt* prompt = m_services.storeRating;
  if (prompt == nullptr) return;
  // No milestones needed, 8 hours after a "later", and two minutes into a run.
  prompt->Configure({0, 8.0, 0.033333335});
  prompt->Initialize();
}

const Haptics* ApplicationManager::haptics() {
  return s_singleton != nullptr ? s_singleton->m_haptics.get() : nullptr;
}

const engine::NumberCulture* ApplicationManager::currentCulture() {
  // The pointer leads into the root's own optional, so it is valid only while the root lives.
  return s_singleton != nullptr && s_singleton->m_culture ? &*s_singleton->m_culture : nullptr;
}

bool ApplicationManager::utcInitialized() {
  return s_singleton != nullptr && s_singleton->m_lifecycle->utcInitialized();
}
// Adds one step per level already reached: 250 for each of the first 6, 500 for the next 16, 2500
// for the next 4, then 5000. Level 7 costs the start cost plus 6 x 250 + 500 = 2000, and level 26
// the start cost plus 19500. A level of 0 or less gives the start cost.
std::uint64_t ApplicationManager::PoliceStationUpgradeCost(std::uint64_t startCost, std::int32_t level) {
  std::uint64_t cost = startCost;
  for (std::int32_t part = 0; part < level; ++part) {
    if (part < 6) {
      cost += 250;
    } else if (part < 22) {
      cost += 500;
    } else if (part < 26) {
      cost += 2500;
    } else {
      cost += 5000;
    }
  }
  return cost;
}

std::uint64_t ApplicationManager::GetCurrentPoliceStationUpgradeCost() {
  return PoliceStationUpgradeCost(config().game.startUpgradeCost, datas().policeStationLevel());
}

// Taking the value also clears it, so a second call gets nothing until the next return to the
// foreground measures a new absence.
std::optional<std::int64_t> ApplicationManager::TakeTimeSinceLastAppQuit() {
  if (s_singleton == nullptr || !s_singleton->m_lifecycle) return std::nullopt;
  return s_singleton->m_lifecycle->TakeTimeAway();
}

bool ApplicationManager::newDay() { return s_singleton != nullptr && s_singleton->m_lifecycle->newDay(); }

void ApplicationManager::AddCoins(std::uint64_t value, bool increaseDailyMission) {
  Root().m_wallet->AddCoins(value, increaseDailyMission);
}
void ApplicationManager::RemoveCoins(std::uint64_t value) { Root().m_wallet->RemoveCoins(value); }
void ApplicationManager::AddHardCurrency(std::uint64_t value, bool increaseDailyMission) {
  Root().m_wallet->AddHardCurrency(value, increaseDailyMission);
}
void ApplicationManager::RemoveHardCurrency(std::uint64_t value) {
  Root().m_wallet->RemoveHardCurrency(value);
}

void ApplicationManager::LoadScene(const std::string& name) {
  // This only requests the save; the root survives the scene change, so its Update can still carry
  // it out.
  SaveGameDatas();
  engine::SceneManager::Get().LoadSceneAsync(name);
}

void ApplicationManager::SaveGameDatas() { Root().m_saveScheduler.Request(); }

void ApplicationManager::Quit() { engine::Application::Current().Quit(); }

std::uint64_t ApplicationManager::Boosted(int value) const {
  const auto boost = static_cast<std::uint64_t>(m_services.content->config.boost.rewardBoostMultiplier);
  // A negative reward counts as 0, since casting it straight to unsigned would make it enormous. A
  // reward of 100 with a multiplier of 2 gives 200.
  return static_cast<std::uint64_t>(value < 0 ? 0 : value) * boost;
}

std::uint64_t ApplicationManager::GetFreeMoneyRVReward() {
  return Root().Boosted(config().game.freeMoneyRVReward);
}
std::uint64_t ApplicationManager::GetFamousReward() { return Root().Boosted(config().game.famousReward); }
std::uint64_t ApplicationManager::GetVipCaseReward() { return Root().Boosted(config().game.vipReward); }
std::uint64_t ApplicationManager::GetSecretCaseReward() { return Root().Boosted(config().game.secretReward); }
std::uint64_t ApplicationManager::GetFamousHardPrice() {
  return static_cast<std::uint64_t>(std::max(0, config().game.famousHardPrice));
}
// The price is 5 plus the cases finished: 5 for the first, 17 after twelve. The floor of 0 keeps a
// count below -5 from becoming a huge unsigned price.
std::uint64_t ApplicationManager::GetCurrentColdCaseCost() {
  // Widened first: a count read back at the top of the int range must not wrap to a free case.
  const std::int64_t cost = static_cast<std::int64_t>(datas().coldCaseFinishedCount()) + 5;
  return static_cast<std::uint64_t>(std::max<std::int64_t>(0, cost));
}

bool ApplicationManager::isAdsEnabled() {
  // The singleton test must come first, because config() throws without a root.
  return s_singleton != nullptr && s_singleton->m_services.adsAllowed && config().application.enableAds;
}

bool ApplicationManager::canWatchRewardedVideo() {
  // Passing this check also proves the singleton is set, which the next line relies on.
  if (!isAdsEnabled()) return false;
  const platform::IReachability* reachability = s_singleton->m_services.reachability;
  if (reachability == nullptr || !reachability->IsReachable()) return false;
  if (!AdsCenter::IsInitialized() || AdsCenter::Instance() == nullptr) return false;
  return AdsCenter::Instance()->IsRewardedReady();
}

}  // namespace Vantor
