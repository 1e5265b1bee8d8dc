#pragma once

#include <memory>
#include <vector>

#include "engine/core/ISystem.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/render/IRenderable.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Application;
class Camera;
class SceneManager;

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
  // The render system that is drawing frames, if any: the last one made while
  // the current scene manager exists (it is kept in that manager's registries).
  static RenderSystem* Current();

  // Overlays register while they are active, with the current scene manager; not owned.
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
  struct Entry {
    IRenderable* renderable;
    float depth;
    std::size_t index;
  };

  std::unique_ptr<Renderer2D> m_renderer;
  bool m_vsync;
  SceneManager* m_world = nullptr;
  // Scratch lists kept from frame to frame, so a steady frame asks for no memory.
  std::vector<Entry> m_entries;
  std::vector<Camera*> m_cameras;
  std::vector<IOverlayRenderer*> m_overlays;
  bool m_drawing = false;
};

}  // namespace engine
