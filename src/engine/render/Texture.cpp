#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::Texture(Key, void* handle, int width, int height, bool renderTarget,
                 std::weak_ptr<void> rendererAlive)
    : m_handle(handle),
      m_width(width),
      m_height(height),
      m_renderTarget(renderTarget),
      m_rendererAlive(std::move(rendererAlive)) {}

Texture::~Texture() {
  // SDL frees every texture with its renderer; freeing one again would be a double free.
  if (IsValid()) SDL_DestroyTexture(static_cast<SDL_Texture*>(m_handle));
}

void Texture::SetFilter(TextureFilter filter) {
  if (!IsValid()) return;
  SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(m_handle),
                          filter == TextureFilter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace engine
