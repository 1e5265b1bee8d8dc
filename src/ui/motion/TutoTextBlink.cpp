/*
 * Runs a hint's text through fade in, pulse and fade out, one phase step per Update. Show and Hide
 * mostly just set m_loop, whether the hint is wanted, and the phases react to it on later frames.
 * m_animated stays true from Show until the fade out has finished.
 */
#include "ui/motion/TutoTextBlink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

engine::ui::Text* TutoTextBlink::Label() const {
  return m_tutoText.Get() != nullptr ? m_tutoText.Get() : GetComponent<engine::ui::Text>();
}

void TutoTextBlink::Awake() { SetText(m_tutoText.Get()); }

void TutoTextBlink::SetText(engine::ui::Text* text) {
  m_tutoText = text;
  engine::ui::Text* label = Label();
  if (label == nullptr) return;
  // SetAlpha builds on this stored colour, so a tint given to the label later is overwritten on
  // the next alpha change.
  m_tutoTextColor = label->GetColor().WithAlpha(0.0f);
  label->SetColor(m_tutoTextColor);
  label->SetEnabled(false);
}

float TutoTextBlink::Alpha() const {
  const engine::ui::Text* label = Label();
  return label != nullptr ? label->GetColor().a : 0.0f;
}

void TutoTextBlink::SetAlpha(float alpha) {
  if (engine::ui::Text* label = Label()) label->SetColor(m_tutoTextColor.WithAlpha(alpha));
}

void TutoTextBlink::Show() {
  if (m_animated) {
    // Already on screen: setting the flag is enough, and m_t is kept so the pulse does not
    // restart.
    m_loop = true;
    return;
  }
  m_t = 0.0f;
  if (engine::ui::Text* label = Label()) label->SetEnabled(true);
  m_animated = true;
  m_loop = true;
  m_phase = Phase::FadeIn;
}

void TutoTextBlink::Hide() {
  if (m_loop) {
    // The running phase sees the cleared flag on its next update and turns to FadeOut itself.
    m_loop = false;
    return;
  }
  if (m_animated) m_phase = Phase::FadeOut;
}

void TutoTextBlink::Update() {
  const float dt = engine::Time::DeltaTime();
  switch (m_phase) {
    case Phase::Idle:
      return;
    case Phase::FadeIn:
      UpdateFadeIn(dt);
      return;
    case Phase::Pulse:
      UpdatePulse(dt);
      return;
    case Phase::FadeOut:
      UpdateFadeOut(dt);
      return;
  }
}

void TutoTextBlink::UpdateFadeIn(float dt) {
  if (!m_loop) {
    m_phase = Phase::FadeOut;
    return;
  }
  const float alpha = Alpha();
  if (alpha < kShownAlpha) {
    // Each step closes a share of the gap: at speed 4 and dt 0.1, alpha goes 0, 0.4, 0.64. That
    // only creeps up on 1, hence the snap past kShownAlpha. The cap stops a long frame from
    // overshooting.
    SetAlpha(alpha + (1.0f - alpha) * std::min(1.0f, m_fadeSpeed * dt));
    return;
  }
  SetAlpha(1.0f);
  m_phase = Phase::Pulse;
}

void TutoTextBlink::UpdatePulse(float dt) {
  if (!m_loop || !m_animated) {
    m_phase = Phase::FadeOut;
    return;
  }
  m_t += dt;
  SetAlpha(m_tutoAlphaCurve.Evaluate(m_t));
}

void TutoTextBlink::UpdateFadeOut(float dt) {
  const float alpha = Alpha();
  if (alpha > kHiddenAlpha && !m_loop) {
    SetAlpha(alpha - alpha * std::min(1.0f, m_fadeSpeed * dt));
    return;
  }
  if (m_loop) {
    // Asked for again on the way out: back up to the pulse from where it is.
    m_phase = Phase::FadeIn;
    return;
  }
  // Close enough to hidden: alpha snaps to 0 and the label is disabled until the next Show.
  SetAlpha(0.0f);
  m_animated = false;
  m_phase = Phase::Idle;
  if (engine::ui::Text* label = Label()) label->SetEnabled(false);
}

}  // namespace Vantor::UI
