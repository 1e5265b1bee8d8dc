#pragma once

#include <optional>
#include <string>

#include "platform/IReachability.h"
#include "services/analytics/AnalyticsEnums.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Game progress events, with per-mode counters that survive restarts in the
// data cache under "EVENTS_CACHEKEY": the highest level cleared, attempts at
// the next one, replays of cleared levels, and the session count.
class GameEvents {
 public:
  static constexpr const char* EVENTS_CACHEKEY = "EVENTS_CACHEKEY";
  static constexpr const char* PLAY_SKIN = "play skin";
  static constexpr const char* GAME_STARTED = "game started";
  static constexpr const char* GAME_ENDED = "game ended";
  static constexpr const char* GAME_ATTEMPT = "game attempt";
  static constexpr const char* GAME_REACHED = "game reached";
  static constexpr const char* GAME_RETRY = "game retry";
  static constexpr const char* GAME_SCORE = "game score";
  static constexpr const char* GAME_TIME = "game time";

  // Non-owning; without one the network reads as not reachable.
  static void SetReachability(const platform::IReachability* reachability);

  // Once per run: restores the counters and reports reachability and the session count.
  static void Init();
  static void StartGame(const std::string& modeName, int level,
                        const std::optional<std::string>& skinName = std::nullopt);
  static void EndGame(COMPLETION_STATUS status, float score, const std::string& deathItem, int completion);
  static void StarsCollected(int totalCount, int stageCount, int level);
  static void AchievementUnlocked(const std::string& achievement, float value);
  static void OpenMenu(const std::string& menu);
  static void CloseMenu(const std::string& menu);
  static void Reachability();
  static void SessionCountEvent();
  static void SessionTimeEvent();
  static void Save();

  static int SessionCount();
  static void SetLastFocusTime(float realTime);
  static float RealTimeNow();
  // Forgets this run's state (a new run starts with Init again).
  static void Reset();
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
