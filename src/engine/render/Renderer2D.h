#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Flip : unsigned { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
inline Flip operator|(Flip a, Flip b) {
  return static_cast<Flip>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool HasFlag(Flip value, Flip flag) {
  return (static_cast<unsigned>(value) & static_cast<unsigned>(flag)) != 0;
}

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// A corner of a triangle: target pixels (y down), colour, texture coordinate 0..1.
struct Vertex2D {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv{0, 0};
};

// Immediate-mode drawing in target pixels (origin top-left, y down) over the
// platform renderer. The scene renderers and the UI toolkit both draw through
// it; nothing above the engine sees the platform API.
class Renderer2D {
 public:
  // Draws into the window (accelerated when possible, software otherwise).
  // `nativeWindow` is the window handle the application exposes.
  static std::unique_ptr<Renderer2D> CreateForWindow(void* nativeWindow, bool vsync);
  // Draws into memory at the given size: the headless backend, and tests.
  static std::unique_ptr<Renderer2D> CreateSoftware(int width, int height);

  // Only the factories above construct renderers.
  class Key {
    friend class Renderer2D;
    Key() = default;
  };
  Renderer2D(Key, void* renderer, void* surface, void* window, bool software);
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  // Size of the current target (the screen, or the pushed render target).
  int Width() const;
  int Height() const;
  Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // Size of the screen itself, whatever target is pushed.
  int ScreenWidth() const { return m_screenWidth; }
  int ScreenHeight() const { return m_screenHeight; }
  bool IsSoftware() const { return m_software; }
  void* Handle() const { return m_renderer; }

  // Textures. Creation failures throw std::runtime_error naming the cause.
  std::shared_ptr<Texture> CreateTexture(const Image& image);
  // From a platform surface (SDL_Surface*), for engine .cpp files that rasterise text.
  std::shared_ptr<Texture> CreateTextureFromSurface(void* surface);
  std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
  void UpdateTexture(Texture& texture, const Image& image);

  // Frame.
  void Clear(Color color);
  // Clears only a rectangle of the current target (a camera's viewport).
  void ClearRect(const Rect& pixels, Color color);
  void Present();
  // Waits for the display's refresh when presenting; no effect in software.
  void SetVSync(bool enabled);

  // Whole or part of a texture into an axis-aligned rectangle, rotated by
  // `angleDegrees` clockwise about `center` (relative to dst's top-left;
  // dst centre when omitted). `src` empty means the whole texture.
  void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst, Color tint = Color::White(),
                   Flip flip = Flip::None, float angleDegrees = 0.0f, const Vec2* center = nullptr);
  // A texture region mapped onto any four corners (top-left, top-right,
  // bottom-right, bottom-left of the region), for sprites under arbitrary transforms.
  void DrawQuad(const Texture* texture, const Rect& src, const std::array<Vec2, 4>& corners,
                Color tint = Color::White());
  void FillRect(const Rect& pixels, Color color);
  void DrawRectOutline(const Rect& pixels, Color color);
  // A convex polygon, fanned from its first point.
  void FillPolygon(std::span<const Vec2> points, Color color);
  void DrawLine(Vec2 from, Vec2 to, Color color);
  // Triangles; indices may be empty for a plain triangle list.
  void DrawGeometry(const Texture* texture, std::span<const Vertex2D> vertices,
                    std::span<const int> indices = {});

  void SetBlendMode(BlendMode mode) { m_blendMode = mode; }
  BlendMode GetBlendMode() const { return m_blendMode; }

  // Clipping: each push intersects with the rectangle already in force.
  void PushClip(const Rect& pixels);
  void PopClip();
  Rect CurrentClip() const;

  // Render targets: drawing goes to `target` until the matching pop. Each
  // target keeps its own clip stack. nullptr pushes the screen.
  void PushRenderTarget(Texture* target);
  void PopRenderTarget();
  Texture* CurrentRenderTarget() const;

  // Pixels of the current target (or a part of it).
  Image ReadPixels() const;
  Image ReadPixels(const Rect& pixels) const;
  // The whole current target into `into`, which keeps its memory when the
  // size is unchanged: a read-back every frame allocates nothing.
  void ReadPixelsInto(Image& into) const;
  // Writes the screen as it stands to a PNG file; false (with a log line) on failure.
  bool SavePng(const std::string& path);

 private:
  struct TargetState {
    Texture* target = nullptr;
    std::vector<Rect> clips;
  };

  void ApplyClip();
  void ApplyBlend(void* texture) const;

  void* m_renderer = nullptr;  // SDL_Renderer*
  void* m_surface = nullptr;   // the software target's SDL_Surface*, headless only
  void* m_window = nullptr;
  bool m_software = false;
  int m_screenWidth = 0;
  int m_screenHeight = 0;
  BlendMode m_blendMode = BlendMode::Alpha;
  std::vector<TargetState> m_targets;
  // Vertices in the platform's layout, kept between calls so drawing does not allocate.
  struct NativeVertices;
  std::unique_ptr<NativeVertices> m_nativeVertices;
  // Pixels converted for an upload, kept so updating a texture every frame does not allocate.
  std::vector<std::uint8_t> m_uploadPixels;
  // Textures watch this to know whether the renderer still exists.
  std::shared_ptr<int> m_alive;
};

}  // namespace engine
