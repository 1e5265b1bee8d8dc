/*
 * Keeps an RGBA picture in one byte vector sized width x height x 4, with negative sizes taken as
 * 0. Float colours are clamped and rounded to bytes on the way in, and single-pixel access is
 * bounds-checked.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The pixel count uses the clamped members, so they must stay declared before m_pixels.
Image::Image(int width, int height, Color fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4) {
  // The vector starts zeroed, which is already transparent black: pictures
  // about to be overwritten (decoding, cache reads) skip the fill.
  const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  if ((rgba[0] | rgba[1] | rgba[2] | rgba[3]) == 0) return;
  for (std::size_t at = 0; at < m_pixels.size(); at += 4) std::memcpy(&m_pixels[at], rgba, 4);
}

void Image::Resize(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
}

Color Image::PixelAt(int x, int y) const {
  // A read outside the picture gives the clear colour; a write outside is dropped.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::Clear();
  // Row first, then column: (2, 1) in a picture 10 wide starts at byte (10 + 2) * 4 = 48.
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  return Color::FromRgba8(m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]);
}

void Image::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
  m_pixels[at] = ToByte(color.r);
  m_pixels[at + 1] = ToByte(color.g);
  m_pixels[at + 2] = ToByte(color.b);
  m_pixels[at + 3] = ToByte(color.a);
}

}  // namespace engine
