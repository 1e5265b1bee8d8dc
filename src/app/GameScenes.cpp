#include "app/GameScenes.h"

#include <string>

#include "app/ApplicationManager.h"
#include "app/GameManager.h"
#include "app/InitSceneManager.h"
#include "app/MainBackdrop.h"
#include "app/MainSceneManager.h"
#include "app/OpeningScreen.h"
#include "app/OpeningSequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Vantor {

void GameScenes::BuildInitScene(engine::Scene& scene, ApplicationServices& services,
                                engine::AssetManager* assets) {
  // The root comes first: the scene manager looks for it when created.
  scene.CreateObject("ApplicationManager").AddComponent<ApplicationManager>(services);
  OpeningScreen& screen = OpeningScreen::Create(scene, assets);
  engine::GameObject& managerObject = scene.CreateObject("InitSceneManager");
  auto& manager = managerObject.AddComponent<InitSceneManager>();
  managerObject.AddComponent<OpeningSequence>(manager, screen);
}

void GameScenes::BuildMainScene(engine::Scene& scene, engine::AssetManager* assets) {
  MainBackdrop::Create(scene, assets);
  scene.CreateObject("MainSceneManager").AddComponent<MainSceneManager>();
  scene.CreateObject("GameManager").AddComponent<GameManager>();
}

void GameScenes::Register(engine::SceneManager& scenes, ApplicationServices& services,
                          engine::AssetManager* assets) {
  scenes.RegisterScene(
      std::string(ASceneManager::SceneName(ASceneManager::Scene::InitScene)),
      [&services, assets](engine::Scene& scene) { BuildInitScene(scene, services, assets); });
  scenes.RegisterScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::MainScene)),
                       [assets](engine::Scene& scene) { BuildMainScene(scene, assets); });
}

}  // namespace Vantor
