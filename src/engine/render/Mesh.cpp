/*
 * Builds closed solids from shared corners, with one colour entry per triangle.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh Mesh::Box(Vec3 size, Color color) {
  const Vec3 h = size * 0.5f;
  Mesh mesh;
  mesh.vertices = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                   {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  // Two triangles per side. The corner order makes the cross product of the edges point outward,
  // which MeshRenderer relies on for culling and light.
  mesh.triangles = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                    {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
  mesh.colors.assign(mesh.triangles.size(), color);
  return mesh;
}

Mesh Mesh::Pyramid(float base, float height, Color color) {
  const float b = base * 0.5f;
  Mesh mesh;
  mesh.vertices = {{-b, 0, -b}, {b, 0, -b}, {b, 0, b}, {-b, 0, b}, {0, height, 0}};
  // The first two triangles form the base, facing down; the others meet at the tip, vertex 4.
  mesh.triangles = {{0, 1, 2}, {0, 2, 3}, {0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {3, 4, 0}};
  mesh.colors.assign(mesh.triangles.size(), color);
  return mesh;
}

}  // namespace engine
