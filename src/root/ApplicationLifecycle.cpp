#include "root/ApplicationLifecycle.h"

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

std::int64_t ApplicationLifecycle::WholeDaysBetween(std::uint32_t from, std::uint32_t to) {
  constexpr std::int64_t kSecondsPerDay = 86400;
  return static_cast<std::int64_t>(to) / kSecondsPerDay - static_cast<std::int64_t>(from) / kSecondsPerDay;
}

std::uint32_t ApplicationLifecycle::LastDayCheckTime() const {
  // The daily values belong to the day they were last checked on, at a start
  // or a return. The quit time cannot tell it: it follows every save, and a
  // session may run past midnight before it is saved or killed. Records from
  // before starts counted as launches only have the quit time.
  const std::uint32_t launch = m_datas.lastApplicationLaunchTime();
  return launch != 0 ? launch : m_datas.lastApplicationQuitTime();
}

void ApplicationLifecycle::CheckDay(std::uint32_t now) {
  if (DayOfYear(LastDayCheckTime()) != DayOfYear(now)) DayChange();
}

void ApplicationLifecycle::StartTimeAway(std::uint32_t now) {
  const std::uint32_t left = m_datas.lastApplicationQuitTime();
  if (left == 0) return;
  m_timeAway = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(left);
}

std::optional<std::int64_t> ApplicationLifecycle::TakeTimeAway() {
  std::optional<std::int64_t> away = m_timeAway;
  m_timeAway.reset();
  return away;
}

void ApplicationLifecycle::LaunchTimeCheck(std::uint32_t now) {
  StartTimeAway(now);
  if (m_datas.firstApplicationLaunchTime() == 0) m_datas.SetFirstApplicationLaunchTime(now);
  // A first start has no earlier check, whose day is 1 January: the day
  // change then runs once, unless the first start falls on 1 January.
  CheckDay(now);

  // Whole UTC days, so the run goes on from 31 December to 1 January.
  const std::int64_t days = WholeDaysBetween(m_datas.lastApplicationLaunchTime(), now);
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
  StartTimeAway(now);
  CheckDay(now);
  m_datas.SetLastApplicationLaunchTime(now);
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

void ApplicationLifecycle::Save(std::uint32_t now) {
  // Every write carries the time, so after a crash the record says when the
  // game was last seen running, not when it last quit cleanly days before.
  if (m_datas.dirty && m_utcInitialized) m_datas.SetLastApplicationQuitTime(now);
  m_datas.SaveDatas();
}

void ApplicationLifecycle::StoreQuitTimeAndSave(std::uint32_t now) {
  // Before the launch check the record still holds defaults; a quit time
  // stored then would stand for a session that never started.
  if (m_utcInitialized) m_datas.SetLastApplicationQuitTime(now);
  m_datas.SaveDatas();
}

}  // namespace Vantor
