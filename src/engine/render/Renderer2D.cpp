/*
 * Wraps an SDL renderer, for a window or for a memory surface, behind drawing calls that take
 * float pixels and float colours. SDL keeps blend mode, draw colour and texture tint between
 * calls, so the draw calls set what they depend on just before drawing. m_targets is a stack whose
 * bottom entry is the screen; each entry carries its own stack of clips, and the top entry decides
 * the size, the clip and the destination of a draw. Pushes and pops have to be paired. When
 * m_software is set, filled shapes and textures are rounded to whole pixels before they reach SDL.
 */
#include "engine/render/Renderer2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

SDL_Renderer* Native(void* renderer) { return static_cast<SDL_Renderer*>(renderer); }
// Can be null, which DrawTexture and DrawGeometry test before drawing.
SDL_Texture* Native(const Texture& texture) { return static_cast<SDL_Texture*>(texture.Handle()); }

// Clamps first, so a channel pushed past 1 by lighting or tinting stays at 255 instead of wrapping
// round. It rounds rather than truncates: 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    // Leaves the switch for the return below, which also serves as the fallback for a value
    // outside the enum.
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Pixel-aligned rectangle that covers the float one; edges round to the nearest pixel.
SDL_Rect ToPixels(const Rect& r) {
  // Rounds the edges and takes the size from them, not from the width itself: x 10.4 with width
  // 10.4 ends at 20.8, giving 10 to 21 and a width of 11. Neighbours that share an edge therefore
  // meet without a gap.
  const int left = static_cast<int>(std::lround(r.x));
  const int top = static_cast<int>(std::lround(r.y));
  const int right = static_cast<int>(std::lround(r.x + r.width));
  const int bottom = static_cast<int>(std::lround(r.y + r.height));
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// SDL's software renderer keeps whole pixels only, and it truncates: the corner of a
// rectangle and its size separately, so two quads that share an edge at a fractional
// pixel (a 9-sliced button scaled to 85 %) can leave a one-pixel gap between them.
// Rounding positions first puts a shared edge on the same pixel for both sides, and
// truncating a whole number changes nothing.
Vec2 SnapToPixel(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// Rounds both corners and takes the size as their difference. A rectangle from 0 to 10.6 ends at
// 11, and its neighbour starting at 10.6 begins at 11.
SDL_FRect SnapToPixels(const Rect& r) {
  const Vec2 min = SnapToPixel({r.x, r.y});
  const Vec2 max = SnapToPixel({r.x + r.width, r.y + r.height});
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Rectangles that do not meet give a size of zero, never a negative one: 0 to 10 against 20 to 30
// has left 20 and right 10, so width 0. The draw calls rely on this when they test the clip width.
Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

std::runtime_error SdlFailure(const char* what) {
  return std::runtime_error(std::string("Renderer2D - ") + what + ": " + SDL_GetError());
}

}  // namespace

// Defined here so that SDL_Vertex is needed in this file only. The vector keeps its capacity from
// one DrawGeometry call to the next.
struct Renderer2D::NativeVertices {
  std::vector<SDL_Vertex> vertices;
};

// Tries an accelerated renderer first and falls back to SDL's software one, throwing only when
// both fail. The window stays the caller's: the destructor does not destroy it. The null surface
// passed on marks a window renderer, which Clear and SetVSync check.
std::unique_ptr<Renderer2D> Renderer2D::CreateForWindow(void* nativeWindow, bool vsync) {
  auto* window = static_cast<SDL_Window*>(nativeWindow);
  if (window == nullptr) throw std::invalid_argument("Renderer2D - no window to draw into");
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  bool software = false;
  if (renderer == nullptr) {
    spdlog::warn("Renderer2D - no accelerated renderer ({}), drawing in software", SDL_GetError());
    // Target textures are asked for here too, since cameras may draw into a RenderTexture. The
    // software flag then turns on pixel snapping.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    software = true;
  }
  if (renderer == nullptr) throw SdlFailure("cannot create a renderer for the window");
  return std::make_unique<Renderer2D>(Key{}, renderer, nullptr, window, software);
}

// Draws into a surface in memory, with no window. SDL does not take over the surface, so it is
// freed here if the renderer cannot be made, and otherwise by the Renderer2D that receives it.
std::unique_ptr<Renderer2D> Renderer2D::CreateSoftware(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("Renderer2D - software target needs a positive size");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) throw SdlFailure("cannot create the software target");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    SDL_FreeSurface(surface);
    throw SdlFailure("cannot create the software renderer");
  }
  return std::make_unique<Renderer2D>(Key{}, renderer, surface, nullptr, true);
}

