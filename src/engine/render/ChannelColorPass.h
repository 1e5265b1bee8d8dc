#pragma once

#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

// What a blob shader does, on the CPU: a picture whose red, green and blue
// channels each carry a field (soft round spots added together, solid areas)
// becomes a picture in three colours. A pixel takes the colour of its
// strongest channel where that channel reaches the threshold, a dark edge
// colour just above the threshold, and nothing below it, so spots that touch
// merge into one outlined shape. Cheap enough per frame on a downsampled
// picture.
class ChannelColorPass {
 public:
  // Material parameters read by Apply.
  static constexpr const char* kColor0 = "_Color0";        // the red channel's colour
  static constexpr const char* kColor1 = "_Color1";        // the green channel's
  static constexpr const char* kColor2 = "_Color2";        // the blue channel's
  static constexpr const char* kAlpha = "_Alpha";          // opacity of everything, default 1
  static constexpr const char* kThreshold = "_Threshold";  // field level of the shape's edge, default 0.5
  static constexpr const char* kEdgeColor = "_EdgeColor";  // outline colour, default a dark ink
  static constexpr const char* kEdgeWidth =
      "_EdgeWidth";  // field range above the threshold drawn as outline, default 0.12

  static constexpr float kDefaultThreshold = 0.5f;
  static constexpr float kDefaultEdgeWidth = 0.12f;

  // `out` takes the field's size (its memory is kept when the size is unchanged).
  static void Apply(const Image& field, const Material& material, Image& out);
};

}  // namespace engine
