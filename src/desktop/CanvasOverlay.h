#pragma once

#include "engine/render/IOverlayRenderer.h"

namespace Vantor::Desktop {

// Draws every enabled UI canvas over the cameras, lowest sort order first, so
// the topmost canvas on screen is also the one the pointer reaches first.
// Canvases are looked up at each frame: one destroyed mid-run is never drawn.
class CanvasOverlay : public engine::IOverlayRenderer {
 public:
  void RenderOverlay(const engine::RenderContext& context) override;
};

}  // namespace Vantor::Desktop
