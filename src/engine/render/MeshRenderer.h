#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/ARenderer.h"
#include "engine/render/Mesh.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// Draws a low-poly mesh with flat shading under one directional light,
// projected on the CPU (perspective or orthographic, as the camera is) and
// painted back to front. Triangles facing away from the camera are skipped.
class MeshRenderer : public ARenderer, public IColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }

  Mesh mesh;
  Color color = Color::White();
  // Direction the light travels, in world space.
  Vec3 lightDirection{-0.4f, -0.7f, 0.6f};
  float ambient = 0.35f;

  void Render(const RenderContext& context) override;

 private:
  struct Face {
    float depth;
    std::size_t index;  // the triangle's place in the mesh: ties keep mesh order
    Vertex2D corners[3];
  };
  std::vector<Face> m_faces;
  std::vector<Vertex2D> m_vertices;
  // Corners in world and camera space, kept from frame to frame.
  std::vector<Vec3> m_world;
  std::vector<Vec3> m_view;
};

}  // namespace engine
