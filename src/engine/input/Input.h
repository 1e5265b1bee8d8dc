#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/ISystem.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"
#include "util/Singleton.h"

namespace engine {

// What the player's fingers, mouse and keys are doing this frame, read from
// the frame's input events (register it with the Application as a system).
// The first one alive is Input::Instance().
//
// Going to the background, or losing focus, forgets every held pointer and
// key: no release would ever arrive for them.
class Input : public ISystem, public Vantor::Utils::Singleton<Input> {
 public:
  struct Pointer {
    int id = 0;
    Vec2 position{0.0f};  // window pixels, origin top-left
    bool pressedThisFrame = false;
  };

  Input();

  void OnEvents(std::span<const InputEvent> events) override;
  void OnApplicationPause(bool paused) override;

  // A pointer went down / came up this frame; one is held now.
  bool PointerDown() const { return m_downThisFrame; }
  bool PointerUp() const { return m_upThisFrame; }
  bool PointerHeld() const { return !m_held.empty(); }
  std::size_t PointerCount() const { return m_held.size(); }
  // The first held pointer's position, else where the last pointer event was.
  Vec2 PointerPosition() const;
  const std::vector<Pointer>& HeldPointers() const { return m_held; }

  bool BackPressed() const { return m_backPressed; }
  bool KeyHeld(KeyCode key) const;
  bool KeyPressed(KeyCode key) const;

  // Development axes from the arrow keys: -1, 0 or 1.
  float HorizontalAxis() const;
  float VerticalAxis() const;

  // Forgets held pointers and keys, as after a return from the background.
  void ClearHeld();

  // Whether the game window has the keyboard focus; by default asked of the
  // window system each frame. Losing it forgets what is held, since the
  // releases go to whichever window took the focus.
  void SetFocusProbe(std::function<bool()> hasFocus) { m_hasFocus = std::move(hasFocus); }

 private:
  void Apply(const InputEvent& event);

  std::function<bool()> m_hasFocus;
  bool m_hadFocus = false;
  std::vector<Pointer> m_held;
  std::vector<KeyCode> m_keysHeld;
  std::vector<KeyCode> m_keysPressed;
  Vec2 m_lastPosition{0.0f};
  bool m_downThisFrame = false;
  bool m_upThisFrame = false;
  bool m_backPressed = false;
};

}  // namespace engine
