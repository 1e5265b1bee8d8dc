#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace engine {

// Cuts triangles down to a convex outline on screen (Sutherland-Hodgman), so
// a picture can be shown through a round window: what lies outside is dropped,
// and the corners made on the outline take the colour and texture coordinate
// of the point they cut. Nothing here asks for memory once the scratch lists
// have grown to the largest shape drawn.
class ConvexClip {
 public:
  // The triangles of `vertices` (every three indices one triangle; empty
  // indices: every three vertices) cut to `outline` (a convex polygon of
  // either winding), appended to `out` as a plain triangle list.
  void Clip(std::span<const Vertex2D> vertices, std::span<const int> indices, std::span<const Vec2> outline,
            std::vector<Vertex2D>& out);

 private:
  void ClipTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, std::span<const Vec2> outline,
                    float winding, std::vector<Vertex2D>& out);

  std::vector<Vertex2D> m_polygon;
  std::vector<Vertex2D> m_next;
};

}  // namespace engine
