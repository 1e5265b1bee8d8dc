#pragma once

#include "ui/AUIPanel.h"

namespace engine {
class Transform;
}

namespace Vantor {

// The scripted step's panel: a caption near the bottom, nothing to play.
// Like every minigame panel it refuses the back key.
class ScriptedMinigamePanel : public UI::AUIPanel {
 public:
  static ScriptedMinigamePanel& Create(engine::Transform& parent);
  bool OnBackAction() override { return false; }

 protected:
  void Awake() override;
};

}  // namespace Vantor
