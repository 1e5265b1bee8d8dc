#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vantor::UI {

// Removes a short-lived object (a spark, a "+10" that floats up) a set time
// after it starts, in game time.
class Lifetime : public engine::Component {
 public:
  void SetLifetime(float seconds) { m_lifetime = seconds; }
  float GetLifetime() const { return m_lifetime; }

 protected:
  void Start() override;

 private:
  engine::Routine DestroyLater();

  float m_lifetime = 1.0f;
};

}  // namespace Vantor::UI
