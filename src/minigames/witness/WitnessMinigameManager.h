#pragma once

#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "minigames/witness/WitnessSettings.h"
#include "util/Event.h"

namespace Vantor {

namespace Scene::MainScene::UI {
class WitnessMinigamePanel;
}

// The Witness step: the player questions a witness (or the partner
// detective); each tap brings the next thing they remember. Once the last
// clue is told the step is won. It cannot be lost.
class WitnessMinigameManager : public AMinigameManager {
 public:
  using WitnessType = WitnessSettings::WitnessType;
  using Clue = WitnessSettings::Clue;

  static constexpr const char* kPartnerTitleTerm = "witness_ask_partner";
  static constexpr const char* kWitnessTitleTerm = "witness_question_witness";

  // The panel every Witness step drives (set once the main scene has it).
  inline static Scene::MainScene::UI::WitnessMinigamePanel* attachedUI = nullptr;

  void SetSettings(const WitnessSettings& settings);

  UI::UIViewType GetSubmenuType() const override;
  std::string GetMinigameType() const override;
  void UpdateManager() override {}
  void Init(int stepIndex) override;

  WitnessType Type() const { return m_witnessType; }
  const std::vector<Clue>& Clues() const { return m_clues; }
  const std::string& Title() const { return m_title; }

 protected:
  void OnDestroy() override;

 private:
  void OnWitnessDone(float delay);

  WitnessType m_witnessType = WitnessType::Witness;
  std::vector<Clue> m_clues;
  std::string m_witness;
  std::string m_title;
  Utils::Event<float>::Subscription m_witnessDone;
};

}  // namespace Vantor
