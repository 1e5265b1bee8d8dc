#pragma once

#include <memory>
#include <vector>

#include "engine/core/ISystem.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Application;
class Camera;

// The frame's rendering: every enabled camera in depth order draws the
// renderers on its layers (sorted by sorting layer, order in layer, then
// distance, farthest first) into the screen or its render texture; then the
// overlays (UI canvases) draw on top; then requested screenshots are saved;
// then the frame is shown.
class RenderSystem : public ISystem {
 public:
  explicit RenderSystem(std::unique_ptr<Renderer2D> renderer);
  ~RenderSystem() override;

  // Headless: the software renderer at the window's pixel size; otherwise the
  // window's renderer, with vertical sync as Time says.
  static std::unique_ptr<RenderSystem> CreateFor(Application& application);
  // The render system that is drawing frames, if any.
  static RenderSystem* Current();

  // Overlays register while they are active; not owned.
  static void AddOverlay(IOverlayRenderer& overlay);
  static void RemoveOverlay(IOverlayRenderer& overlay);

  Renderer2D& Renderer() { return *m_renderer; }
  // Behind every camera (letter-box bars).
  Color screenClearColor = Color::Black();

  void OnRender() override;
  // One frame's drawing without presenting (tests read the pixels after it).
  void RenderFrame();
  void RenderCamera(Camera& camera);

 private:
  std::unique_ptr<Renderer2D> m_renderer;
  bool m_vsync;
};

}  // namespace engine
