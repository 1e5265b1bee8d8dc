#include "app/ApplicationLifecycle.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"

namespace Vantor {

ApplicationLifecycle::ApplicationLifecycle(GameDatas& datas, Utils::Event<>& onDayChange,
                                           Utils::Event<>& onUTCTimeUpdated)
    : m_datas(datas), m_onDayChange(onDayChange), m_onUTCTimeUpdated(onUTCTimeUpdated) {}

int ApplicationLifecycle::DayOfYear(std::uint32_t utcSeconds) {
  const std::time_t seconds = static_cast<std::time_t>(utcSeconds);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return utc.tm_yday + 1;
}

void ApplicationLifecycle::LaunchTimeCheck(std::uint32_t now) {
  if (m_datas.firstApplicationLaunchTime() == 0) m_datas.SetFirstApplicationLaunchTime(now);
  // A first start has no quit time, whose day is 1 January: the day change
  // then runs once, unless the first start falls on 1 January.
  if (DayOfYear(m_datas.lastApplicationQuitTime()) != DayOfYear(now)) DayChange();

  const int days = DayOfYear(now) - DayOfYear(m_datas.lastApplicationLaunchTime());
  if (days == 1) {
    m_datas.SetConsecutiveDaysLaunches(m_datas.consecutiveDaysLaunches() + 1);
  } else if (days > 1) {
    m_datas.SetConsecutiveDaysLaunches(1);
  }
  // A cold start is a launch too: without this the run of consecutive days
  // only grew for players who happened to resume the game the day before.
  m_datas.SetLastApplicationLaunchTime(now);
  m_utcInitialized = true;
  m_onUTCTimeUpdated.Invoke();
}

void ApplicationLifecycle::ResumeCheck(std::uint32_t now) {
  m_datas.SetLastApplicationLaunchTime(now);
  if (DayOfYear(m_datas.lastApplicationQuitTime()) != DayOfYear(now)) DayChange();
  m_onUTCTimeUpdated.Invoke();
}

void ApplicationLifecycle::DayChange() {
  m_datas.ResetDailySessionValues();
  m_datas.SetDayCount(m_datas.dayCount() + 1);
  m_newDay = true;
  engine::Log::Info("ApplicationLifecycle - new day, day count " + std::to_string(m_datas.dayCount()));
  m_onDayChange.Invoke();
}

void ApplicationLifecycle::OnApplicationPause(bool paused, std::uint32_t now) {
  engine::Log::Info(std::string("ApplicationManager - OnApplicationPause(") + (paused ? "true" : "false") +
                    ")");
  if (paused) {
    StoreQuitTimeAndSave(now);
    return;
  }
  if (m_utcInitialized) ResumeCheck(now);
}

void ApplicationLifecycle::OnApplicationQuit(std::uint32_t now) { StoreQuitTimeAndSave(now); }

void ApplicationLifecycle::StoreQuitTimeAndSave(std::uint32_t now) {
  // Before the launch check the record still holds defaults; a quit time
  // stored then would hide the coming day change.
  if (m_utcInitialized) m_datas.SetLastApplicationQuitTime(now);
  m_datas.SaveDatas();
}

}  // namespace Vantor
