#pragma once

namespace engine::ui {
class Button;
}

namespace Vantor::UI {
class AUIPopup;
}

namespace Vantor {

// How the built-in player answers the rating popup when a won case brings it
// up: yes, it likes the game (so both pages are seen), then "not now" (a
// "later": no browser opens, and the prompt rests for its cool-down).
class RatingErrand {
 public:
  // The button to press on `popup` now; null when it is not the rating popup
  // or shows neither page.
  static engine::ui::Button* Answer(UI::AUIPopup& popup);
};

}  // namespace Vantor
