#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Reads animation content. A clip file:
//
//   { "name": "drawer_open", "loop": false, "length": 0.6,            (length optional)
//     "tracks": [ { "path": "Drawer", "property": "position",         (path optional: the animator's object)
//                   "keys": [ { "time": 0, "value": [0, 0, 0] },
//                             { "time": 0.6, "value": [0, -1.5, 0], "ease": "OutBack" } ] } ],
//     "events": [ { "time": 0.6, "name": "Opened", "string": "", "float": 0, "int": 0 } ] }
//
// Values: [x, y] or [x, y, z] for position and scale, a number (z) or [x, y, z]
// for rotation in degrees, [r, g, b] or [r, g, b, a] (0..1) for colour, a number
// for alpha, true / false for active.
//
// A controller file names its clips by path, relative to itself:
//
//   { "parameters": [ { "name": "Open", "type": "trigger" }, { "name": "Lit", "type": "bool", "default":
//   false } ],
//     "defaultState": "Closed",
//     "states": [ { "name": "Closed", "clip": "drawer_closed.json", "speed": 1 } ],
//     "transitions": [ { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "Open" } ],
//                        "exitTime": 1.0 } ] }                          ("from": "any" for any state)
//
// Clip paths stay inside the controller's folder. Files are read by ContentReader,
// so its rules hold (unknown members and null refused, integers exact); anything
// missing or wrong throws ContentError naming the file and the field.
class AnimationLoader {
 public:
  static std::shared_ptr<AnimationClip> LoadClip(const std::filesystem::path& path);
  // `sourceName` stands for the file in error messages.
  static std::shared_ptr<AnimationClip> ParseClip(std::string_view text, const std::string& sourceName);

  static std::shared_ptr<AnimatorController> LoadController(const std::filesystem::path& path);
};

}  // namespace engine
