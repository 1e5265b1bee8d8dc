/*
 * Leaves the first scene through a routine that waits 0.01 seconds, records the main scene as the
 * target and then loads it by name.
 */
#include "app/InitSceneManager.h"

#include <string>

#include "engine/core/RoutineWait.h"
#include "root/ApplicationManager.h"

namespace Vantor {

void InitSceneManager::ContinueLoading() { StartRoutine(LoadAfterInit()); }

engine::Routine InitSceneManager::LoadAfterInit() {
  co_await engine::WaitForSeconds(0.01);
  m_sceneToLoadAfterInit = Scene::MainScene;
  ApplicationManager::LoadScene(std::string(SceneName(Scene::MainScene)));
}

}  // namespace Vantor
