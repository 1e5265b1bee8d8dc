#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Vantor {

// How the built-in player looks at the screen before touching it: a button
// counts only when a person could press it, i.e. it is shown, it takes
// presses, and nothing is drawn over its centre.
class ScreenButtons {
 public:
  // The button's centre in window pixels.
  static engine::Vec2 Centre(const engine::ui::Button& button);
  static bool IsTouchable(const engine::ui::Button& button);
  // The first touchable button under `root` (itself included) whose object's
  // name is one of `names`; null when none is.
  static engine::ui::Button* Find(const engine::GameObject& root,
                                  std::initializer_list<std::string_view> names);
};

}  // namespace Vantor
