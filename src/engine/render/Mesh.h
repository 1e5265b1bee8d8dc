#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A low-poly model: corners and the triangles between them (counter-clockwise
// seen from outside), each triangle with its own colour for flat shading.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<std::array<int, 3>> triangles;
  std::vector<Color> colors;  // one per triangle; missing ones are white

  // A box of the given size centred on the origin.
  static Mesh Box(Vec3 size, Color color = Color::White());
  // A square pyramid standing on the origin.
  static Mesh Pyramid(float base, float height, Color color = Color::White());
};

}  // namespace engine
