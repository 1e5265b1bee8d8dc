#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ChannelColorPass.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"

namespace engine {
namespace {

const Color kBlue = Color::FromRgba8(0x2f, 0x6f, 0xde);
const Color kOrange = Color::FromRgba8(0xf0, 0x8a, 0x24);
const Color kYellow = Color::FromRgba8(0xf9, 0xe2, 0x7a);
const Color kInk = Color::FromRgba8(0x2b, 0x2d, 0x42);

Material Colours(float alpha) {
  Material material("blobs");
  material.SetColor(ChannelColorPass::kColor0, kBlue);
  material.SetColor(ChannelColorPass::kColor1, kOrange);
  material.SetColor(ChannelColorPass::kColor2, kYellow);
  material.SetFloat(ChannelColorPass::kAlpha, alpha);
  return material;
}

bool Same(Color a, Color b) {
  const float step = 1.0f / 255.0f;
  return std::abs(a.r - b.r) < step && std::abs(a.g - b.g) < step && std::abs(a.b - b.b) < step &&
         std::abs(a.a - b.a) < step;
}

// Each pixel of the field is one case: the strongest channel picks the
// colour, a field just over the threshold is the outline, below it nothing.
TEST(ChannelColorPassTest, TheStrongestChannelOverTheThresholdPicksTheColour) {
  struct Case {
    Color field;
    Color shown;
  };
  const Case cases[] = {
      {Color::FromRgba8(255, 0, 0, 0), kBlue},        // added spots leave the alpha at 0
      {Color::FromRgba8(40, 230, 90, 255), kOrange},  // green wins
      {Color::FromRgba8(100, 20, 200, 255), kYellow},
      {Color::FromRgba8(140, 0, 0, 0), kInk},              // just over half: the edge
      {Color::FromRgba8(120, 100, 0, 0), Color::Clear()},  // under the threshold
  };
  Image field(static_cast<int>(std::size(cases)), 1);
  for (int x = 0; x < field.Width(); ++x) field.SetPixel(x, 0, cases[x].field);
  Image out;
  ChannelColorPass::Apply(field, Colours(1.0f), out);
  ASSERT_EQ(out.Width(), field.Width());
  for (int x = 0; x < field.Width(); ++x)
    EXPECT_TRUE(Same(out.PixelAt(x, 0), cases[x].shown)) << "case " << x;
}

TEST(ChannelColorPassTest, AlphaFadesEverythingAndTheOutputKeepsItsMemory) {
  Image field(4, 4, Color::FromRgba8(0, 0, 255, 255));
  Image out(4, 4);
  const std::uint8_t* memory = out.Data();
  ChannelColorPass::Apply(field, Colours(0.5f), out);
  EXPECT_EQ(out.Data(), memory);
  EXPECT_NEAR(out.PixelAt(2, 2).a, 0.5f, 1.0f / 255.0f);
  EXPECT_TRUE(Same(out.PixelAt(2, 2).WithAlpha(1.0f), kYellow));
}

// A read-back into the same picture every frame reuses its memory.
TEST(ChannelColorPassTest, ReadPixelsIntoReusesThePicture) {
  auto renderer = Renderer2D::CreateSoftware(8, 6);
  auto target = renderer->CreateRenderTarget(8, 6);
  renderer->PushRenderTarget(target.get());
  renderer->Clear(Color::FromRgba8(0, 255, 0, 255));
  Image read;
  renderer->ReadPixelsInto(read);
  const std::uint8_t* memory = read.Data();
  renderer->Clear(Color::FromRgba8(255, 0, 0, 255));
  renderer->ReadPixelsInto(read);
  renderer->PopRenderTarget();
  EXPECT_EQ(read.Data(), memory);
  ASSERT_EQ(read.Width(), 8);
  EXPECT_TRUE(Same(read.PixelAt(3, 3), Color::FromRgba8(255, 0, 0, 255)));
}

}  // namespace
}  // namespace engine
