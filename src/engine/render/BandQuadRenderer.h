#pragma once

#include <memory>

#include "engine/render/ARenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// A textured quad that shows one horizontal band of its texture: the strips
// of an assembled face each show their own row of whatever picture they get.
// The texture is its own, else the material's "_MainTex"; the tint is `color`
// times the material's "_Color".
class BandQuadRenderer : public ARenderer, public IColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  std::shared_ptr<Texture> texture;
  Color color = Color::White();
  // Quad size in local units, centred on the object.
  Vec2 size{1.0f, 1.0f};
  // The band, as fractions of the texture's height from its top edge.
  float bandStart = 0.0f;
  float bandHeight = 1.0f;

  const Texture* ShownTexture() const;
  void Render(const RenderContext& context) override;
};

}  // namespace engine
