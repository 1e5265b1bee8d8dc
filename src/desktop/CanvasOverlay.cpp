/*
 * Walks the topmost-first canvas list backwards, so higher canvases paint over lower ones.
 */
#include "desktop/CanvasOverlay.h"

#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"

namespace Vantor::Desktop {

void CanvasOverlay::RenderOverlay(const engine::RenderContext& context) {
  const auto canvases = engine::ui::Canvas::ActiveCanvasesTopFirst();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // Set per canvas, so none starts in a blend mode the previous one left.
    context.renderer.SetBlendMode(engine::BlendMode::Alpha);
    (*it)->Render(context.renderer);
  }
}

}  // namespace Vantor::Desktop