Renderer2D::Renderer2D(Key, void* renderer, void* surface, void* window, bool software)
    : m_renderer(renderer),
      m_surface(surface),
      m_window(window),
      m_software(software),
      m_nativeVertices(std::make_unique<NativeVertices>()),
      m_alive(std::make_shared<int>(0)) {
  SDL_GetRendererOutputSize(Native(m_renderer), &m_screenWidth, &m_screenHeight);
  // The bottom entry has no texture and stands for the screen. PopRenderTarget never removes it,
  // so m_targets.back() is valid for the object's whole life.
  m_targets.push_back({});
  SDL_SetRenderDrawBlendMode(Native(m_renderer), SDL_BLENDMODE_BLEND);
  spdlog::info("Renderer2D - {} renderer at {} x {}", software ? "software" : "accelerated", m_screenWidth,
               m_screenHeight);
}

Renderer2D::~Renderer2D() {
  // The order matters. Every texture made here was given m_alive, and SDL frees a renderer's
  // textures along with it, so the token is let go first. The surface goes last because the
  // software renderer draws into it.
  m_alive.reset();
  SDL_DestroyRenderer(Native(m_renderer));
  if (m_surface != nullptr) SDL_FreeSurface(static_cast<SDL_Surface*>(m_surface));
}

// The size follows the current target, so default clips and pixel reads fit a pushed texture as
// well as the screen.
int Renderer2D::Width() const {
  const Texture* target = CurrentRenderTarget();
  return target != nullptr ? target->Width() : m_screenWidth;
}

int Renderer2D::Height() const {
  const Texture* target = CurrentRenderTarget();
  return target != nullptr ? target->Height() : m_screenHeight;
}

std::shared_ptr<Texture> Renderer2D::CreateTexture(const Image& image) {
  if (image.Empty()) throw std::invalid_argument("Renderer2D - cannot make a texture from an empty image");
  // Uses the same pixel format that UpdateTexture converts to; the two have to change together.
  SDL_Texture* texture = SDL_CreateTexture(Native(m_renderer), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
  if (texture == nullptr) throw SdlFailure("cannot create a texture");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto result =
      std::make_shared<Texture>(Texture::Key{}, texture, image.Width(), image.Height(), false, m_alive);
  UpdateTexture(*result, image);
  return result;
}

// The surface is only read and remains the caller's to free.
std::shared_ptr<Texture> Renderer2D::CreateTextureFromSurface(void* surface) {
  auto* source = static_cast<SDL_Surface*>(surface);
  if (source == nullptr) throw std::invalid_argument("Renderer2D - no surface to make a texture from");
  SDL_Texture* texture = SDL_CreateTextureFromSurface(Native(m_renderer), source);
  if (texture == nullptr) throw SdlFailure("cannot create a texture from a surface");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(Texture::Key{}, texture, source->w, source->h, false, m_alive);
}

std::shared_ptr<Texture> Renderer2D::CreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("Renderer2D - render target needs a positive size");
  SDL_Texture* texture = SDL_CreateTexture(Native(m_renderer), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (texture == nullptr) throw SdlFailure("cannot create a render target");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // The true flag marks the texture as a render target, which PushRenderTarget insists on.
  return std::make_shared<Texture>(Texture::Key{}, texture, width, height, true, m_alive);
}

// Replaces the whole picture. An invalid texture is ignored, but an image of another size throws,
// as the upload covers the full texture with the image's pitch.
void Renderer2D::UpdateTexture(Texture& texture, const Image& image) {
  if (!texture.IsValid()) return;
  if (image.Width() != texture.Width() || image.Height() != texture.Height()) {
    throw std::invalid_argument("Renderer2D - image size differs from the texture's");
  }
  // Both formats use four bytes per pixel, so the image's byte size and pitch hold for the
  // converted copy too. The buffer is a member so that it can be reused by later uploads.
  m_uploadPixels.resize(image.ByteSize());
  SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch(),
                    SDL_PIXELFORMAT_ARGB8888, m_uploadPixels.data(), image.Pitch());
  SDL_UpdateTexture(Native(texture), nullptr, m_uploadPixels.data(), image.Pitch());
}

