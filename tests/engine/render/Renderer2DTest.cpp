/*
 * Draws into a 64 x 64 software renderer, reads the picture back and counts the pixels that differ
 * from the expected colour. The fixture builds a fresh renderer for each of its tests, so clips,
 * targets or pictures left behind by one cannot reach the next. The usual path is an image turned
 * into a texture, a draw call, then ReadPixels and Mismatches over chosen rectangles. Other tests
 * check allocation, texture lifetime and rejected arguments. The window test stands apart: it
 * makes its own SDL window and a renderer bound to it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "../ui/AllocationCounter.h"
#include "engine/render/Renderer2D.h"

namespace engine {
namespace {

const Color kRed = Color::FromRgba8(255, 0, 0);
const Color kGreen = Color::FromRgba8(0, 255, 0);
const Color kBlue = Color::FromRgba8(0, 0, 255);
const Color kWhite = Color::White();

// The default tolerance allows two steps of an 8-bit channel, about 0.0078, so rounding in scaling
// or blending does not fail a test. Alpha is compared as well.
bool Near(Color a, Color b, float tolerance = 2.0f / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Counts pixels of `image` inside `area` that are not `expected`.
int Mismatches(const Image& image, const Rect& area, Color expected) {
  int wrong = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      if (!Near(image.PixelAt(x, y), expected)) ++wrong;
    }
  }
  return wrong;
}

// Four horizontal bands of 8 rows each: red, green, blue, white from the top.
Image Stripes() {
  Image image(16, 32);
  const Color bands[4] = {kRed, kGreen, kBlue, kWhite};
  for (int y = 0; y < 32; ++y) {
    // Integer division picks the band: row 7 gives 0 (red), row 8 gives 1 (green), row 31 gives 3
    // (white).
    for (int x = 0; x < 16; ++x) image.SetPixel(x, y, bands[y / 8]);
  }
  return image;
}

class Renderer2DTest : public ::testing::Test {
 protected:
  std::unique_ptr<Renderer2D> m_renderer = Renderer2D::CreateSoftware(64, 64);
};

TEST_F(Renderer2DTest, DrawsOnlyTheRequestedBandOfATexture) {
  auto texture = m_renderer->CreateTexture(Stripes());
  // The green band (rows 8..15), stretched over a 32 x 32 square: through the
  // blit path and through the geometry path.
  const Rect band{0, 8, 16, 8};
  m_renderer->Clear(Color::Black());
  m_renderer->DrawTexture(*texture, band, {0, 0, 32, 32});
  // The corners run clockwise from the top left, matching the band's corners in that order.
  // Another order would turn or twist the picture.
  m_renderer->DrawQuad(texture.get(), band, {Vec2{32, 32}, Vec2{64, 32}, Vec2{64, 64}, Vec2{32, 64}});
  const Image pixels = m_renderer->ReadPixels();
  EXPECT_EQ(Mismatches(pixels, {0, 0, 32, 32}, kGreen), 0);
  // One pixel is left out along each side of the quad, so only its inside is held to the exact
  // colour.
  EXPECT_EQ(Mismatches(pixels, {33, 33, 30, 30}, kGreen), 0);
  EXPECT_EQ(Mismatches(pixels, {32, 0, 32, 32}, Color::Black()), 0);
}

TEST_F(Renderer2DTest, FlipAndTintApplyToTheTexture) {
  auto texture = m_renderer->CreateTexture(Stripes());
  m_renderer->Clear(Color::Black());
  // The empty source rectangle stands for the whole texture. At 16 x 32 it is drawn unscaled, so
  // flipping moves source rows 24..31 to rows 0..7.
  m_renderer->DrawTexture(*texture, {}, {0, 0, 16, 32}, kWhite, Flip::Vertical);
  m_renderer->DrawTexture(*texture, {0, 24, 16, 8}, {32, 0, 16, 16}, Color{1, 0, 1, 1});
  const Image pixels = m_renderer->ReadPixels();
  EXPECT_EQ(Mismatches(pixels, {0, 0, 16, 8}, kWhite), 0);  // the bottom band came to the top
  EXPECT_EQ(Mismatches(pixels, {0, 24, 16, 8}, kRed), 0);
  EXPECT_EQ(Mismatches(pixels, {32, 0, 16, 16}, Color{1, 0, 1, 1}), 0);  // white times magenta
}

TEST_F(Renderer2DTest, AlphaTintBlendsOverWhatIsThere) {
  m_renderer->Clear(kBlue);
  // Half of red over blue gives r = 1 * 0.5 + 0 * 0.5 and b = 0 * 0.5 + 1 * 0.5. Both are 0.5,
  // give or take the rounding to 8 bits.
  m_renderer->FillRect({0, 0, 64, 64}, kRed.WithAlpha(0.5f));
  const Color mixed = m_renderer->ReadPixels().PixelAt(10, 10);
  EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
  EXPECT_NEAR(mixed.b, 0.5f, 0.02f);
}

TEST_F(Renderer2DTest, NestedClipsIntersectAndPopRestores) {
  m_renderer->Clear(Color::Black());
  m_renderer->PushClip({0, 0, 32, 64});
  m_renderer->PushClip({16, 0, 48, 16});  // leaves x 16..31, y 0..15
  m_renderer->FillRect({0, 0, 64, 64}, kRed);
  m_renderer->PopClip();
  m_renderer->FillRect({0, 32, 64, 32}, kGreen);  // outer clip only: x 0..31
  m_renderer->PopClip();
  m_renderer->PopClip();  // one too many: ignored
  // Lies outside both earlier clips, so it shows only if the clip stack is really empty and the
  // surplus pop did no harm.
  m_renderer->FillRect({60, 0, 4, 4}, kBlue);
  const Image pixels = m_renderer->ReadPixels();
  EXPECT_EQ(Mismatches(pixels, {16, 0, 16, 16}, kRed), 0);
  EXPECT_EQ(Mismatches(pixels, {0, 0, 16, 16}, Color::Black()), 0);
  EXPECT_EQ(Mismatches(pixels, {0, 32, 32, 32}, kGreen), 0);
  EXPECT_EQ(Mismatches(pixels, {32, 32, 32, 32}, Color::Black()), 0);
  EXPECT_EQ(Mismatches(pixels, {60, 0, 4, 4}, kBlue), 0);
}

TEST_F(Renderer2DTest, EmptyClipDrawsNothing) {
  m_renderer->Clear(Color::Black());
  m_renderer->PushClip({10, 10, 10, 10});
  // The two clips do not overlap. Their empty intersection has to block drawing and must not be
  // taken for "no clip", for rectangles and polygons alike.
  m_renderer->PushClip({40, 40, 10, 10});
  m_renderer->FillRect({0, 0, 64, 64}, kRed);
  m_renderer->FillPolygon(std::vector<Vec2>{{0, 0}, {64, 0}, {64, 64}}, kRed);
  EXPECT_EQ(Mismatches(m_renderer->ReadPixels(), {0, 0, 64, 64}, Color::Black()), 0);
}

TEST_F(Renderer2DTest, RenderTargetKeepsItsOwnPictureAndClips) {
  auto target = m_renderer->CreateRenderTarget(16, 16);
  m_renderer->Clear(Color::Black());
  m_renderer->PushClip({0, 0, 8, 8});
  m_renderer->PushRenderTarget(target.get());
  EXPECT_EQ(m_renderer->Width(), 16);
  m_renderer->Clear(kGreen);  // not limited by the screen's clip
  // Eight rows of red over a green target give the two halves that are looked for later. The fill
  // is 16 wide, past the 8 x 8 clip still pushed on the screen.
  m_renderer->FillRect({0, 0, 16, 8}, kRed);
  // While a target is pushed, ReadPixels reads that target: row 12 lies below the red half.
  EXPECT_TRUE(Near(m_renderer->ReadPixels().PixelAt(4, 12), kGreen));
  m_renderer->PopRenderTarget();
  EXPECT_EQ(m_renderer->Width(), 64);
  // Comes after PopRenderTarget because clips belong to the surface they were pushed on. This one
  // removes the screen's 8 x 8 clip, which would otherwise hide the texture drawn at 32, 32.
  m_renderer->PopClip();
  m_renderer->DrawTexture(*target, {}, {32, 32, 32, 32});
  const Image pixels = m_renderer->ReadPixels();
  EXPECT_EQ(Mismatches(pixels, {32, 32, 32, 16}, kRed), 0);
  EXPECT_EQ(Mismatches(pixels, {32, 48, 32, 16}, kGreen), 0);
  EXPECT_EQ(Mismatches(pixels, {0, 0, 32, 32}, Color::Black()), 0);
}

TEST_F(Renderer2DTest, PolygonCoversItsInsideOnly) {
  m_renderer->Clear(Color::Black());
  const std::vector<Vec2> square{{8, 8}, {40, 8}, {40, 40}, {8, 40}};
  m_renderer->FillPolygon(square, kBlue);
  const Image pixels = m_renderer->ReadPixels();
  // The checks keep 2 pixels inside the edges and 4 pixels outside the right one, so they do not
  // depend on how border pixels are covered.
  EXPECT_EQ(Mismatches(pixels, {10, 10, 28, 28}, kBlue), 0);
  EXPECT_EQ(Mismatches(pixels, {44, 0, 20, 64}, Color::Black()), 0);
}

// Every picture, label and line of a frame goes through DrawGeometry: it asks for no
// memory once warm.
TEST_F(Renderer2DTest, DrawingTrianglesAllocatesNothingOnceWarm) {
  auto texture = m_renderer->CreateTexture(Stripes());
  const std::array<Vec2, 4> corners{Vec2{4, 4}, Vec2{40, 8}, Vec2{36, 40}, Vec2{8, 36}};
  m_renderer->DrawQuad(texture.get(), {}, corners);
  // Starts counting after the first draw, which may still grow buffers. The corners sit in a
  // std::array, so the loop itself adds no heap request.
  ui::AllocationCounter counter;
  for (int i = 0; i < 10; ++i) m_renderer->DrawQuad(texture.get(), {}, corners);
  EXPECT_EQ(counter.Count(), 0u);
}

TEST_F(Renderer2DTest, TextureOutlivingItsRendererIsInertNotFreedTwice) {
  auto texture = m_renderer->CreateTexture(Stripes());
  EXPECT_TRUE(texture->IsValid());
  // Destroys the renderer first. The texture's own destructor runs at the end of the test, when no
  // renderer is left to release anything through.
  m_renderer.reset();
  EXPECT_FALSE(texture->IsValid());
  EXPECT_EQ(texture->Handle(), nullptr);
}

TEST_F(Renderer2DTest, RejectsBadSizesAndNonTargets) {
  EXPECT_THROW(Renderer2D::CreateSoftware(0, 10), std::invalid_argument);
  EXPECT_THROW(m_renderer->CreateTexture(Image()), std::invalid_argument);
  auto plain = m_renderer->CreateTexture(Stripes());
  EXPECT_THROW(m_renderer->PushRenderTarget(plain.get()), std::invalid_argument);
  // The texture is 16 x 32, so a 4 x 4 image does not fit it and is refused.
  EXPECT_THROW(m_renderer->UpdateTexture(*plain, Image(4, 4)), std::invalid_argument);
}

// A player who resizes the desktop window gets the whole window drawn at its new size.
TEST(Renderer2DWindowTest, FollowsTheWindowWhenItIsResized) {
  // Must be set before the video subsystem starts, since SDL picks its driver then. The dummy
  // driver needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("resize", 0, 0, 60, 80, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = Renderer2D::CreateForWindow(window, false);
    EXPECT_EQ(renderer->ScreenWidth(), 60);
    SDL_SetWindowSize(window, 90, 120);
    SDL_PumpEvents();
    renderer->Clear(kRed);
    EXPECT_EQ(renderer->ScreenWidth(), 90);
    EXPECT_EQ(renderer->Height(), 120);
    // The point (85, 115) lies outside the old 60 x 80 area, so it is red only if drawing follows
    // the new size.
    EXPECT_TRUE(Near(renderer->ReadPixels().PixelAt(85, 115), kRed)) << "the new part of the window is drawn";
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
