#pragma once

#include "app/InitSceneManager.h"
#include "engine/core/Component.h"
#include "util/Event.h"

namespace Vantor {

// The first scene's opening: it ends once the player data has loaded and the
// launch check has run, and then hands over to the main scene.
class OpeningSequence : public engine::Component {
 public:
  explicit OpeningSequence(InitSceneManager& sceneManager) : m_sceneManager(sceneManager) {}

 protected:
  void Start() override;

 private:
  InitSceneManager& m_sceneManager;
  Utils::Event<>::Subscription m_subscription;
};

}  // namespace Vantor
