/*
 * Turns pointer events into a pressed and a hovered flag, from which the state and its tint are
 * worked out afresh on each call. The tint is reapplied after flag changes and in every late
 * update, so a change in a canvas group above also shows.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
  m_interactable = interactable;
  // Drops a press in progress; the pointer up that follows then invokes no release.
  if (!interactable) m_pressed = false;
  ApplyTint();
}

bool Button::IsInteractable() const {
  return m_interactable && CanvasGroup::IsInteractableInHierarchy(GetGameObject());
}

AGraphic* Button::TargetGraphic() const {
  if (AGraphic* graphic = m_targetGraphic.Get()) return graphic;
  return GetComponent<AGraphic>();
}

Button::State Button::CurrentState() const {
  // The order sets the priority: a button both pressed and hovered counts as pressed.
  if (!IsInteractable()) return State::Disabled;
  if (m_pressed) return State::Pressed;
  if (m_hovered) return State::Highlighted;
  return State::Normal;
}

void Button::ApplyTint() {
  AGraphic* graphic = TargetGraphic();
  if (graphic == nullptr) return;
  switch (CurrentState()) {
    case State::Normal:
      graphic->SetStateTint(m_colors.normal);
      return;
    case State::Highlighted:
      graphic->SetStateTint(m_colors.highlighted);
      return;
    case State::Pressed:
      graphic->SetStateTint(m_colors.pressed);
      return;
    case State::Disabled:
      graphic->SetStateTint(m_colors.disabled);
      return;
  }
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  m_pressed = true;
  ApplyTint();
  m_onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
  // A release is reported only for a press that was accepted, even if a canvas group has since
  // frozen the button.
  if (!m_pressed) return;
  m_pressed = false;
  ApplyTint();
  m_onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  m_onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData& /*event*/) {
  // Recorded even while not interactable, so the highlight appears once the button can be used
  // again.
  m_hovered = true;
  ApplyTint();
}

void Button::OnPointerExit(const PointerEventData& /*event*/) {
  m_hovered = false;
  ApplyTint();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  m_pressed = false;
  m_hovered = false;
  ApplyTint();
}

// Canvas groups above may change at any time; the tint follows within the frame.
void Button::LateUpdate() { ApplyTint(); }

}  // namespace engine::ui
