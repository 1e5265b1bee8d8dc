#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ContentReader.h"
#include "engine/render/Mesh.h"

namespace engine {

// Reads a low-poly model written in content:
//
//   { "vertices": [[-0.5, 0, -0.5], [0.5, 0, -0.5], [0, 1, 0], ...],
//     "faces": [ { "corners": [0, 1, 2], "color": "#8d99ae" },
//                { "corners": [3, 2, 1, 0], "color": [0.2, 0.4, 0.8, 1] } ] }
//
// A face is a flat convex polygon of 3 or more corners, counter-clockwise seen
// from outside, cut into a fan of triangles that all keep its colour. Colours
// are "#rrggbb" or [r, g, b] / [r, g, b, a] in 0..1; a face without one is
// white. Files are read by ContentReader (unknown members refused); a corner
// index outside the vertex list, a face of fewer than 3 corners or a model
// without faces throws ContentError naming the file and the field.
class MeshLoader {
 public:
  static Mesh Load(const std::filesystem::path& path);
  // `sourceName` stands for the file in error messages.
  static Mesh Parse(std::string_view text, const std::string& sourceName);
  // A model held in a member of a larger content file.
  static Mesh Read(const ContentReader& model);
};

}  // namespace engine
