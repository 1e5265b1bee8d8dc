#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ISystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Canvas;

// Routes the frame's pointer events to the UI: each press goes to the topmost pointer
// target under it (canvas sort order, then drawing order), and from there up the
// hierarchy to the first object that handles that kind of event. Register it on the
// Application (AddSystem) and it reads the input queue once per frame.
//
// A click is a release on the same handler as the press, before the pointer has moved
// `DragThreshold` pixels; past that the press becomes a drag (begin, drag..., end) and
// no click follows.
class EventSystem : public ISystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  float DragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

  void OnEvents(std::span<const InputEvent> events) override;
  void OnApplicationPause(bool paused) override;

  // Whether the pointer is held or hovering over a pointer target of any canvas; game code
  // asks this so a tap on a button does not also act on the scene behind.
  bool IsPointerOverUI(int pointerId) const;
  bool IsPointOverUI(Vec2 screenPosition) const;
  bool IsPointerDown(int pointerId) const { return m_pointers.contains(pointerId); }
  // Releases every held pointer without a click (handlers see `cancelled`).
  void CancelAllPointers();

  void HandleEvent(const InputEvent& event);

 private:
  struct Pointer {
    PointerEventData data;
    Handle<GameObject> downTarget;
    Handle<GameObject> clickTarget;
    Handle<GameObject> dragTarget;
  };

  struct Target {
    GameObject* object = nullptr;
    bool interactable = true;
  };

  std::optional<Target> RaycastAll(Vec2 screenPosition) const;
  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id, Vec2 position);
  void Hover(int id, Vec2 position);
  void Release(Pointer& pointer, GameObject* upTarget);

  float m_dragThreshold = kDefaultDragThreshold;
  std::map<int, Pointer> m_pointers;
  std::map<int, Handle<GameObject>> m_hovered;
  std::map<int, Vec2> m_lastPositions;
  // The canvases a raycast walks, kept from call to call.
  mutable std::vector<Canvas*> m_canvases;
};

}  // namespace engine::ui
