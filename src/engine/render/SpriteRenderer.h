#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ARenderer.h"
#include "engine/render/ConvexClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class MaskInteraction { None, VisibleInsideMask };

// Draws a sprite on its object's local plane, sized by the sprite's pixels per
// unit and placed by its pivot. Fills show part of the picture (a gauge, a
// countdown ring); masks limit it to another sprite's area, its rectangle or
// the ellipse inside it (MaskShape).
class SpriteRenderer : public ARenderer, public IColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // One-sided: the picture shows only from the side it faces (its object's
  // -z side, the side a camera at rest looks at), like a label on a box that
  // turns away with its face.
  bool twoSided = true;

  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  MaskInteraction maskInteraction = MaskInteraction::None;
  // The mask to honour; when empty, the nearest SpriteMask on this object or above it.
  Handle<SpriteMask> mask;

  // The sprite's rectangle in local units.
  Rect LocalBounds() const;
  void Render(const RenderContext& context) override;

 private:
  // The part of the picture a linear fill keeps: its local rectangle and texture pixels.
  void LinearCut(Rect& local, Rect& src) const;
  void RenderLinearFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix, Color tint) const;
  void RenderRadialFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix, Color tint);
  // Through an ellipse mask: the picture's triangles cut to the outline.
  void RenderThroughEllipse(Renderer2D& renderer, const Camera& camera, const Mat4& matrix, Color tint,
                            const SpriteMask& mask);
  // The triangles that draw the sprite with its fill, into m_vertices / m_indices.
  void BuildGeometry(const Camera& camera, const Mat4& matrix, Color tint);
  void BuildQuad(const Camera& camera, const Mat4& matrix, Color tint, const Rect& local, const Rect& src);
  void BuildRadialFan(const Camera& camera, const Mat4& matrix, Color tint);
  const SpriteMask* ActiveMask() const;

  // The fill this frame draws with: the renderer's own, or a material's liquid height.
  FillMethod m_method = FillMethod::None;
  float m_amount = 1.0f;
  int m_origin = 0;

  // Kept from frame to frame so drawing does not allocate.
  std::vector<Vertex2D> m_vertices;
  std::vector<int> m_indices;
  std::vector<float> m_offsets;
  std::vector<Vec2> m_outline;
  std::vector<Vertex2D> m_clipped;
  ConvexClip m_clip;
  bool FacesAway(const Camera& camera, const Mat4& matrix) const;
};

}  // namespace engine
