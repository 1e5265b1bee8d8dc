/*
 * Blends an image's colour between two each frame, along a curve.
 */
#include "ui/motion/AutoAnimateColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Vantor::UI {

void AutoAnimateColor::Update() {
  engine::ui::Image* image = m_img.Get() != nullptr ? m_img.Get() : GetComponent<engine::ui::Image>();
  if (image == nullptr) return;
  // Read from the clock, not accumulated, so equal speeds and curves stay in step.
  const float t = m_curve.Evaluate(static_cast<float>(engine::Time::GameTime()) * m_speed);
  image->SetColor(engine::Lerp(m_colors[0], m_colors[1], t));
}

}  // namespace Vantor::UI
