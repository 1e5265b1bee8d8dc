/*
 * Turns raw pointer events into handler calls on UI objects. A press raycasts through the
 * canvases, picks its down, click and drag targets and stores them per pointer id; later moves and
 * the release go to those stored targets, not to whatever now lies under the pointer. The release
 * raycasts again to decide whether a click follows, then refreshes the hover state. A pointer is
 * either held, with an entry in m_pointers, or free, in which case its moves only affect hovering.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine::ui {

namespace {

// A disabled handler does not count, so the search in FindHandler goes on to the parent.
template <typename Handler>
bool HasHandler(const GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    if (component.IsActiveAndEnabled() && component.As<Handler>() != nullptr) return true;
  }
  return false;
}

// The hit object or its nearest ancestor that handles this kind of event.
template <typename Handler>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* node = object; node != nullptr; node = node->ParentObject()) {
    if (HasHandler<Handler>(*node)) return node;
  }
  return nullptr;
}

// Calls each handler the target has when the call starts; one a handler adds hears the next event.
template <typename Handler, typename Call>
void Send(GameObject* target, Call call) {
  if (target == nullptr || target->IsDestroying()) return;
  const std::size_t count = target->ComponentCount();
  // The live count is checked as well because a handler may remove components while the loop runs.
  for (std::size_t i = 0; i < count && i < target->ComponentCount(); ++i) {
    Component& component = target->ComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* handler = component.As<Handler>()) call(*handler);
  }
}

}  // namespace

void EventSystem::OnEvents(std::span<const InputEvent> events) {
  for (const InputEvent& event : events) HandleEvent(event);
}

void EventSystem::HandleEvent(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      Down(event.pointerId, event.position);
      return;
    case InputEvent::Type::PointerMove:
      Move(event.pointerId, event.position);
      return;
    case InputEvent::Type::PointerUp:
      Up(event.pointerId, event.position);
      return;
    default:
      return;
  }
}

// The flag is ignored: pausing and resuming both cancel.
void EventSystem::OnApplicationPause(bool /*paused*/) {
  // Whatever the finger did while we were away never reached us: no press survives.
  CancelAllPointers();
}

// The first canvas with a hit ends the search even when that hit is not interactable, so a frozen
// panel still hides the canvases behind it.
std::optional<EventSystem::Target> EventSystem::RaycastAll(Vec2 screenPosition) const {
  Canvas::ActiveCanvasesTopFirst(m_canvases);
  for (Canvas* canvas : m_canvases) {
    canvas->UpdateLayout();
    if (auto hit = canvas->Raycast(screenPosition))
      return Target{&hit->graphic->GetGameObject(), hit->interactable};
  }
  return std::nullopt;
}

bool EventSystem::IsPointOverUI(Vec2 screenPosition) const { return RaycastAll(screenPosition).has_value(); }

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto pointer = m_pointers.find(pointerId);
  if (pointer != m_pointers.end()) return IsPointOverUI(pointer->second.data.position);
  auto last = m_lastPositions.find(pointerId);
  return last != m_lastPositions.end() && IsPointOverUI(last->second);
}

void EventSystem::Down(int id, Vec2 position) {
  if (m_pointers.contains(id)) Up(id, m_pointers[id].data.position);  // a lost release: close the old press
  m_lastPositions[id] = position;
  Pointer pointer;
  pointer.data.pointerId = id;
  pointer.data.position = position;
  pointer.data.pressPosition = position;
  std::optional<Target> hit = RaycastAll(position);
  // A non-interactable group swallows the press: nothing under it, nothing behind it.
  if (hit && hit->interactable) {
    // The three searches are independent and may end on different objects: a press on a button
    // inside a scrolling list can give the button as click target and the list as drag target.
    pointer.downTarget = FindHandler<IPointerDownHandler>(hit->object);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(hit->object);
    GameObject* drag = FindHandler<IDragHandler>(hit->object);
    // An object that handles only the beginning of a drag is used when no ancestor handles the
    // drag itself.
    pointer.dragTarget = drag != nullptr ? drag : FindHandler<IBeginDragHandler>(hit->object);
    pointer.data.pressTarget = pointer.downTarget.Get();
  }
  // Stored even when nothing was hit, so the pointer counts as held and its moves do not hover
  // until it is released.
  Pointer& stored = m_pointers[id] = std::move(pointer);
  Send<IPointerDownHandler>(stored.downTarget.Get(),
                            [&](IPointerDownHandler& h) { h.OnPointerDown(stored.data); });
}

