#pragma once

#include <cstdint>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

// One input event of a frame. Mouse and touch are both pointers: the mouse
// buttons are pointers -1 (left), -2 (right) and -3 (middle); touches are
// 0, 1, 2... in the order fingers land, reusing freed numbers. Positions are
// window pixels, origin at the top-left corner.
struct InputEvent {
  enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

  Type type = Type::PointerDown;
  int pointerId = 0;
  Vec2 position{0.0f, 0.0f};
  KeyCode key = KeyCode::None;
  bool repeat = false;  // key auto-repeat

  bool IsPointer() const { return type <= Type::PointerUp; }
  bool IsKey() const { return !IsPointer(); }

  static InputEvent PointerDown(int id, Vec2 pos) {
    return {Type::PointerDown, id, pos, KeyCode::None, false};
  }
  static InputEvent PointerMove(int id, Vec2 pos) {
    return {Type::PointerMove, id, pos, KeyCode::None, false};
  }
  static InputEvent PointerUp(int id, Vec2 pos) { return {Type::PointerUp, id, pos, KeyCode::None, false}; }
  static InputEvent KeyDown(KeyCode key, bool repeat = false) { return {Type::KeyDown, 0, {}, key, repeat}; }
  static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, 0, {}, key, false}; }

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
