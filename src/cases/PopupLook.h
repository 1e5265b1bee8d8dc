#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class AnimatorController;
class AssetManager;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Vantor {

// What the case's result popups share: a dimmed screen, a paper card with a
// gold band and a title, and the pop-in / "Hide" animation whose end calls
// OnHideFinishedAE.
class PopupLook {
 public:
  static constexpr const char* kHideTrigger = "Hide";
  static constexpr const char* kHideFinishedEvent = "OnHideFinishedAE";
  static constexpr float kShowSeconds = 0.25f;
  static constexpr float kHideSeconds = 0.3f;

  // The dim and the card under `root`; returns the card.
  static engine::ui::RectTransform& BuildCard(engine::Transform& root, engine::AssetManager* assets,
                                              engine::Vec2 size, const std::string& title);
  // Shows with a pop, hides on "Hide" and reports its end.
  static std::shared_ptr<engine::AnimatorController> Controller(const std::string& name);
};

}  // namespace Vantor
