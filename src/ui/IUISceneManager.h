#pragma once

namespace Vantor::UI {

// What a panel manager needs of the scene manager that owns it: leaving the
// scene when the player backs out of its root panel.
class IUISceneManager {
 public:
  virtual ~IUISceneManager() = default;
  virtual void OnQuit() = 0;
};

}  // namespace Vantor::UI
