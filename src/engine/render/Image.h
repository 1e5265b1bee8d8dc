#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pixels on the CPU side: RGBA, 8 bits a channel, rows top-down. Pictures are
// decoded or rasterised into one of these before they become a Texture, and
// read-backs of the screen come out as one.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = Color::Clear());

  // A new size; the pixels are undefined afterwards. The memory is kept when it suffices.
  void Resize(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Empty() const { return m_width == 0 || m_height == 0; }

  std::uint8_t* Data() { return m_pixels.data(); }
  const std::uint8_t* Data() const { return m_pixels.data(); }
  std::size_t ByteSize() const { return m_pixels.size(); }
  int Pitch() const { return m_width * 4; }

  Color PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Color color);

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
