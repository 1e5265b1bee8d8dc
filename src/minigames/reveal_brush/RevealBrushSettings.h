#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// A RevealBrush step as authored: what the brush reveals ("type", kept in
// subKind), the object dusted and the traces hidden on it.
class RevealBrushSettings : public AMinigameSettings {
 public:
  // A hidden trace: the pool picture it stands for (the clue the case keeps,
  // e.g. sprites/fingerprints/fingerprint_05.svg) and where it lies on the
  // object, in world units from the object's centre.
  struct Trace {
    std::string picture;
    engine::Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;  // degrees
  };

  // How far from the object's centre a trace may lie, world units: the
  // object's own picture is about 2.7 x 4 units.
  static constexpr float kMaxTraceOffsetX = 1.6f;
  static constexpr float kMaxTraceOffsetY = 2.2f;
  static constexpr std::size_t kMaxTraces = 4;

  std::string object;
  std::vector<Trace> traces;

  // The accepted values of "type"; each is also the step's counter key
  // suffix ("RevealBrush_DNA").
  static const std::vector<std::string>& SubKinds();
  // The folder a sub-kind's trace pictures come from ("sprites/dna/").
  static std::string PoolFolder(const std::string& subKind);
  // The picture drawn on the object for a pool picture: its powder-revealed
  // form in sprites/reveal_brush/ (the print's ridges without paper, or a smear).
  static std::string HiddenPicture(const std::string& picture);

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const RevealBrushSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
