#pragma once

#include "ui/AConfirmPopup.h"

namespace engine {
class Transform;
}

namespace Vantor::Scene::MainScene::UI {

// "Leave the game?" when the back key reaches the main screen with nothing
// left to go back to. Yes quits through the scene manager; no (or backing
// out again) closes it and the game goes on.
class LeaveGamePopup : public Vantor::UI::AConfirmPopup {
 public:
  static constexpr const char* kTitleTerm = "leave_game_title";

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static LeaveGamePopup& Create(engine::Transform& parent);

  void OnAcceptButtonPressed() override;

 protected:
  void Awake() override;
};

}  // namespace Vantor::Scene::MainScene::UI
