#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class AssetManager;
}

namespace Vantor {

// Loads the pictures that dress a screen (a logo, a backdrop). Such a picture
// is decoration: when it cannot be had (no picture loader on this platform, a
// file not drawn yet, a broken file) the screen goes on without it, and the
// reason is logged once.
class ScenePicture {
 public:
  // `pixelWidth` is the width to rasterise an SVG at (0: its declared size at
  // the screen's scale); the height follows the picture's aspect.
  static std::optional<engine::Sprite> TryLoad(engine::AssetManager* assets, std::string_view relative,
                                               int pixelWidth = 0);
};

}  // namespace Vantor
