/*
 * Decides when the player may be asked for a rating and keeps the outcome in the preferences.
 * Initialize starts the waiting time, MayShow tests every condition, and Show repeats that test
 * before it raises the alert. Each answer then ends in Finish, which saves and hides the alert;
 * m_showing lets only one answer through per alert.
 */
#include "desktop/DesktopStoreRating.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "desktop/DesktopBrowser.h"
#include "engine/core/Log.h"

namespace Vantor::Desktop {

namespace {

// Rounds to whole seconds, so 1.5 hours give 5400. The negated test sends NaN to 0 along with zero
// and negative values.
std::int64_t HoursToSeconds(double hours) {
  if (!(hours > 0.0)) return 0;
  return static_cast<std::int64_t>(std::llround(hours * 3600.0));
}

}  // namespace

DesktopStoreRating::DesktopStoreRating(platform::IPreferenceStore& preferences, const platform::IClock& clock,
                                       platform::IBrowser& browser, std::string storeUrl,
                                       std::function<double()> runSeconds)
    : m_preferences(preferences),
      m_clock(clock),
      m_browser(browser),
      m_storeUrl(std::move(storeUrl)),
      m_runSeconds(std::move(runSeconds)) {}

bool DesktopStoreRating::IsStoreUrl(std::string_view url) { return DesktopBrowser::IsOpenableUrl(url); }

void DesktopStoreRating::Configure(const platform::StoreRatingSettings& settings) { m_settings = settings; }

void DesktopStoreRating::Initialize() {
  m_initialized = true;
  // Without a time source both this and the reading in MayShow are 0, so any delay of a second or
  // more never passes.
  m_initializedAt = m_runSeconds ? m_runSeconds() : 0.0;
}

void DesktopStoreRating::LogCustomEvent() {
  const int events = m_preferences.GetInt(kCustomEventsKey);
  // The count stops at the largest int instead of overflowing.
  if (events < std::numeric_limits<int>::max()) m_preferences.SetInt(kCustomEventsKey, events + 1);
}

int DesktopStoreRating::TimesShown() const { return m_preferences.GetInt(kShownKey); }

DesktopStoreRating::Answer DesktopStoreRating::Answered() const {
  const int answer = m_preferences.GetInt(kAnswerKey);
  if (answer == static_cast<int>(Answer::Rated)) return Answer::Rated;
  if (answer == static_cast<int>(Answer::Declined)) return Answer::Declined;
  // Any other stored number counts as unanswered.
  return Answer::None;
}

bool DesktopStoreRating::MayShow() const {
  if (!m_initialized || m_alert == nullptr || m_showing) return false;
  if (Answered() != Answer::None) return false;
  if (m_preferences.GetInt(kCustomEventsKey) < m_settings.minimumCustomEvents) return false;
  // Measured in run time: initialized at 12 seconds with a delay of 0.5 hours, the prompt may show
  // from second 1812.
  const double played = (m_runSeconds ? m_runSeconds() : 0.0) - m_initializedAt;
  if (played < static_cast<double>(HoursToSeconds(m_settings.delayAfterLaunchHours))) return false;
  const std::int64_t now = NowSeconds();
  // Stored as text: seconds since 1970 outgrow an int in 2038.
  const std::string postponed = m_preferences.GetString(kPostponedUntilKey);
  return postponed.empty() || now >= std::strtoll(postponed.c_str(), nullptr, 10);
}

bool DesktopStoreRating::Show() {
  if (!MayShow()) return false;
  // Set before the alert is raised, so that an answer given during that call is accepted.
  m_showing = true;
  const int shown = TimesShown();
  if (shown < std::numeric_limits<int>::max()) m_preferences.SetInt(kShownKey, shown + 1);
  // Saved before the alert appears, so the showing counts even if the game ends while it is open.
  m_preferences.Save();
  engine::Log::Info("DesktopStoreRating - asking the player, time " + std::to_string(shown + 1));
  m_alert->ShowRatingAlert();
  return true;
}

void DesktopStoreRating::AnswerPositive() {
  if (!m_showing) return;
  if (IsStoreUrl(m_storeUrl)) {
    m_browser.OpenUrl(m_storeUrl);
  } else {
    engine::Log::Warning("DesktopStoreRating - no http or https store address to open");
  }
  Finish(Answer::Rated);
}

void DesktopStoreRating::AnswerNegative() {
  if (!m_showing) return;
  Finish(Answer::Declined);
}

void DesktopStoreRating::AnswerNeutral() {
  if (!m_showing) return;
  // With a cooldown of 2 hours, an answer at second 1,000,000 blocks the prompt until 1,007,200.
  const std::int64_t until = NowSeconds() + HoursToSeconds(m_settings.postponeCooldownHours);
  m_preferences.SetString(kPostponedUntilKey, std::to_string(until));
  Finish(Answer::None);
}

void DesktopStoreRating::Finish(Answer answer) {
  // "Later" leaves the answer key untouched, so MayShow can pass again after the cooldown.
  if (answer != Answer::None) m_preferences.SetInt(kAnswerKey, static_cast<int>(answer));
  m_preferences.Save();
  m_showing = false;
  engine::Log::Info("DesktopStoreRating - answered " + std::string(answer == Answer::Rated      ? "rate"
                                                                   : answer == Answer::Declined ? "no"
                                                                                                : "later"));
  if (m_alert != nullptr) m_alert->HideRatingAlert();
}

}  // namespace Vantor::Desktop
