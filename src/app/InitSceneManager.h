#pragma once

#include "engine/core/Routine.h"
#include "ui/ASceneManager.h"

namespace Vantor {

// The first scene's manager. The scene's opening sequence calls
// ContinueLoading() when it ends; then the main scene loads.
class InitSceneManager : public ASceneManager {
 public:
  void ContinueLoading();
  Scene sceneToLoadAfterInit() const { return m_sceneToLoadAfterInit; }

 private:
  engine::Routine LoadAfterInit();

  Scene m_sceneToLoadAfterInit = Scene::InitScene;
};

}  // namespace Vantor
