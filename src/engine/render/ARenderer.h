#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/IRenderable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Camera;

// Base of the scene renderers: sorting (layer, then order in layer, then
// distance from the camera), an optional shared material, and the registry
// the render system walks. A renderer draws while it is active and enabled.
class ARenderer : public Component, public IRenderable {
 public:
  ARenderer();
  ~ARenderer() override;

  // Enabled renderers of the current scene manager, in registration order.
  static const std::vector<ARenderer*>& All();

  int sortingLayer = 0;
  int sortingOrder = 0;
  // Shared with other renderers when they are given the same one.
  std::shared_ptr<Material> material;

  int SortingLayer() const override { return sortingLayer; }
  int SortingOrder() const override { return sortingOrder; }
  float SortDepth(const Camera& camera) const override;
  bool IsVisibleTo(const Camera& camera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Material colour times `tint`.
  Color MaterialTint(Color tint) const;
};

}  // namespace engine
