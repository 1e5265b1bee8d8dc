#include "engine/ui/RawImage.h"

#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

std::shared_ptr<Texture> RawImage::CurrentTexture() const {
  if (m_renderTexture) return m_renderTexture->Get();
  return m_texture;
}

void RawImage::Draw(const CanvasDrawContext& context) {
  Color color = FinalColor(context);
  if (color.a <= 0.0f) return;
  std::shared_ptr<Texture> texture = CurrentTexture();
  // Nothing drawn into the target yet: show nothing rather than a white block.
  if (!texture || !texture->IsValid()) return;
  std::vector<Vertex2D>& vertices = Vertices(context);
  ImageGeometry::Simple(context.rect, m_uvRect, color, vertices);
  DrawLocal(context, texture.get(), vertices);
}

}  // namespace engine::ui
