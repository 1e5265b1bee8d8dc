/*
 * Sends the game, menu and session events and keeps the progress counters behind them. All methods
 * share one State: StartGame stores the mode, level and start time that EndGame reports, and Init
 * loads the counters from DataCache. The game and menu methods call Init themselves, so the first
 * of them starts the session. EndGame updates the counters and saves them.
 */
#include "services/analytics/GameEvents.h"

#include <limits>
#include <memory>

#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEventCounters.h"
#include "services/analytics/SessionBehaviour.h"
#include "services/core/ServicesHost.h"
#include "services/data/DataCache.h"

namespace Orlumi::Services::ExternalServices::Analytics {

using DevTools::Cache::DataCache;

namespace {

// Lives in memory for one run; only the counters and the session count reach the cache. The
// reachability source is borrowed and must outlive its use here.
struct State {
  float timeGameStarted = 0.0f;
  int lastLevelStarted = 0;
  std::string lastModeNameStarted;
  int sessionCount = 1;
  float lastFocusTime = 1.0f;
  std::string lastOpenedMenuName;
  float lastOpenedMenuTime = 0.0f;
  // None until Init: the counters exist in memory once per run.
  std::optional<GameEventCounters> counters;
  std::unique_ptr<SessionBehaviour> session;
  const platform::IReachability* reachability = nullptr;
};

State& Events() {
  static State state;
  return state;
}

void Send(const std::string& key, float value, AnalyticsParameters parameters = {}) {
  AnalyticsCenter::SendEvent(key, value, std::move(parameters), kGameEventsMask);
}

std::string StripParentheses(const std::string& text) {
  const auto first = text.find_first_not_of('(');
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of('(');
  return text.substr(first, last - first + 1);
}

// Counters come back from stored text, which may hold anything up to the top
// of the range: counting stops there instead of wrapping to negative.
int CountUp(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace

// Install the source before the first Init, which sends the reachability event at once and reports
// "NotReachable" without one.
void GameEvents::SetReachability(const platform::IReachability* reachability) {
  Events().reachability = reachability;
}

// Without a host the time is 0, so durations measured entirely without one are 0 too.
float GameEvents::RealTimeNow() {
  const auto* host = Tools::ServicesHost::Get();
  return host ? static_cast<float>(host->RealTime()) : 0.0f;
}

void GameEvents::Init() {
  State& state = Events();
  if (state.counters) return;
  // Filled before the calls below, so an Init reached from inside them returns at once instead of
  // starting over.
  state.counters.emplace();
  Reachability();
  if (!state.session) state.session = SessionBehaviour::CreatePersistent();

  const auto stored = DataCache::GetJSONObject(EVENTS_CACHEKEY);
  // With no stored record this counts as session 1, and Init writes nothing.
  if (!stored) {
    SessionCountEvent();
    return;
  }
  const GameEventCounters read = GameEventCounters::FromJSON(*stored);
  // A stored count of 4 makes this session 5, which is sent and then saved below. A record without
  // a count sends no session event and is not rewritten here.
  if (read.sessionCount) {
    state.sessionCount = CountUp(*read.sessionCount);
    SessionCountEvent();
  }
  state.counters->numberOfRetry = read.numberOfRetry;
  state.counters->lastStageCleared = read.lastStageCleared;
  state.counters->numberOfAttempt = read.numberOfAttempt;
  // Saving has to wait until the maps are copied in, because Save writes the counters in memory
  // and would otherwise replace the stored progress with empty maps.
  if (read.sessionCount) Save();
}

// The mode and level stay in the shared state until the next StartGame, and EndGame takes them
// from there.
void GameEvents::StartGame(const std::string& modeName, int level,
                           const std::optional<std::string>& skinName) {
  Init();
  State& state = Events();
  state.timeGameStarted = RealTimeNow();
  state.lastLevelStarted = level;
  state.lastModeNameStarted = modeName;
  if (skinName) Send(PLAY_SKIN, 1.0f, {{"name", *skinName}});
  Send(GAME_STARTED, 1.0f, {{"mode", modeName}, {"level", level}});
}

void GameEvents::EndGame(COMPLETION_STATUS status, float score, const std::string& deathItem,
                         int completion) {
  Init();
  State& state = Events();
  // Read before the sending and saving below, so that work does not add to the reported game time.
  const float now = RealTimeNow();
  const std::string& mode = state.lastModeNameStarted;
  const int level = state.lastLevelStarted;
  Send(GAME_ENDED, 1.0f,
       {{"mode", mode},
        {"score", score},
        {"status", ToString(status)},
        {"level", level},
        {"deathItem", StripParentheses(deathItem)},
        {"completion", completion}});
  Send(GAME_SCORE, 1.0f, {{"mode", mode}, {"level", level}, {"score", score}});

  auto& counters = *state.counters;
  const AnalyticsParameters modeAndLevel{{"mode", mode}, {"level", level}};
  // A mode not seen before starts at -1, so that level 0 still counts as uncleared.
  auto cleared = counters.lastStageCleared.try_emplace(mode, -1).first;
  // Levels above the highest cleared one are attempts, the rest are retries. With 3 cleared, two
  // failures and a win on level 4 send attempts 1, 2 and 3; the win then stores 4 and sets
  // attempts back to 0. Playing level 4 again is a retry.
  if (cleared->second < level) {
    int& attempts = counters.numberOfAttempt[mode];
    attempts = CountUp(attempts);
    Send(GAME_ATTEMPT, static_cast<float>(attempts), modeAndLevel);
    if (status == COMPLETION_STATUS::COMPLETE) {
      Send(GAME_REACHED, 1.0f, modeAndLevel);
      // Stores the level just played, even after a jump: clearing 6 when 3 was the highest makes 4
      // and 5 retries from then on.
      cleared->second = level;
      counters.numberOfAttempt[mode] = 0;
    }
  } else {
    // Retries are kept per mode and level under a joined key, such as "classic4" for level 4 of
    // "classic". The count is only stored; the event's value stays 1.
    int& retries = counters.numberOfRetry[mode + std::to_string(level)];
    retries = CountUp(retries);
    Send(GAME_RETRY, 1.0f, modeAndLevel);
  }
  Save();
  Send(GAME_TIME, now - state.timeGameStarted, modeAndLevel);
}

// The stage's number of stars goes out with its level, the total without one.
void GameEvents::StarsCollected(int totalCount, int stageCount, int level) {
  Init();
  Send("stars", static_cast<float>(totalCount));
  Send("stage stars", static_cast<float>(stageCount), {{"level", level}});
}

// The unnamed float is accepted but has no effect on the event.
void GameEvents::AchievementUnlocked(const std::string& achievement, float) {
  Init();
  Send("achievement unlocked", 1.0f, {{"name", achievement}});
}

void GameEvents::OpenMenu(const std::string& menu) {
  Init();
  State& state = Events();
  // The previous menu is closed before its opening time is overwritten, because CloseMenu measures
  // from that time: opened at 10 s and replaced at 14 s, it reports 4.
  if (!state.lastOpenedMenuName.empty()) CloseMenu(state.lastOpenedMenuName);
  state.lastOpenedMenuName = menu;
  state.lastOpenedMenuTime = RealTimeNow();
  Send("open menu", 1.0f, {{"name", menu}});
}

void GameEvents::CloseMenu(const std::string& menu) {
  Init();
  Send("close menu", RealTimeNow() - Events().lastOpenedMenuTime, {{"name", menu}});
}

void GameEvents::Reachability() {
  using Status = platform::IReachability::Status;
  const auto* reachability = Events().reachability;
  // A missing source counts as not reachable, and so does a status other than the two named below.
  const Status status = reachability ? reachability->Reachability() : Status::NotReachable;
  const char* name = status == Status::ReachableViaLocalAreaNetwork     ? "ReachableViaLocalAreaNetwork"
                     : status == Status::ReachableViaCarrierDataNetwork ? "ReachableViaCarrierDataNetwork"
                                                                        : "NotReachable";
  Send("reachability", 1.0f, {{"status", std::string(name)}});
}

void GameEvents::SessionCountEvent() { Send("session count", static_cast<float>(Events().sessionCount)); }

// The time runs from the last SetLastFocusTime, or from 1 second if it was not called since start
// or Reset.
void GameEvents::SessionTimeEvent() { Send("session time", RealTimeNow() - Events().lastFocusTime); }

void GameEvents::Save() {
  State& state = Events();
  GameEventCounters counters = state.counters.value_or(GameEventCounters{});
  // The running count is kept in State, not in the counters, so it has to be copied in before
  // writing.
  counters.sessionCount = state.sessionCount;
  DataCache::CacheJSONObject(EVENTS_CACHEKEY, counters.ToJSON());
}

int GameEvents::SessionCount() { return Events().sessionCount; }

void GameEvents::SetLastFocusTime(float realTime) { Events().lastFocusTime = realTime; }

// Clears the run's memory but leaves the stored record, so the next Init loads it again and counts
// a further session. The reachability source is kept, as it is installed from outside and Init
// does not set it.
void GameEvents::Reset() {
  const auto* reachability = Events().reachability;
  Events() = State{};
  Events().reachability = reachability;
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
