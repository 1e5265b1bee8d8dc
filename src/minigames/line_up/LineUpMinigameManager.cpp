/*
 * Runs one line-up step: SetSettings stores the step's data, Init passes it to the shared panel
 * and subscribes to its answer, and the answer ends the step through Finish. SetSettings must
 * therefore come before Init.
 */
#include "minigames/line_up/LineUpMinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "minigames/line_up/LineUpMinigamePanel.h"
#include "minigames/line_up/LineUpSettings.h"

namespace Vantor {

using Scene::MainScene::UI::LineUpMinigamePanel;

void LineUpMinigameManager::SetSettings(const LineUpSettings& settings) {
  m_trueIndex = settings.culprit;
  m_clues = settings.clues;
  m_suspects = settings.suspects;
}

UI::UIViewType LineUpMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<LineUpMinigamePanel>();
}

std::string LineUpMinigameManager::GetMinigameType() const {
  return std::string(MiniGameTypeName(MiniGameType::LineUp));
}

void LineUpMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  // Returning here also skips the subscription, so without a panel the step gets no answer.
  if (attachedUI == nullptr) {
    engine::Log::Error("LineUpMinigameManager - no line-up panel to show the step on");
    return;
  }
  attachedUI->Init(m_trueIndex, m_clues, m_suspects);
  m_culpritFound = LineUpMinigamePanel::onCulpritFound.Subscribe([this](bool win) { OnCulpritFound(win); });
}

void LineUpMinigameManager::OnCulpritFound(bool win) {
  // Every step of the case stays subscribed for a second chance; only the
  // one being played answers the tap.
  if (!GetGameObject().ActiveInHierarchy()) return;
  Finish(win, 0.0f);
}

void LineUpMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // The event is static and outlives this manager, while its handler captures this; the
  // subscription has to end here.
  m_culpritFound.Reset();
}

}  // namespace Vantor
