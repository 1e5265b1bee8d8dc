#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Renderer2D;

// An off-screen picture that cameras draw into and UI raw images show. The
// texture itself is made by the renderer on first use, so content can create
// these before any renderer exists.
class RenderTexture {
 public:
  RenderTexture(int width, int height) : m_width(width), m_height(height) {}

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Changes the size; the next use makes a new texture (the old picture is lost).
  void Resize(int width, int height);

  // The texture, made with `renderer` when missing or stale.
  Texture& Ensure(Renderer2D& renderer);
  // The texture as last drawn, or nullptr when no camera has drawn into it yet.
  std::shared_ptr<Texture> Get() const { return m_texture; }

 private:
  int m_width;
  int m_height;
  std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
