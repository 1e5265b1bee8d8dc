#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/MotionCurve.h"

namespace engine::ui {
class Text;
}

namespace Vantor::UI {

// A tutorial hint ("Drag the magnifier over the scene") that fades in, pulses
// while the hint is wanted and fades out when it is not. Asking for it again
// while it fades out brings it back rather than restarting it.
class TutoTextBlink : public engine::Component {
 public:
  static constexpr float kShownAlpha = 0.95f;
  static constexpr float kHiddenAlpha = 0.05f;

  // Own text when none is set; hidden at once.
  void SetText(engine::ui::Text* text);
  void SetAlphaCurve(MotionCurve curve) { m_tutoAlphaCurve = std::move(curve); }
  void SetFadeSpeed(float speed) { m_fadeSpeed = speed; }

  void Show();
  void Hide();

  bool IsAnimated() const { return m_animated; }
  bool IsLooping() const { return m_loop; }
  float Alpha() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  enum class Phase { Idle, FadeIn, Pulse, FadeOut };

  engine::ui::Text* Label() const;
  void SetAlpha(float alpha);
  void UpdateFadeIn(float dt);
  void UpdatePulse(float dt);
  void UpdateFadeOut(float dt);

  engine::Handle<engine::ui::Text> m_tutoText;
  engine::Color m_tutoTextColor = engine::Color::White().WithAlpha(0.0f);
  MotionCurve m_tutoAlphaCurve{
      {{0.0f, 1.0f, engine::Ease::InOutSine}, {0.6f, 0.45f, engine::Ease::InOutSine}, {1.2f, 1.0f}},
      MotionCurve::Wrap::Loop};
  float m_t = 0.0f;
  float m_fadeSpeed = 4.0f;
  bool m_animated = false;
  bool m_loop = false;
  Phase m_phase = Phase::Idle;
};

}  // namespace Vantor::UI
