#pragma once

#include <cstdint>

#include "data/GameDatas.h"
#include "util/Event.h"

namespace Vantor {

// The clock-based part of the application root: first launch, the day change,
// the run of consecutive days, and the quit time. Days are compared by their
// UTC day of the year only, as the daily missions roll over at UTC midnight.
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

  // 1 to 366.
  static int DayOfYear(std::uint32_t utcSeconds);

 private:
  void StoreQuitTimeAndSave(std::uint32_t now);

  GameDatas& m_datas;
  Utils::Event<>& m_onDayChange;
  Utils::Event<>& m_onUTCTimeUpdated;
  bool m_utcInitialized = false;
  bool m_newDay = false;
};

}  // namespace Vantor
