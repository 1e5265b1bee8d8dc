/*
 * Keeps one lazily made render target: Resize drops it, and Ensure builds the replacement.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer2D.h"

namespace engine {

void RenderTexture::Resize(int width, int height) {
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  m_texture.reset();
}

Texture& RenderTexture::Ensure(Renderer2D& renderer) {
  if (!m_texture || !m_texture->IsValid()) {
    // Sizes below 1 become 1, as CreateRenderTarget throws on them.
    m_texture = renderer.CreateRenderTarget(std::max(m_width, 1), std::max(m_height, 1));
  }
  return *m_texture;
}

}  // namespace engine
