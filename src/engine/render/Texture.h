#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Renderer2D;

enum class TextureFilter { Nearest, Linear };

// A picture on the GPU side (or in the software renderer's memory). Only a
// Renderer2D makes them; a texture that outlives its renderer becomes inert
// instead of freeing memory the renderer already released.
class Texture {
 public:
  // Lets only the renderer construct textures while still allowing make_shared.
  class Key {
    friend class Renderer2D;
    Key() = default;
  };

  Texture(Key, void* handle, int width, int height, bool renderTarget, std::weak_ptr<void> rendererAlive);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
  bool IsRenderTarget() const { return m_renderTarget; }
  // False once the renderer that made this texture is gone.
  bool IsValid() const { return m_handle != nullptr && !m_rendererAlive.expired(); }
  void SetFilter(TextureFilter filter);

  // The backend's native texture, for engine .cpp files only.
  void* Handle() const { return IsValid() ? m_handle : nullptr; }

 private:
  void* m_handle = nullptr;
  int m_width = 0;
  int m_height = 0;
  bool m_renderTarget = false;
  std::weak_ptr<void> m_rendererAlive;
};

}  // namespace engine
