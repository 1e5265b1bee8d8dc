#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"

#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"

namespace Vantor {

UI::UIViewType ScriptedMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<ScriptedMinigamePanel>();
}

void ScriptedMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  s_current = this;
}

void ScriptedMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  if (s_current == this) s_current = nullptr;
}

}  // namespace Vantor
