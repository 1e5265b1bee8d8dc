/*
 * Builds a scene with a root canvas, adds rects under it and feeds pointer events to an event
 * system. Rects are placed in canvas units, while pointer positions and the rendered picture use
 * window pixels. Render() can be called again after changes, as it redraws the whole canvas on
 * black.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A scene with one canvas drawn by the real software renderer, for UI tests.
class UiTestScene {
 public:
  explicit UiTestScene(int width = 540, int height = 960)
      : m_scene(m_scenes.CreateScene("ui-test")), m_renderer(Renderer2D::CreateSoftware(width, height)) {
    m_scenes.SetActiveScene(m_scene);
    GameObject& root = m_scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    canvas = &root.AddComponent<Canvas>();
    canvas->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  }

  RectTransform& Add(const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 position, Vec2 sizeDelta) {
    GameObject& object = m_scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(sizeDelta);
    return rect;
  }
  RectTransform& AddCentered(const char* name, Transform& parent, Vec2 position, Vec2 size) {
    // Both anchors sit at the parent's middle, so the size delta is the full size and the position
    // is the offset between the two centres.
    return Add(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  Transform& Root() { return canvas->GetTransform(); }

  engine::Image Render() {
    // Without the clear, translucent widgets would blend over the previous frame.
    m_renderer->Clear(Color::Black());
    canvas->Render(*m_renderer);
    return m_renderer->ReadPixels();
  }

  // A tap or a press-move-release, in window pixels.
  void Press(Vec2 at, int id = 0) { events.HandleEvent(InputEvent::PointerDown(id, at)); }
  void MoveTo(Vec2 at, int id = 0) { events.HandleEvent(InputEvent::PointerMove(id, at)); }
  void Release(Vec2 at, int id = 0) { events.HandleEvent(InputEvent::PointerUp(id, at)); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  Renderer2D& GetRenderer() { return *m_renderer; }

  // Points at a component held by the scene, so it must not be used after this object is gone.
  Canvas* canvas = nullptr;
  EventSystem events;

 private:
  // Must stay declared before m_scene, whose initialiser calls it to create the scene.
  SceneManager m_scenes;
  Scene& m_scene;
  std::unique_ptr<Renderer2D> m_renderer;
};

}  // namespace engine::ui
