#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/IBrowser.h"
#include "platform/IClock.h"
#include "platform/IPreferenceStore.h"
#include "platform/IStoreRatingPrompt.h"

namespace Vantor::Desktop {

// The store-rating prompt of the desktop build. It asks through the game's
// rating popup, opens the configured store page in the browser on yes (only
// an http or https address with a host: never a command or a local file) and
// keeps in the preference store how often it asked and what the player said,
// so a "no" or a rating is final and a "later" holds across runs. The delay
// after launch counts in the run's own time (the frame clock, which --fixed-dt
// steps), so a scripted run meets the prompt at the same frame every time.
class DesktopStoreRating : public platform::IStoreRatingPrompt {
 public:
  static constexpr const char* kShownKey = "storeRating.shown";
  static constexpr const char* kAnswerKey = "storeRating.answer";                  // an Answer
  static constexpr const char* kPostponedUntilKey = "storeRating.postponedUntil";  // UTC seconds
  static constexpr const char* kCustomEventsKey = "storeRating.customEvents";

  enum class Answer { None = 0, Rated = 1, Declined = 2 };

  // `runSeconds`: seconds played in this run so far.
  DesktopStoreRating(platform::IPreferenceStore& preferences, const platform::IClock& clock,
                     platform::IBrowser& browser, std::string storeUrl, std::function<double()> runSeconds);

  void Configure(const platform::StoreRatingSettings& settings) override;
  void Initialize() override;
  void SetAlert(platform::IRatingAlert* alert) override { m_alert = alert; }
  void LogCustomEvent() override;
  bool Show() override;
  void AnswerPositive() override;
  void AnswerNegative() override;
  void AnswerNeutral() override;

  static bool IsStoreUrl(std::string_view url);
  int TimesShown() const;
  Answer Answered() const;

 private:
  bool MayShow() const;
  void Finish(Answer answer);
  std::int64_t NowSeconds() const { return m_clock.UtcNowMs() / 1000; }

  platform::IPreferenceStore& m_preferences;
  const platform::IClock& m_clock;
  platform::IBrowser& m_browser;
  std::string m_storeUrl;
  platform::StoreRatingSettings m_settings;
  platform::IRatingAlert* m_alert = nullptr;
  bool m_initialized = false;
  bool m_showing = false;
  std::function<double()> m_runSeconds;
  double m_initializedAt = 0.0;
};

}  // namespace Vantor::Desktop
