#pragma once

#include <cstdint>
#include <optional>

#include "data/GameDatas.h"
#include "util/Event.h"

namespace Vantor {

// The clock-based part of the application root: first launch, the day change,
// the run of consecutive days, and the quit time. The day change compares the
// UTC day of the year of now with that of the last start or return, as the
// daily missions roll over at UTC midnight; the run of consecutive days counts
// whole UTC days. The quit time follows every save, so it is also the time the
// game was last seen running when it did not quit cleanly.
class ApplicationLifecycle {
 public:
  ApplicationLifecycle(GameDatas& datas, Utils::Event<>& onDayChange, Utils::Event<>& onUTCTimeUpdated);

  bool utcInitialized() const { return m_utcInitialized; }
  bool newDay() const { return m_newDay; }

  // Once per start, when loading ends.
  void LaunchTimeCheck(std::uint32_t now);
  // Each return to the foreground once the launch check has run.
  void ResumeCheck(std::uint32_t now);
  void DayChange();

  // Going to the background (true) stores the quit time and saves at once;
  // coming back (false) runs the resume check.
  void OnApplicationPause(bool paused, std::uint32_t now);
  void OnApplicationQuit(std::uint32_t now);
  // Any other save (deferred, on destruction): stamps the quit time when
  // something is to be written, then writes.
  void Save(std::uint32_t now);

  // Seconds between the last record of the game running and the latest start
  // or return, once: the offline earnings take it so the same absence never
  // pays twice. Empty when there is none (a first start, already taken).
  // Negative when the clock was set back.
  std::optional<std::int64_t> TakeTimeAway();
  std::optional<std::int64_t> PeekTimeAway() const { return m_timeAway; }

  // 1 to 366.
  static int DayOfYear(std::uint32_t utcSeconds);
  // UTC midnights passed from one time to the other; negative backwards.
  static std::int64_t WholeDaysBetween(std::uint32_t from, std::uint32_t to);

 private:
  std::uint32_t LastDayCheckTime() const;
  void CheckDay(std::uint32_t now);
  void StoreQuitTimeAndSave(std::uint32_t now);
  void StartTimeAway(std::uint32_t now);

  GameDatas& m_datas;
  Utils::Event<>& m_onDayChange;
  Utils::Event<>& m_onUTCTimeUpdated;
  bool m_utcInitialized = false;
  bool m_newDay = false;
  std::optional<std::int64_t> m_timeAway;
};

}  // namespace Vantor
