#pragma once

#include <vector>

#include "engine/render/ARenderer.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// A strip through its points, its width and colour blending from start to end.
// Widths are in world units; joints are mitred (capped so sharp turns do not spike).
class LineRenderer : public ARenderer, public IColorTarget {
 public:
  // As one colour (tweens, clips): setting it makes the line plain, end to end.
  Color GetColor() const override { return startColor; }
  void SetColor(Color value) override { startColor = endColor = value; }

  std::vector<Vec3> points;
  // Points are world positions; otherwise they move with this object.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
  void Render(const RenderContext& context) override;

 private:
  std::vector<Vertex2D> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace engine
