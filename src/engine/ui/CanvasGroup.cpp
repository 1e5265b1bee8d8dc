#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::IsInteractableInHierarchy(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr; node = node->ParentObject()) {
    std::vector<CanvasGroup*> groups = node->GetComponents<CanvasGroup>();
    for (const CanvasGroup* group : groups) {
      if (group->IsActiveAndEnabled() && !group->m_interactable) return false;
    }
  }
  return true;
}

}  // namespace engine::ui