void Renderer2D::Clear(Color color) {
  // Each frame starts with a clear: a window the player resized is drawn whole from here on.
  if (m_surface == nullptr && m_targets.size() == 1) {
    // Read again only while the screen is the target, so that the stored size stays the window's.
    // A software surface never changes size.
    SDL_GetRendererOutputSize(Native(m_renderer), &m_screenWidth, &m_screenHeight);
  }
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(Native(m_renderer), c.r, c.g, c.b, c.a);
  // Clearing ignores the clip rectangle in SDL; a clear means the whole target.
  SDL_RenderClear(Native(m_renderer));
}

void Renderer2D::ClearRect(const Rect& pixels, Color color) {
  const SDL_Color c = ToSdl(color);
  const SDL_Rect rect = ToPixels(Intersect(pixels, CurrentClip()));
  if (rect.w <= 0 || rect.h <= 0) return;
  // Blending is switched off so the colour replaces what is there, alpha included; a
  // half-transparent background would otherwise mix with the old pixels. The current mode is put
  // back afterwards.
  SDL_SetRenderDrawBlendMode(Native(m_renderer), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(Native(m_renderer), c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(Native(m_renderer), &rect);
  SDL_SetRenderDrawBlendMode(Native(m_renderer), ToSdl(m_blendMode));
}

void Renderer2D::Present() { SDL_RenderPresent(Native(m_renderer)); }

void Renderer2D::SetVSync(bool enabled) {
  // A memory surface is not shown on a display, so there is nothing to wait for.
  if (m_surface != nullptr) return;
  if (SDL_RenderSetVSync(Native(m_renderer), enabled ? 1 : 0) != 0) {
    spdlog::warn("Renderer2D - cannot change vertical sync: {}", SDL_GetError());
  }
}

// SDL takes the blend mode from the texture for textured draws and from the renderer for plain
// ones, so both are set. A texture keeps the mode of its last draw, hence the call before each
// draw.
void Renderer2D::ApplyBlend(void* texture) const {
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(texture), ToSdl(m_blendMode));
  }
  SDL_SetRenderDrawBlendMode(Native(m_renderer), ToSdl(m_blendMode));
}

