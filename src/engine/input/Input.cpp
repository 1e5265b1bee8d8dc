#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

bool WindowHasFocus() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetKeyboardFocus() != nullptr; }

}  // namespace

Input::Input() : m_hasFocus(&WindowHasFocus) { RegisterInstance(); }

void Input::OnEvents(std::span<const InputEvent> events) {
  // Only a change from focused to not counts: a headless window never has
  // the focus, and must not forget its (injected) pointers every frame.
  const bool hasFocus = m_hasFocus && m_hasFocus();
  if (m_hadFocus && !hasFocus) ClearHeld();
  m_hadFocus = hasFocus;

  m_downThisFrame = false;
  m_upThisFrame = false;
  m_backPressed = false;
  m_keysPressed.clear();
  for (Pointer& pointer : m_held) pointer.pressedThisFrame = false;
  for (const InputEvent& event : events) Apply(event);
}

void Input::OnApplicationPause(bool /*paused*/) {
  // Both ways: a finger lifted while we were away never sends its release.
  ClearHeld();
}

void Input::ClearHeld() {
  m_held.clear();
  m_keysHeld.clear();
  m_keysPressed.clear();
  m_downThisFrame = false;
  m_upThisFrame = false;
  m_backPressed = false;
}

Vec2 Input::PointerPosition() const { return m_held.empty() ? m_lastPosition : m_held.front().position; }

bool Input::KeyHeld(KeyCode key) const {
  return std::find(m_keysHeld.begin(), m_keysHeld.end(), key) != m_keysHeld.end();
}

bool Input::KeyPressed(KeyCode key) const {
  return std::find(m_keysPressed.begin(), m_keysPressed.end(), key) != m_keysPressed.end();
}

float Input::HorizontalAxis() const {
  return (KeyHeld(KeyCode::Right) ? 1.0f : 0.0f) - (KeyHeld(KeyCode::Left) ? 1.0f : 0.0f);
}

float Input::VerticalAxis() const {
  return (KeyHeld(KeyCode::Up) ? 1.0f : 0.0f) - (KeyHeld(KeyCode::Down) ? 1.0f : 0.0f);
}

void Input::Apply(const InputEvent& event) {
  const auto held =
      std::find_if(m_held.begin(), m_held.end(), [&](const Pointer& p) { return p.id == event.pointerId; });
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      m_lastPosition = event.position;
      m_downThisFrame = true;
      if (held != m_held.end()) {
        held->position = event.position;
        held->pressedThisFrame = true;
      } else {
        m_held.push_back({event.pointerId, event.position, true});
      }
      break;
    case InputEvent::Type::PointerMove:
      m_lastPosition = event.position;
      if (held != m_held.end()) held->position = event.position;
      break;
    case InputEvent::Type::PointerUp:
      m_lastPosition = event.position;
      // A release of a pointer we forgot (held across a pause) is no release.
      if (held == m_held.end()) break;
      m_held.erase(held);
      m_upThisFrame = true;
      break;
    case InputEvent::Type::KeyDown:
      if (!event.repeat) {
        m_keysPressed.push_back(event.key);
        if (event.key == KeyCode::Back) m_backPressed = true;
      }
      if (!KeyHeld(event.key)) m_keysHeld.push_back(event.key);
      break;
    case InputEvent::Type::KeyUp:
      std::erase(m_keysHeld, event.key);
      break;
  }
}

}  // namespace engine
