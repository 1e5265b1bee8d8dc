/*
 * Blends a label's colour between two each frame, along a curve on the game clock.
 */
#include "ui/motion/AutoAnimateTextColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

void AutoAnimateTextColor::Update() {
  engine::ui::Text* text = m_text.Get() != nullptr ? m_text.Get() : GetComponent<engine::ui::Text>();
  // The text is looked up every frame, so one may be missing for a while.
  if (text == nullptr) return;
  const float t = m_curve.Evaluate(static_cast<float>(engine::Time::GameTime()) * m_speed);
  text->SetColor(engine::Lerp(m_colors[0], m_colors[1], t));
}

}  // namespace Vantor::UI
