/*
 * Varies a label's opacity along a curve each frame, over the colour captured in Start.
 */
#include "ui/motion/AutoAnimateTextAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

engine::ui::Text* AutoAnimateTextAlpha::Label() const {
  return m_text.Get() != nullptr ? m_text.Get() : GetComponent<engine::ui::Text>();
}

void AutoAnimateTextAlpha::Start() {
  if (engine::ui::Text* text = Label()) m_currentColor = text->GetColor();
}

void AutoAnimateTextAlpha::Update() {
  engine::ui::Text* text = Label();
  if (text == nullptr) return;
  const float t = m_curve.Evaluate(static_cast<float>(engine::Time::GameTime()) * m_speed);
  // With the default alphas, a curve value of 0.5 gives 0.675. Colours set elsewhere after Start
  // are overwritten here.
  text->SetColor(m_currentColor.WithAlpha(m_alphas[0] + (m_alphas[1] - m_alphas[0]) * t));
}

}  // namespace Vantor::UI
