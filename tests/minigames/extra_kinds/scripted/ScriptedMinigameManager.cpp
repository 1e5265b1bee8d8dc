#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"

#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"

namespace Vantor {

UI::UIViewType ScriptedMinigameManager::GetSubmenuType() const {
  return UI::UIViewType::Of<ScriptedMinigamePanel>();
}

std::string ScriptedMinigameManager::GetMinigameType() const {
  if (Step() == nullptr) return ScriptedSettings::kName;
  return Step()->SettingsAs<ScriptedSettings>().reportAs;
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
