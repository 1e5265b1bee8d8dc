#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace Vantor {

// Makes a light blink by pulsing the tint of its material: white, its alpha
// rising from 0 to 1 and back `speed` times a second, starting dark each time
// the object becomes active. With speed 0 the light stays dark. Every renderer
// sharing the material blinks together.
class MaterialBlink : public engine::Component {
 public:
  // The material takes the current tint at once.
  void SetMaterial(std::shared_ptr<engine::Material> material);
  const std::shared_ptr<engine::Material>& GetMaterial() const { return m_mat; }
  // Blinks per second.
  void SetSpeed(float speed) { m_speed = speed; }
  float Speed() const { return m_speed; }

  float Phase() const { return t; }
  engine::Color CurrentColor() const { return m_currentColor; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();

  std::shared_ptr<engine::Material> m_mat;
  float m_speed = 1.0f;
  engine::Color m_currentColor = engine::Color::White().WithAlpha(0.0f);
  float t = 0.0f;
};

}  // namespace Vantor