// Draws a part of a texture into a rectangle, or the whole texture when src has no size. A fully
// transparent tint, an empty destination or a clip without width draws nothing.
void Renderer2D::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint, Flip flip,
                             float angleDegrees, const Vec2* center) {
  SDL_Texture* native = Native(texture);
  if (native == nullptr || tint.a <= 0.0f || dst.width == 0 || dst.height == 0) return;
  if (CurrentClip().width <= 0) return;
  const SDL_Color c = ToSdl(tint);
  // The tint stays on the texture after this call, so each draw sets it afresh and DrawGeometry
  // resets it.
  SDL_SetTextureColorMod(native, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(native, c.a);
  ApplyBlend(native);
  const bool whole = src.width <= 0 || src.height <= 0;
  const SDL_Rect source = whole ? SDL_Rect{0, 0, texture.Width(), texture.Height()} : ToPixels(src);
  const SDL_FRect target = m_software ? SnapToPixels(dst) : SDL_FRect{dst.x, dst.y, dst.width, dst.height};
  const int sdlFlip = (HasFlag(flip, Flip::Horizontal) ? SDL_FLIP_HORIZONTAL : 0) |
                      (HasFlag(flip, Flip::Vertical) ? SDL_FLIP_VERTICAL : 0);
  // Neither turned nor flipped: the plain copy is enough and needs no pivot.
  if (angleDegrees == 0.0f && sdlFlip == 0) {
    SDL_RenderCopyF(Native(m_renderer), native, &source, &target);
    return;
  }
  // The pivot is measured from the destination's top left corner, not from the screen's; without
  // one given, the picture turns about its middle.
  SDL_FPoint pivot{dst.width * 0.5f, dst.height * 0.5f};
  if (center != nullptr) pivot = {center->x, center->y};
  SDL_RenderCopyExF(Native(m_renderer), native, &source, &target, angleDegrees, &pivot,
                    static_cast<SDL_RendererFlip>(sdlFlip));
}

// Corners go round the quad starting at the source's top left, then top right, bottom right and
// bottom left; another order would twist or mirror the picture.
void Renderer2D::DrawQuad(const Texture* texture, const Rect& src, const std::array<Vec2, 4>& corners,
                          Color tint) {
  if (tint.a <= 0.0f) return;
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (texture != nullptr && src.width > 0 && src.height > 0) {
    // Source pixels become fractions of the texture: x 16 with width 16 in a texture 64 wide runs
    // from 0.25 to 0.5. Without a usable src the full 0 to 1 range stands.
    uv0 = {src.x / texture->Width(), src.y / texture->Height()};
    uv1 = {(src.x + src.width) / texture->Width(), (src.y + src.height) / texture->Height()};
  }
  const Vertex2D vertices[4] = {{corners[0], tint, {uv0.x, uv0.y}},
                                {corners[1], tint, {uv1.x, uv0.y}},
                                {corners[2], tint, {uv1.x, uv1.y}},
                                {corners[3], tint, {uv0.x, uv1.y}}};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(texture, vertices, kIndices);
}

void Renderer2D::FillRect(const Rect& pixels, Color color) {
  if (color.a <= 0.0f || CurrentClip().width <= 0) return;
  const SDL_Color c = ToSdl(color);
  ApplyBlend(nullptr);
  SDL_SetRenderDrawColor(Native(m_renderer), c.r, c.g, c.b, c.a);
  const SDL_FRect rect =
      m_software ? SnapToPixels(pixels) : SDL_FRect{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderFillRectF(Native(m_renderer), &rect);
}

void Renderer2D::DrawRectOutline(const Rect& pixels, Color color) {
  if (color.a <= 0.0f || CurrentClip().width <= 0) return;
  const SDL_Color c = ToSdl(color);
  ApplyBlend(nullptr);
  SDL_SetRenderDrawColor(Native(m_renderer), c.r, c.g, c.b, c.a);
  const SDL_FRect rect{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderDrawRectF(Native(m_renderer), &rect);
}

void Renderer2D::FillPolygon(std::span<const Vec2> points, Color color) {
  // Also keeps the unsigned subtraction below from wrapping round for fewer than two points.
  if (points.size() < 3) return;
  std::vector<Vertex2D> triangles;
  triangles.reserve((points.size() - 2) * 3);
  // A fan around the first point, which fits convex outlines with their points in order. Five
  // points give the triangles 0 1 2, 0 2 3 and 0 3 4, nine vertices in all.
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    triangles.push_back({points[0], color, {}});
    triangles.push_back({points[i], color, {}});
    triangles.push_back({points[i + 1], color, {}});
  }
  DrawGeometry(nullptr, triangles);
}

void Renderer2D::DrawLine(Vec2 from, Vec2 to, Color color) {
  if (color.a <= 0.0f || CurrentClip().width <= 0) return;
  const SDL_Color c = ToSdl(color);
  ApplyBlend(nullptr);
  SDL_SetRenderDrawColor(Native(m_renderer), c.r, c.g, c.b, c.a);
  SDL_RenderDrawLineF(Native(m_renderer), from.x, from.y, to.x, to.y);
}

// Draws triangles from the vertices, three at a time in order when indices is empty, otherwise as
// the indices pick them. Each index must lie within vertices.
void Renderer2D::DrawGeometry(const Texture* texture, std::span<const Vertex2D> vertices,
                              std::span<const int> indices) {
  if (vertices.empty() || CurrentClip().width <= 0) return;
  SDL_Texture* native = texture != nullptr ? Native(*texture) : nullptr;
  // A null handle would make SDL draw untextured triangles in the plain vertex colours, so the
  // draw is dropped instead.
  if (texture != nullptr && native == nullptr) return;
  std::vector<SDL_Vertex>& converted = m_nativeVertices->vertices;
  converted.clear();
  for (const Vertex2D& v : vertices) {
    // Equal positions round to equal pixels, so triangles that share an edge still share it after
    // snapping.
    const Vec2 at = m_software ? SnapToPixel(v.position) : v.position;
    converted.push_back({{at.x, at.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  if (native != nullptr) {
    // Clears a tint left by an earlier DrawTexture; the colour here comes from the vertices alone.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  ApplyBlend(native);
  SDL_RenderGeometry(Native(m_renderer), native, converted.data(), static_cast<int>(converted.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

Rect Renderer2D::CurrentClip() const {
  const TargetState& state = m_targets.back();
  // The innermost clip is enough, since PushClip has already cut it to those around it. With none,
  // the whole target is open.
  if (!state.clips.empty()) return state.clips.back();
  return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

void Renderer2D::PushClip(const Rect& pixels) {
  // A nested clip can only shrink the area: pushing 50 to 150 inside 0 to 100 leaves 50 to 100.
  const Rect clip = Intersect(CurrentClip(), pixels);
  m_targets.back().clips.push_back(clip);
  ApplyClip();
}

void Renderer2D::PopClip() {
  auto& clips = m_targets.back().clips;
  // Looks at the current target's clips only, so a stray pop inside a render target cannot remove
  // one belonging to the screen.
  if (clips.empty()) {
    spdlog::warn("Renderer2D - PopClip without a matching PushClip");
    return;
  }
  clips.pop_back();
  ApplyClip();
}

void Renderer2D::ApplyClip() {
  const auto& clips = m_targets.back().clips;
  if (clips.empty()) {
    SDL_RenderSetClipRect(Native(m_renderer), nullptr);
    return;
  }
  // An empty clip is handled by the draw calls themselves (they skip); SDL
  // would read a zero-sized rectangle as "no clipping".
  const SDL_Rect rect = ToPixels(clips.back());
  SDL_RenderSetClipRect(Native(m_renderer), &rect);
}

// Sends drawing to a texture, or to the screen for null, until the matching pop. The check comes
// before any change, so a throw leaves the stack and SDL as they were.
void Renderer2D::PushRenderTarget(Texture* target) {
  if (target != nullptr && (!target->IsRenderTarget() || !target->IsValid())) {
    throw std::invalid_argument("Renderer2D - texture is not a render target");
  }
  SDL_SetRenderTarget(Native(m_renderer), target != nullptr ? Native(*target) : nullptr);
  // Starts with no clips: the outer target's are in its own pixels and mean nothing here.
  // ApplyClip then lifts the outer rectangle from SDL.
  m_targets.push_back({target, {}});
  ApplyClip();
}

void Renderer2D::PopRenderTarget() {
  if (m_targets.size() <= 1) {
    spdlog::warn("Renderer2D - PopRenderTarget without a matching PushRenderTarget");
    return;
  }
  m_targets.pop_back();
  // The entry below says where drawing returns to, which may be another texture when targets are
  // nested. Its own clip is applied again after the switch.
  Texture* target = m_targets.back().target;
  SDL_SetRenderTarget(Native(m_renderer), target != nullptr ? Native(*target) : nullptr);
  ApplyClip();
}

Texture* Renderer2D::CurrentRenderTarget() const { return m_targets.back().target; }

Image Renderer2D::ReadPixels() const {
  return ReadPixels({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

// Reads from the current target, cut to its bounds: x -10 with width 30 gives an image 20 wide
// that starts at x 0. An area wholly outside returns an empty image, while a failed read throws.
Image Renderer2D::ReadPixels(const Rect& pixels) const {
  const SDL_Rect rect =
      ToPixels(Intersect(pixels, {0, 0, static_cast<float>(Width()), static_cast<float>(Height())}));
  Image image(rect.w, rect.h);
  if (image.Empty()) return image;
  if (SDL_RenderReadPixels(Native(m_renderer), &rect, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) !=
      0) {
    throw SdlFailure("cannot read pixels back");
  }
  return image;
}

// Reads the whole current target into the caller's image, so one image can serve many reads.
void Renderer2D::ReadPixelsInto(Image& into) const {
  into.Resize(Width(), Height());
  if (into.Empty()) return;
  if (SDL_RenderReadPixels(Native(m_renderer), nullptr, SDL_PIXELFORMAT_RGBA32, into.Data(), into.Pitch()) !=
      0) {
    throw SdlFailure("cannot read pixels back");
  }
}

// Saves the screen even while a render target is pushed. Unlike ReadPixels, it logs a failure and
// returns false instead of throwing.
bool Renderer2D::SavePng(const std::string& path) {
  const bool onTarget = CurrentRenderTarget() != nullptr;
  if (onTarget) SDL_SetRenderTarget(Native(m_renderer), nullptr);
  Image screen(m_screenWidth, m_screenHeight);
  const int read = SDL_RenderReadPixels(Native(m_renderer), nullptr, SDL_PIXELFORMAT_RGBA32, screen.Data(),
                                        screen.Pitch());
  // Bound again before the result is checked, so a failed read cannot leave later draws going to
  // the screen.
  if (onTarget) SDL_SetRenderTarget(Native(m_renderer), Native(*CurrentRenderTarget()));
  if (read != 0) {
    spdlog::error("Renderer2D - cannot read the screen for {}: {}", path, SDL_GetError());
    return false;
  }
  // The surface points at the pixels in screen without copying them, so screen has to outlive it;
  // freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(screen.Data(), screen.Width(), screen.Height(),
                                                            32, screen.Pitch(), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) spdlog::error("Renderer2D - cannot save {}: {}", path, SDL_GetError());
  // SDL accepts null here, which covers the case where the surface could not be made.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
