#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor {

// What a found clue or a snapped puzzle piece leaves behind for a moment: a
// gold ring swelling where it lay and a burst of sparks, then the object
// removes itself.
class WorldSparkRing : public engine::Component {
 public:
  static constexpr float kSeconds = 0.6f;
  static constexpr float kRingUnits = 1.6f;  // world units at full swell

  // A new effect at `world`, in the scene's root (it outlives the step), on an
  // object named `objectName`.
  static WorldSparkRing& Spawn(engine::Vec3 world, const engine::Sprite& ring, const engine::Sprite& spark,
                               const char* objectName);

 protected:
  void Update() override;

 private:
  void Apply(float t);

  float m_elapsed = 0.0f;
  engine::Handle<engine::SpriteRenderer> m_ring;
};

}  // namespace Vantor
