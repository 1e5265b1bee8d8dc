/*
 * Cuts a full-width strip out of the texture by rows and draws it over the whole quad, projected
 * through the camera, so the strip stretches to `size` whatever its height.
 */
#include "engine/render/BandQuadRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldQuad.h"

namespace engine {

const Texture* BandQuadRenderer::ShownTexture() const {
  if (texture) return texture.get();
  if (material) return material->GetTexture(Material::kMainTex).get();
  return nullptr;
}

void BandQuadRenderer::Render(const RenderContext& context) {
  const Texture* shown = ShownTexture();
  if (shown == nullptr || context.camera == nullptr) return;
  const float start = std::clamp(bandStart, 0.0f, 1.0f);
  // Limited to what is left below `start`: a band at 0.75 with height 0.5 shows only the last
  // 0.25.
  const float height = std::clamp(bandHeight, 0.0f, 1.0f - start);
  if (height <= 0.0f) return;
  const Rect src{0, start * shown->Height(), static_cast<float>(shown->Width()), height * shown->Height()};
  const Rect local{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  const auto corners = WorldQuad::Project(*context.camera, GetTransform().LocalToWorldMatrix(), local);
  WorldQuad::Draw(context.renderer, shown, src, corners, MaterialTint(color));
}

}  // namespace engine
