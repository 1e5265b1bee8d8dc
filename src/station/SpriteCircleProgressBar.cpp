/*
 * Drives a bubble's ring and number. The ring follows SetProgression, and the number is moved each
 * frame from the bubble's world position to canvas coordinates. Ring and text may be unset; the
 * values are still stored.
 */
#include "station/SpriteCircleProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vantor {

void SpriteCircleProgressBar::Start() { SetProgression(1.0f); }

// The cut-off keeps the raw share while the ring's fill is clamped: 0.25 gives 0.75 and 0.25, and
// -0.25 gives 1.25 and an empty ring.
void SpriteCircleProgressBar::SetProgression(float percentage) {
  m_cutOff = 1.0f - percentage;
  if (m_circleMask) m_circleMask->fillAmount = std::clamp(percentage, 0.0f, 1.0f);
}

void SpriteCircleProgressBar::SetAmount(int amount) {
  m_amount = amount;
  if (m_amountText) m_amountText->SetText(std::to_string(amount));
}

void SpriteCircleProgressBar::OnEnable() { ShowText(true); }
void SpriteCircleProgressBar::OnDisable() { ShowText(false); }

void SpriteCircleProgressBar::ShowText(bool shown) {
  if (m_amountText) m_amountText->GetGameObject().SetActive(shown);
}

// Runs after the Update calls, so camera moves made there are already counted.
void SpriteCircleProgressBar::LateUpdate() {
  engine::Camera* camera = engine::Camera::Main();
  if (!m_amountText || camera == nullptr) return;
  // The cast needs a text built on a RectTransform.
  auto& rect = static_cast<engine::ui::RectTransform&>(m_amountText->GetTransform());
  const engine::ui::Canvas* canvas = rect.GetCanvas();
  if (canvas == nullptr) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(GetTransform().Position());
  rect.SetAnchoredPosition(canvas->ScreenToCanvas({screen.x, screen.y}));
}

}  // namespace Vantor