void EventSystem::Move(int id, Vec2 position) {
  auto found = m_pointers.find(id);
  if (found == m_pointers.end()) {
    Hover(id, position);
    return;
  }
  Pointer& pointer = found->second;
  // The delta must be taken before the old position is overwritten.
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  m_lastPositions[id] = position;
  if (!pointer.data.dragging) {
    // With the default threshold of 10, a press at (100, 100) moved to (106, 107) is about 9.2
    // away and stays a press; at (106, 108) the distance is exactly 10 and the drag begins. The
    // distance is measured from the press point, so slow moves add up. Once dragging, coming back
    // near that point does not end the drag.
    if (glm::distance(position, pointer.data.pressPosition) < m_dragThreshold) return;
    pointer.data.dragging = true;
    Send<IBeginDragHandler>(pointer.dragTarget.Get(),
                            [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer.data); });
  }
  // The move that starts a drag reaches this line too, so the target gets the begin call and then
  // a drag call for the same event.
  Send<IDragHandler>(pointer.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(pointer.data); });
}

void EventSystem::Up(int id, Vec2 position) {
  auto found = m_pointers.find(id);
  if (found == m_pointers.end()) return;
  Pointer pointer = std::move(found->second);
  // The entry is removed before any handler runs, so a handler that asks IsPointerDown already
  // sees this pointer as released.
  m_pointers.erase(found);
  pointer.data.delta = position - pointer.data.position;
  pointer.data.position = position;
  m_lastPositions[id] = position;
  std::optional<Target> hit = RaycastAll(position);
  GameObject* upTarget = hit && hit->interactable ? FindHandler<IPointerClickHandler>(hit->object) : nullptr;
  Release(pointer, upTarget);
  // Runs after the release handlers, so the hover reflects what they showed, hid or moved.
  Hover(id, position);
}

// The up call comes first, followed by either the end of the drag or a click, not both. A
// cancelled drag still gets its end call, so a handler can undo what it began.
void EventSystem::Release(Pointer& pointer, GameObject* upTarget) {
  Send<IPointerUpHandler>(pointer.downTarget.Get(),
                          [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
  if (pointer.data.dragging) {
    Send<IEndDragHandler>(pointer.dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
    return;
  }
  if (pointer.data.cancelled) return;
  GameObject* clickTarget = pointer.clickTarget.Get();
  // Both sides are the nearest click handler, not the graphic hit: pressing a button's label and
  // releasing on its icon still clicks the button.
  if (clickTarget != nullptr && clickTarget == upTarget) {
    Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer.data); });
  }
}

void EventSystem::CancelAllPointers() {
  // Handlers called below see no held pointers, since the presses now live in a local map. The
  // clear is needed because a moved-from map has unspecified contents.
  std::map<int, Pointer> pointers = std::move(m_pointers);
  m_pointers.clear();
  for (auto& [id, pointer] : pointers) {
    pointer.data.cancelled = true;
    Release(pointer, nullptr);
  }
  for (auto& [id, hovered] : m_hovered) {
    PointerEventData data;
    data.pointerId = id;
    data.cancelled = true;
    Send<IPointerExitHandler>(hovered.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  m_hovered.clear();
}

// Only the mouse hovers: a finger that lifts is gone.
void EventSystem::Hover(int id, Vec2 position) {
  GameObject* now = nullptr;
  // Negative ids belong to the mouse. For other ids the target stays null, which at most sends an
  // exit to an object hovered before. Unlike a press, hovering does not check whether the hit is
  // interactable.
  if (id < 0) {
    std::optional<Target> hit = RaycastAll(position);
    if (hit) now = FindHandler<IPointerEnterHandler>(hit->object);
  }
  GameObject* before = m_hovered[id].Get();
  if (now == before) return;
  PointerEventData data;
  data.pointerId = id;
  data.position = position;
  Send<IPointerExitHandler>(before, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Stored between the two calls, so an enter handler already finds the new target recorded.
  m_hovered[id] = now;
  Send<IPointerEnterHandler>(now, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine::ui
