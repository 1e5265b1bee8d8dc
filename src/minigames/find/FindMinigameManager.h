#pragma once

#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "util/Event.h"

namespace Vantor {

namespace Scene::MainScene::UI {
class FindMinigamePanel;
}

// The find step: the photo of a piece of evidence taken in an earlier photo
// step of the case and a row of weapons; the player taps the one that made
// the mark. The right one wins, any other loses, both at once.
class FindMinigameManager : public AMinigameManager {
 public:
  // The panel every Find step drives (set once the main scene has it).
  inline static Scene::MainScene::UI::FindMinigamePanel* attachedUI = nullptr;

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override {}
  void Init(int stepIndex) override;

  int TrueIndex() const { return m_trueIndex; }
  const std::vector<std::string>& Weapons() const { return m_weapons; }
  int EvidenceTextureIndex() const { return m_evidenceTextureIndex; }

 protected:
  void OnDestroy() override;

 private:
  void OnWeaponFound(bool win);

  int m_trueIndex = 0;
  std::vector<std::string> m_weapons;
  int m_evidenceTextureIndex = 0;
  Utils::Event<bool>::Subscription m_weaponFound;
};

}  // namespace Vantor
