#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ContentReader.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Vantor {

// An object the player turns, as its file under assets/rotate/ describes it:
// the low-poly model (centred on its pivot, at most 1.5 units from it every way), the
// boxes that block the view through it, and the spots a trace may sit on.
//
//   { "model": { "vertices": [...], "faces": [...] },
//     "blockers": [ { "center": [0, 0, 0], "size": [0.9, 2.4, 0.9] } ],
//     "spots": [ { "name": "label", "position": [0, 0.2, -0.56], "normal": [0, 0, -1],
//                  "up": [0, 1, 0], "size": 0.8 } ] }
//
// A spot lies on the model's surface, outside every blocker (or the object
// would hide its own trace); its normal is the side the trace's picture faces.
class RotateObject {
 public:
  struct Blocker {
    engine::Vec3 center{0.0f};
    engine::Vec3 size{1.0f};
  };
  struct Spot {
    std::string name;
    engine::Vec3 position{0.0f};
    engine::Vec3 normal{0.0f, 0.0f, -1.0f};  // unit length
    engine::Vec3 up{0.0f, 1.0f, 0.0f};       // unit length, square to the normal
    float size = 0.8f;                       // the trace's width, world units
  };

  // How far from its pivot the model may reach: the camera frames this much.
  static constexpr float kMaxReach = 1.5f;

  std::string file;
  engine::Mesh model;
  std::vector<Blocker> blockers;
  std::vector<Spot> spots;

  // The spot of that name, or null.
  const Spot* FindSpot(const std::string& name) const;

  // Reads `file` (relative to the assets folder). Throws ContentError naming
  // the file and field.
  static std::shared_ptr<const RotateObject> Load(const std::filesystem::path& assetsRoot,
                                                  const std::string& file);
  static std::shared_ptr<const RotateObject> Read(const ContentReader& object, const std::string& file);
};

}  // namespace Vantor
