/*
 * Turns a sprite and its settings into triangles for one UI rect. Draw works out the colour, the
 * texture region and the possibly narrowed rect, lets ImageGeometry fill the vertex buffer for the
 * chosen type, and hands the result to DrawLocal. A missing or invalid texture is passed on as
 * null.
 */
#include "engine/ui/Image.h"

namespace engine::ui {

namespace {
// Sprite pixels per canvas unit at a sprite's pixels-per-unit of 100, as our art is made.
constexpr float kReferencePixelsPerUnit = 100.0f;
}  // namespace

ImageGeometry::UvRect Image::SpriteUv() const {
  const Texture* texture = m_sprite.texture.get();
  // The full range stands in when there is no usable size, which also avoids dividing by zero.
  if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
  Rect pixels = m_sprite.PixelRect();
  float w = static_cast<float>(texture->Width());
  float h = static_cast<float>(texture->Height());
  return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

Rect Image::DrawRect(const Rect& rect) const {
  // Sliced images fill the whole rect even with aspect preservation on.
  if (!m_preserveAspect || m_type == Type::Sliced || !m_sprite.texture) return rect;
  Rect pixels = m_sprite.PixelRect();
  if (pixels.height <= 0) return rect;
  return ImageGeometry::FitAspect(rect, pixels.width / pixels.height);
}

void Image::Draw(const CanvasDrawContext& context) {
  Color color = FinalColor(context);
  if (color.a <= 0.0f) return;
  const Texture* texture = m_sprite.texture && m_sprite.texture->IsValid() ? m_sprite.texture.get() : nullptr;
  ImageGeometry::UvRect uv = SpriteUv();
  Rect rect = DrawRect(context.rect);
  std::vector<Vertex2D>& vertices = Vertices(context);
  switch (m_type) {
    case Type::Simple:
      ImageGeometry::Simple(rect, uv, color, vertices);
      DrawLocal(context, texture, vertices);
      return;
    case Type::Filled:
      ImageGeometry::Filled(rect, uv, m_fill, color, vertices);
      DrawLocal(context, texture, vertices);
      return;
    case Type::Sliced:
      break;
  }
  // Without borders or a texture to measure them against, a sliced image is drawn as one stretched
  // quad.
  if (m_border.IsZero() || texture == nullptr) {
    ImageGeometry::Simple(rect, uv, color, vertices);
    DrawLocal(context, texture, vertices);
    return;
  }
  // At 200 pixels per unit the factor is 100 / 200 = 0.5, so a 20 pixel border becomes 10 units
  // wide.
  float unitsPerPixel =
      kReferencePixelsPerUnit / (m_sprite.pixelsPerUnit > 0 ? m_sprite.pixelsPerUnit : 100.0f);
  ImageGeometry::Border units{m_border.left * unitsPerPixel, m_border.bottom * unitsPerPixel,
                              m_border.right * unitsPerPixel, m_border.top * unitsPerPixel};
  float w = static_cast<float>(texture->Width());
  float h = static_cast<float>(texture->Height());
  // Fractions of the whole texture, not of the sprite's region: 16 pixels of a 256 wide texture
  // are 0.0625.
  ImageGeometry::Border uvBorder{m_border.left / w, m_border.bottom / h, m_border.right / w,
                                 m_border.top / h};
  ImageGeometry::Sliced(rect, uv, units, uvBorder, color, vertices);
  DrawLocal(context, texture, vertices);
}

}  // namespace engine::ui
