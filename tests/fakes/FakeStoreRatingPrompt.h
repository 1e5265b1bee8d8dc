#pragma once

#include <string>
#include <vector>

#include "platform/IStoreRatingPrompt.h"

namespace fakes {

// A prompt that shows its popup whenever asked (unless told not to) and
// remembers the calls, in order: "show", "positive", "negative", "neutral".
class FakeStoreRatingPrompt : public platform::IStoreRatingPrompt {
 public:
  platform::StoreRatingSettings settings;
  bool initialized = false;
  bool allowShow = true;
  int customEvents = 0;
  platform::IRatingAlert* alert = nullptr;
  std::vector<std::string> calls;

  void Configure(const platform::StoreRatingSettings& s) override { settings = s; }
  void Initialize() override { initialized = true; }
  void SetAlert(platform::IRatingAlert* a) override { alert = a; }
  void LogCustomEvent() override { ++customEvents; }
  bool Show() override {
    calls.push_back("show-asked");
    if (!allowShow || alert == nullptr) return false;
    calls.push_back("show");
    alert->ShowRatingAlert();
    return true;
  }
  void AnswerPositive() override { Answer("positive"); }
  void AnswerNegative() override { Answer("negative"); }
  void AnswerNeutral() override { Answer("neutral"); }

 private:
  void Answer(const std::string& what) {
    calls.push_back(what);
    if (alert != nullptr) alert->HideRatingAlert();
  }
};

}  // namespace fakes
