#pragma once

#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "util/Event.h"

namespace Vantor {

class ChoiceSettings;
namespace Scene::MainScene::UI {
class ChoiceMinigamePanel;
}

// The Choice step: a piece of evidence and four choices, one of them its
// match. It draws which slot the match takes, fills the panel and reports the
// player's tap as the step's end, with no delay.
class ChoiceMinigameManager : public AMinigameManager {
 public:
  static constexpr int kSlotCount = 4;

  // The panel every Choice step drives (set once the main scene has it).
  inline static Scene::MainScene::UI::ChoiceMinigamePanel* attachedUI = nullptr;

  // The authored pictures of the step.
  void SetSettings(const ChoiceSettings& settings);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override {}
  void Init(int stepIndex) override;

  int TrueIndex() const { return m_trueIndex; }
  const std::string& Title() const { return m_title; }
  const std::vector<std::string>& Data() const { return m_fakeData; }
  const std::vector<std::string>& Suspects() const { return m_fakeSuspects; }

 protected:
  void OnDestroy() override;

 private:
  void OnChoiceDone(bool win);

  std::string m_title;
  int m_trueIndex = 0;
  std::string m_realData;
  std::string m_realSuspect;
  std::vector<std::string> m_fakeData;
  std::vector<std::string> m_fakeSuspects;
  Utils::Event<bool>::Subscription m_choiceDone;
};

}  // namespace Vantor
