#pragma once

#include "engine/render/RenderContext.h"

namespace engine {

// Screen-space drawing that goes on top of every camera (UI canvases). Lower
// OverlayOrder draws first; equal orders keep their registration order.
class IOverlayRenderer {
 public:
  virtual ~IOverlayRenderer() = default;
  virtual int OverlayOrder() const { return 0; }
  virtual void RenderOverlay(const RenderContext& context) = 0;
};

}  // namespace engine
