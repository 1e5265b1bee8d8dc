#pragma once

#include "engine/core/Component.h"
#include "engine/tween/IAlphaTarget.h"

namespace engine::ui {

// Fades, freezes or lets the pointer through a whole subtree at once: its alpha
// multiplies every graphic below; a non-interactable group swallows the pointer (its
// widgets show disabled and nothing below it reacts); a group that does not block lets
// the pointer pass to whatever lies behind.
class CanvasGroup : public Component, public IAlphaTarget {
 public:
  float GetAlpha() const override { return m_alpha; }
  void SetAlpha(float alpha) override { m_alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

  // Whether every enabled group at or above `object` leaves it interactable.
  static bool IsInteractableInHierarchy(const GameObject& object);

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
};

}  // namespace engine::ui
