#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer2D.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace engine {
class ARenderer;
}

namespace Vantor {

// Puts its object's renderer into the liquid's look: the renderer stops
// drawing itself and is drawn by the nearest MetaballsRenderer above it (the
// step's own), until this object goes.
class MetaballsRegisterRenderer : public engine::Component {
 public:
  // Soft droplets add up (so touching ones merge); the layers are opaque.
  void SetBlend(engine::BlendMode blend) { m_blend = blend; }
  MetaballsRenderer* Target() const { return m_metaballsRenderer.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The look may go first when the whole scene is taken down.
  engine::Handle<MetaballsRenderer> m_metaballsRenderer;
  engine::ARenderer* m_renderer = nullptr;
  engine::BlendMode m_blend = engine::BlendMode::Additive;
};

}  // namespace Vantor
