/*
 * Answers static queries about pointer input by forwarding them to one slide area of the
 * registered manager. Each query goes through CurrentSurface, which picks the area afresh on every
 * call, so a switch of areas takes effect at the next query. Without a manager or an area, queries
 * return zero or false.
 */
#include "input/InputManager.h"

#include "engine/core/Log.h"

namespace Vantor {

void InputManager::Awake() {
  if (RegisterInstance()) return;
  // Only the manager goes: the object it was put on may carry other things of its scene.
  engine::Log::Warning("InputManager - another instance already exists, removing this one");
  engine::Object::Destroy(*this);
}

void InputManager::SetSlideAreas(SlideArea* primary, SlideArea* fallback) {
  m_slideArea = primary;
  m_secondSlideArea = fallback;
}

SlideArea* InputManager::ActiveSlideArea() const {
  SlideArea* primary = m_slideArea.Get();
  // The primary wins only while active and enabled; the fallback is returned without that check,
  // so callers may get an inactive area or null.
  if (primary != nullptr && primary->IsActiveAndEnabled()) return primary;
  return m_secondSlideArea.Get();
}

const SlideArea* InputManager::CurrentSurface() {
  const InputManager* manager = Instance();
  return manager != nullptr ? manager->ActiveSlideArea() : nullptr;
}

engine::Vec2 InputManager::moveDelta() {
  const SlideArea* surface = CurrentSurface();
  if (surface == nullptr) return engine::Vec2{0.0f};
  // Instance() needs no null check here, since a non-null surface already implies a manager.
  return surface->delta * Instance()->m_sensitivity;
}

bool InputManager::isMoving() {
  const SlideArea* surface = CurrentSurface();
  return surface != nullptr && surface->isMoving();
}

engine::Vec2 InputManager::cursorPosition() {
  const SlideArea* surface = CurrentSurface();
  // Positions stay unscaled; sensitivity applies only to movement, so a setting of 2 doubles
  // moveDelta and frameTravel but not this.
  return surface != nullptr ? surface->position : engine::Vec2{0.0f};
}

engine::Vec2 InputManager::frameTravel() {
  const SlideArea* surface = CurrentSurface();
  if (surface == nullptr) return engine::Vec2{0.0f};
  return surface->frameTravel() * Instance()->m_sensitivity;
}

bool InputManager::touchBegan() {
  const SlideArea* surface = CurrentSurface();
  return surface != nullptr && surface->pressedThisFrame();
}

engine::Vec2 InputManager::pressPosition() {
  const SlideArea* surface = CurrentSurface();
  return surface != nullptr ? surface->pressPosition() : engine::Vec2{0.0f};
}

}  // namespace Vantor
