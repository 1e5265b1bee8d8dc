/*
 * Wraps a set of fixed event names in a type of their own, which still passes wherever a
 * std::string reference is expected.
 */
#pragma once

#include <string>
#include <utility>

namespace Orlumi::Services::ExternalServices::Analytics {

// Event names the game-statistics provider routes to its own kinds of event.
class CommonEventName {
 public:
  // Explicit, so that a plain string does not silently become a common event name.
  explicit CommonEventName(std::string name) : m_name(std::move(name)) {}
  const std::string& Name() const { return m_name; }
  operator const std::string&() const { return m_name; }

  // These can only be declared here, because the class is still incomplete inside its own body;
  // the definitions follow it.
  static const CommonEventName StartGame;
  static const CommonEventName EndGame;
  static const CommonEventName ShowInterstitial;
  static const CommonEventName ShowRewarded;
  static const CommonEventName EarnedExperience;
  static const CommonEventName EarnedResources;
  static const CommonEventName SpentResources;

 private:
  std::string m_name;
};

// Inline gives the whole program one shared object per name, however many source files include
// this header.
inline const CommonEventName CommonEventName::StartGame{"START_GAME"};
inline const CommonEventName CommonEventName::EndGame{"END_GAME"};
inline const CommonEventName CommonEventName::ShowInterstitial{"SHOW_INTERSTITIAL"};
inline const CommonEventName CommonEventName::ShowRewarded{"SHOW_REWARDED"};
inline const CommonEventName CommonEventName::EarnedExperience{"EARNED_EXPERIENCE"};
inline const CommonEventName CommonEventName::EarnedResources{"EARNED_RESOURCES"};
inline const CommonEventName CommonEventName::SpentResources{"SPENT_RESOURCES"};

}  // namespace Orlumi::Services::ExternalServices::Analytics
