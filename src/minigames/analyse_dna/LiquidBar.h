#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "util/Event.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor {

// One marked line in the tube, where a layer must end. While the manager says
// the layer is right the line shows pure green and its tick appears (a shape,
// not only a colour); at the win it fades out over a second. A safeguard line
// keeps its colour and never fades.
class LiquidBar : public engine::Component {
 public:
  static constexpr engine::Color kFineColor{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr float kFadeSeconds = 1.0f;

  // Written by the manager every frame.
  bool isFine = false;

  void SetParts(engine::SpriteRenderer* line, engine::GameObject* tick, std::string colorTag);
  void SetSafeGuard(bool safeGuard) { m_isSafeGuard = safeGuard; }
  // Back to a fresh line, visible, for a new start of the step.
  void ResetBar();
  bool IsFinished() const { return m_isFinished; }
  const std::string& ColorTag() const { return m_colorTag; }
  engine::Color ShownColor() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnWinHideBars();

  engine::SpriteRenderer* m_renderer = nullptr;
  engine::GameObject* m_tick = nullptr;
  std::string m_colorTag;
  bool m_isSafeGuard = false;
  engine::Color m_baseColor = engine::Color::White();
  bool m_isFinished = false;
  Utils::Event<>::Subscription m_winHideBars;
};

}  // namespace Vantor
