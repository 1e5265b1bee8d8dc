#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// An AnalyseDNA step as authored: the recipe (where each of the three layers
// must end, as fractions of the tube's height), the order of the three
// liquid colours, the sample on the bench, the DNA picture the tube shows at
// the end and the face it belongs to.
class AnalyseDNASettings : public AMinigameSettings {
 public:
  // The three liquids. They differ in hue and clearly in lightness (dark
  // blue, mid orange, light yellow), so they stay apart for colour-blind
  // players; each also carries its own shape on the buttons, gauge and lines.
  static constexpr std::array<const char*, 3> kColorNames = {"blue", "orange", "yellow"};
  static constexpr std::array<engine::Color, 3> kColors = {engine::Color::FromRgba8(0x2f, 0x5f, 0xd0),
                                                           engine::Color::FromRgba8(0xf0, 0x8a, 0x24),
                                                           engine::Color::FromRgba8(0xfa, 0xe6, 0x8c)};

  // A layer thinner than this cannot be poured within the tolerance of its
  // line, and a recipe topping out higher leaves no room above the last line.
  static constexpr float kMinLayer = 0.1f;
  static constexpr float kMinFirstTop = 0.15f;
  static constexpr float kMaxLastTop = 0.85f;

  // Target top of layers 0, 1, 2 (bottom to top), increasing.
  std::array<float, 3> recipe{0.3f, 0.55f, 0.8f};
  // Palette index of each layer's colour.
  std::array<int, 3> colors{0, 1, 2};
  std::string sample;
  std::string dna;
  std::string face;

  std::array<engine::Color, 3> LevelColors() const;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const AnalyseDNASettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
