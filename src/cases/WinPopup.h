#pragma once

#include <cstdint>

#include "cases/CaseType.h"
#include "root/RewardedVideoEvent.h"
#include "ui/AClosablePopup.h"

namespace engine {
class Transform;
}

namespace Vantor::Scene::MainScene::UI {

// The win popup: the arrested culprit as a newspaper headline, one more arrest
// on the experience gauge, and the case reward, plain or five times for a
// rewarded video. Collecting records the won case; the popup then closes
// through a fade and onClosed runs.
class WinPopup : public Vantor::UI::AClosablePopup {
 public:
  static constexpr const char* kRewardedPlacement = "winpopup get coin x5";

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static WinPopup& Create(engine::Transform& parent);

  // Called right after the popup opens, with the case that was won.
  void Init(int levelIndex, CaseType caseType);

  void OnClickRvGoldBtn();
  void OnClickNormalGoldBtn();
  void OnRewardedCoinsMultiply(RewardedVideoEvent event);

  // Fades to black, then runs onClosed and hides.
  void Close() override;

  std::uint64_t GoldToEarn() const { return m_goldToEarn; }

 private:
  std::uint64_t m_goldToEarn = 0;
  int m_currentLevelIndex = 0;
  CaseType m_caseType = CaseType::NormalCase;
};

}  // namespace Vantor::Scene::MainScene::UI
