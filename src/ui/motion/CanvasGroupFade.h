#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Vantor::UI {

// Fades a whole group of widgets in or out at a steady speed (opacity per
// second); a hide that reaches nothing tells its owner, which may then close
// the element.
class CanvasGroupFade : public engine::Component {
 public:
  // Own group when none is set.
  void SetCanvasGroup(engine::ui::CanvasGroup* group) { m_canvasGroup = group; }
  void SetFadeSpeed(float speed) { m_fadeSpeed = speed; }
  float FadeSpeed() const { return m_fadeSpeed; }
  void SetAlpha(bool visible, bool instant);
  bool IsInLerp() const { return m_isInLerp; }
  bool Visible() const { return m_visible; }
  float TargetAlpha() const { return m_targetAlpha; }

  std::function<void()> onHideAction;

 protected:
  void Update() override;

 private:
  engine::ui::CanvasGroup* Group() const;

  engine::Handle<engine::ui::CanvasGroup> m_canvasGroup;
  float m_fadeSpeed = 4.0f;
  bool m_isInLerp = false;
  float m_targetAlpha = 1.0f;
  bool m_visible = true;
};

}  // namespace Vantor::UI
