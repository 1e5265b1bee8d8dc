/*
 * Switches a panel's game object on and off, sends its back button to the manager's back action,
 * and fades two groups of controls as the finger nears them. While the fade is enabled, Update
 * compares a group's height with the finger's, a tween moves the panel's own alpha float towards 0
 * or 1, and that float is then copied to the canvas group. The groups are looked up once, on the
 * first such pass, so topUI and botUI must be set before it.
 */
#include "ui/AUIPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "ui/AUIManager.h"

namespace Vantor::UI {

void AUIPanel::SetBackButton(ViewButton* button) {
  // The old subscription goes first, so a replaced or removed button no longer triggers the back
  // action.
  m_backClicked.Reset();
  m_backButton = button;
  if (button == nullptr) return;
  m_backClicked = ClickOf(*button).Subscribe([this] { OnBackButtonPressed(); });
}

void AUIPanel::OnBackButtonPressed() {
  if (m_UIManager != nullptr) m_UIManager->Back(false);
}

bool AUIPanel::IsShown() const { return GetGameObject().ActiveSelf(); }

void AUIPanel::Show() { GetGameObject().SetActive(true); }

void AUIPanel::Hide() { GetGameObject().SetActive(false); }

void AUIPanel::Update() {
  if (hideUICursorOverlay) HideControlsUnderFinger();
}

void AUIPanel::BuildFadeGroups() {
  m_fadeGroupsBuilt = true;
  engine::GameObject* objects[2] = {topUI, botUI};
  float* values[2] = {&m_alphaTop, &m_alphaBot};
  for (int i = 0; i < 2; ++i) {
    m_fadeGroups[i].value = values[i];
    if (objects[i] == nullptr) continue;
    auto* group = objects[i]->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) group = &objects[i]->AddComponent<engine::ui::CanvasGroup>();
    m_fadeGroups[i].group = group;
  }
}

bool AUIPanel::GroupHeight(const engine::ui::CanvasGroup& group, float& y) {
  // Without a rect transform or a canvas there is no height to give: y stays untouched and the
  // caller treats the group as out of reach.
  const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&group.GetTransform());
  const engine::ui::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
  if (canvas == nullptr) return false;
  const engine::Rect area = rect->CanvasRect();
  const engine::Vec2 screen = canvas->CanvasToScreen({area.x + area.width / 2, area.y + area.height / 2});
  y = SlideArea::ScreenPointToWorld(screen).y;
  return true;
}

void AUIPanel::HideControlsUnderFinger() {
  if (!m_fadeGroupsBuilt) BuildFadeGroups();
  const engine::Camera* camera = engine::Camera::Main();
  const float cameraY = camera != nullptr ? camera->GetTransform().Position().y : 0.0f;
  const float fingerY = InputManager::cursorPosition().y + cameraY;
  const bool moving = InputManager::isMoving();
  for (FadeGroup& fade : m_fadeGroups) {
    engine::ui::CanvasGroup* group = fade.group.Get();
    if (group == nullptr) continue;
    float groupY = 0.0f;
    const bool placed = GroupHeight(*group, groupY);
    // Only height counts, and cameraY cancels out because both heights include it. A group at 4
    // fades for a finger between 0.8 and 4.8: at 3, |3 + 1.2 - 4| = 0.2, which is under 2.
    if (moving && placed && std::abs(fingerY + kFingerOffset - (groupY + cameraY)) < kFingerReach) {
      FadeTo(fade, 0.0f, kFadeAwaySeconds);
    } else if (moving) {
      FadeTo(fade, 1.0f, kFadeBackWhileMovingSeconds);
    } else {
      FadeTo(fade, 1.0f, kFadeBackSeconds);
    }
    group->SetAlpha(*fade.value);
  }
}

void AUIPanel::FadeTo(FadeGroup& fade, float target, float seconds) {
  // A new tween only when the aim changes: restarting it every frame would
  // never let it get anywhere.
  if (fade.tween.IsActive() && fade.target == target && fade.seconds == seconds) return;
  if (!fade.tween.IsActive() && *fade.value == target) return;
  // Two tweens must not write the same float. The new one reads its start from the float, so a
  // change of aim halfway carries on from the present alpha.
  fade.tween.Kill();
  fade.target = target;
  fade.seconds = seconds;
  float* value = fade.value;
  fade.tween = engine::Tween::To<float>([value] { return *value; }, [value](const float& v) { *value = v; },
                                        target, seconds)
                   .SetTarget(static_cast<engine::Component&>(*this));
}

}  // namespace Vantor::UI
