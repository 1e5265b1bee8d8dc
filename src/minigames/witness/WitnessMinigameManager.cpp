/*
 * Runs a witness step by handing the clues to the shared panel and finishing as won when the panel
 * reports the witness done. SetSettings must come before Init, which picks the title from the
 * witness type and passes the clues on.
 */
#include "minigames/witness/WitnessMinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/witness/WitnessMinigamePanel.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

using Scene::MainScene::UI::WitnessMinigamePanel;

void WitnessMinigameManager::SetSettings(const WitnessSettings& settings) {
  m_witnessType = settings.witnessType;
  m_clues = settings.clues;
  m_witness = settings.witness;
}

UI::UIViewType WitnessMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<WitnessMinigamePanel>();
}

std::string WitnessMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::Witness));
}

void WitnessMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_title = m_witnessType == WitnessType::Partner
                ? UI::ViewBuilder::Term(kPartnerTitleTerm, "Ask your partner")
                : UI::ViewBuilder::Term(kWitnessTitleTerm, "Question the witness");
  // Without a panel the step is not subscribed either, so OnWitnessDone cannot finish it.
  if (attachedUI == nullptr) {
    engine::Log::Error("WitnessMinigameManager - no witness panel to show the step on");
    return;
  }
  attachedUI->Init(m_clues, m_witness, m_title);
  m_witnessDone =
      WitnessMinigamePanel::onWitnessDone.Subscribe([this](float delay) { OnWitnessDone(delay); });
}

void WitnessMinigameManager::OnWitnessDone(float delay) {
  // Only the step being played hears its own witness.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Finish(true, delay);
}

// Drops the subscription, whose callback holds `this`, so the static event does not call into a
// destroyed manager.
void WitnessMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  m_witnessDone.Reset();
}

}  // namespace Vantor
