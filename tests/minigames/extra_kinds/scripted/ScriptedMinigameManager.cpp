/*
 * Reports the type string chosen by the step's settings, and keeps a static pointer to the manager
 * initialised last, which tests reach through Current().
 */
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"

#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"

namespace Vantor {

UI::UIViewType ScriptedMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<ScriptedMinigamePanel>();
}

std::string ScriptedMinigameManager::GetMinigameType() const {
  if (Step() == nullptr) return ScriptedSettings::kName;
  // Standing in for a shipped kind's step, it reports that step's type string.
  const auto* scripted = dynamic_cast<const ScriptedSettings*>(Step()->settings.get());
  return scripted != nullptr ? scripted->reportAs : Step()->TypeString();
}

void ScriptedMinigameManager::Init(int stepIndex) {
  AMinigameManager::Init(stepIndex);
  s_current = this;
}

void ScriptedMinigameManager::OnDestroy() {
  AMinigameManager::OnDestroy();
  // An older manager destroyed after a newer one's Init must not wipe the pointer, hence the
  // check.
  if (s_current == this) s_current = nullptr;
}

}  // namespace Vantor
