#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/AGraphic.h"

namespace engine::ui {

// A texture shown as is: a camera's render target (a live view of a 3D object, say) or
// any picture. The uv rect picks the window of the texture that is shown; moving it
// scrolls the picture.
class RawImage : public AGraphic {
 public:
  void SetTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    m_renderTexture.reset();
  }
  void SetRenderTexture(std::shared_ptr<RenderTexture> target) {
    m_renderTexture = std::move(target);
    m_texture.reset();
  }
  const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return m_renderTexture; }
  // The texture drawn now: the render target's latest picture, or the texture set.
  std::shared_ptr<Texture> CurrentTexture() const;

  // x, y of the window's top-left corner and its size, in texture coordinates (0..1).
  Rect UvRect() const { return m_uvRect; }
  void SetUvRect(const Rect& uv) { m_uvRect = uv; }

  void Draw(const CanvasDrawContext& context) override;

 private:
  std::shared_ptr<Texture> m_texture;
  std::shared_ptr<RenderTexture> m_renderTexture;
  Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
