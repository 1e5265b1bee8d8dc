#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A Scan step as authored: what the scanner looks for ("type", kept in
// subKind), the surface swept, and the evidence hidden on it.
class ScanSettings : public AMinigameSettings {
 public:
  // The hidden evidence: the pool picture it stands for (the clue the case
  // keeps), where it lies and how big it is drawn under the lens.
  struct Evidence {
    std::string picture;
    engine::Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;  // degrees
    float size = 1.4f;      // world units across
  };

  // Where evidence may lie, world units from the step's place: on the
  // surface and clear of the title card at the top.
  static constexpr float kMaxOffsetX = 2.2f;
  static constexpr float kMinOffsetY = -3.6f;
  static constexpr float kMaxOffsetY = 2.0f;

  std::string scene;  // sprites/scan/scene_NAME.svg; the lens shows scene_NAME_scan.svg
  Evidence evidence;

  // The accepted values of "type"; each is also the step's counter key
  // suffix ("Scan_DNA").
  static const std::vector<std::string>& SubKinds();
  // The pool folder a sub-kind's evidence comes from ("sprites/weapons/").
  static std::string PoolFolder(const std::string& subKind);
  // What the lens shows for a pool picture: sprites/scan/hidden_<its name>.
  static std::string HiddenPicture(const std::string& picture);
  // The lens form of a surface: the same name with "_scan" before ".svg".
  static std::string LensPicture(const std::string& scene);

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const ScanSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
