#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Vantor {

// The DNA picture that comes into view in the tube at the win: half a second
// after it is shown it turns, over one second, from its authored colour (a
// faint dark print) to opaque white, its own colours.
class DNAToReveal : public engine::Component {
 public:
  static constexpr float kBlendDelay = 0.5f;
  static constexpr float kBlendSeconds = 1.0f;

  void SetRenderer(engine::SpriteRenderer* renderer) { m_spriteRenderer = renderer; }
  void SetSprite(const engine::Sprite& sprite);
  bool Blending() const { return m_blending; }
  float Timer() const { return m_timer; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  bool m_blending = false;
  float m_timer = 0.0f;
};

}  // namespace Vantor
