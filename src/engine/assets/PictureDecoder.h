#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// Turns picture files into pixels: PNG (and the other bitmap formats SDL_image
// reads) decoded as they are, SVG rasterised at whatever size is asked for.
// Failures throw a ContentError naming `file`.
class PictureDecoder {
 public:
  static bool LooksLikeSvg(std::span<const std::uint8_t> bytes);
  static Image DecodeBitmap(std::span<const std::uint8_t> bytes, const std::string& file);
  // width or height 0 keeps the aspect ratio; both 0 is the drawing's own size.
  static Image RasterizeSvg(std::span<const std::uint8_t> bytes, int width, int height,
                            const std::string& file);
  // The size the drawing declares (width / height, else its viewBox), in pixels.
  static std::optional<Vec2> SvgNaturalSize(std::string_view text);
};

}  // namespace engine
