#pragma once

#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "util/Event.h"

namespace Vantor {

class LineUpSettings;
namespace Scene::MainScene::UI {
class LineUpMinigamePanel;
}

// The LineUp step: the suspects stand in a line-up under the clues the case
// has gathered; the player taps the one who did it. The culprit wins, anyone
// else loses, at once. No timer, no hint beyond the clues.
class LineUpMinigameManager : public AMinigameManager {
 public:
  // The panel every LineUp step drives (set once the main scene has it).
  inline static Scene::MainScene::UI::LineUpMinigamePanel* attachedUI = nullptr;

  void SetSettings(const LineUpSettings& settings);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override {}
  void Init(int stepIndex) override;

  int TrueIndex() const { return m_trueIndex; }
  const std::vector<std::string>& Clues() const { return m_clues; }
  const std::vector<std::string>& Suspects() const { return m_suspects; }

 protected:
  void OnDestroy() override;

 private:
  void OnCulpritFound(bool win);

  int m_trueIndex = 0;
  std::vector<std::string> m_clues;
  std::vector<std::string> m_suspects;
  Utils::Event<bool>::Subscription m_culpritFound;
};

}  // namespace Vantor
