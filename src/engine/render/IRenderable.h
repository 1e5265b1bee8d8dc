#pragma once

#include "engine/render/RenderContext.h"

namespace engine {

class Camera;

// Anything a camera draws in the world. Cameras sort these by sorting layer,
// then order in layer, then distance from the camera (farthest first).
class IRenderable {
 public:
  virtual ~IRenderable() = default;
  virtual int SortingLayer() const = 0;
  virtual int SortingOrder() const = 0;
  // Distance along the camera's view; larger draws first within the same layer and order.
  virtual float SortDepth(const Camera& camera) const = 0;
  virtual bool IsVisibleTo(const Camera& camera) const = 0;
  virtual void Render(const RenderContext& context) = 0;
};

}  // namespace engine
