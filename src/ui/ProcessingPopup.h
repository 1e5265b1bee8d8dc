#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

namespace Vantor::UI {

// "Please wait" over everything while an ad loads: a message and a turning
// busy mark, on a dimmed screen that takes every tap.
class ProcessingPopup : public engine::Component {
 public:
  static constexpr float kTurnDegreesPerSecond = 300.0f;

  // Under `parent` (inside a canvas), hidden.
  static ProcessingPopup& Create(engine::Transform& parent);

  void Show(const std::string& message);
  void Hide();
  bool IsShown() const;
  const std::string& Message() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Text* m_message = nullptr;
  engine::ui::RectTransform* m_busyMark = nullptr;
  float m_angle = 0.0f;
};

}  // namespace Vantor::UI
