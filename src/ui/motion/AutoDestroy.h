#pragma once

#include "engine/core/Component.h"

namespace Vantor::UI {

// Removes an effect a set time after each time it shows, or at once when its
// animation says it is done.
class AutoDestroy : public engine::Component {
 public:
  void SetTimer(float seconds) { m_timer = seconds; }
  float Elapsed() const { return m_elapsed; }
  // Called from an animation's last frame.
  void DestroyOnFinishAE();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float m_timer = 1.0f;
  float m_elapsed = 0.0f;
};

}  // namespace Vantor::UI
