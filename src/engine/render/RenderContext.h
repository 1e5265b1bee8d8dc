#pragma once

namespace engine {

class Camera;
class Renderer2D;

// What a renderer gets when it is asked to draw: the drawing API and the
// camera it is seen through (none for screen-space overlays such as UI canvases).
struct RenderContext {
  Renderer2D& renderer;
  const Camera* camera = nullptr;
};

}  // namespace engine
