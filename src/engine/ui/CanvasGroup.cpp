/*
 * Tells whether an object may react to input by climbing from it to the root, stopping at the
 * first enabled group that is not interactable.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::IsInteractableInHierarchy(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr; node = node->ParentObject()) {
    bool blocked = false;
    node->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
      blocked = blocked || (group.IsActiveAndEnabled() && !group.m_interactable);
    });
    if (blocked) return false;
  }
  return true;
}

}  // namespace engine::ui
