/*
 * Recolours a field picture one pixel at a time. The material's parameters are read once and
 * turned into bytes before the loop, so the loop itself only compares integers and copies four
 * bytes. Threshold and outline width are rounded to the same 0..255 scale as the field's channels.
 */
#include "engine/render/ChannelColorPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

using Rgba = std::array<std::uint8_t, 4>;

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Rgba ToBytes(Color color, float alpha) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

}  // namespace

void ChannelColorPass::Apply(const Image& field, const Material& material, Image& out) {
  out.Resize(field.Width(), field.Height());
  if (field.Empty()) return;
  const float alpha = std::clamp(material.GetFloat(kAlpha, 1.0f), 0.0f, 1.0f);
  // The material's opacity is multiplied into each colour's own alpha here, so the loop can copy
  // colours as they are.
  const std::array<Rgba, 3> colours = {ToBytes(material.GetColor(kColor0, Color::Black()), alpha),
                                       ToBytes(material.GetColor(kColor1, Color::Black()), alpha),
                                       ToBytes(material.GetColor(kColor2, Color::Black()), alpha)};
  const Rgba edge = ToBytes(material.GetColor(kEdgeColor, Color::FromRgba8(0x2b, 0x2d, 0x42)), alpha);
  const int threshold = ToByte(material.GetFloat(kThreshold, kDefaultThreshold));
  // With the defaults the threshold is 128 and the width 31: strengths 128 to 158 become outline,
  // 159 and up the channel's colour. The cap at 255 lets a full channel still reach its own
  // colour.
  const int solid = std::min(255, threshold + ToByte(material.GetFloat(kEdgeWidth, kDefaultEdgeWidth)));

  const std::uint8_t* in = field.Data();
  std::uint8_t* to = out.Data();
  const std::size_t bytes = field.ByteSize();
  for (std::size_t at = 0; at < bytes; at += 4) {
    const int r = in[at];
    const int g = in[at + 1];
    const int b = in[at + 2];
    const int strongest = std::max(r, std::max(g, b));
    // Added spots leave the alpha as cleared: only the colour channels carry the field.
    if (strongest < threshold) {
      to[at] = to[at + 1] = to[at + 2] = to[at + 3] = 0;
      continue;
    }
    // On a tie red wins over green, and green over blue.
    const std::size_t channel = strongest == r ? 0 : (strongest == g ? 1 : 2);
    const Rgba& colour = strongest < solid ? edge : colours[channel];
    to[at] = colour[0];
    to[at + 1] = colour[1];
    to[at + 2] = colour[2];
    to[at + 3] = colour[3];
  }
}

}  // namespace engine
