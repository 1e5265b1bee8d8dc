#pragma once

#include "root/ApplicationServices.h"

namespace engine {
class AssetManager;
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace Vantor {

namespace Scene::MainScene::UI {
class MainSceneUIManager;
}

// The game's two scenes as content builds them: the first holds the root and
// the opening, the main one the room and its managers. `assets` loads their
// pictures; without it the scenes run and show plain colours.
class AutoplaySession;

class GameScenes {
 public:
  static void BuildInitScene(engine::Scene& scene, ApplicationServices& services,
                             engine::AssetManager* assets);
  // With `autoplay`, the built-in player joins the main scene and plays into it.
  static void BuildMainScene(engine::Scene& scene, engine::AssetManager* assets,
                             AutoplaySession* autoplay = nullptr);
  // The case's screens: the in-case panel, the continue, defeat and win popups.
  static void RegisterCaseScreens(Scene::MainScene::UI::MainSceneUIManager& ui, engine::AssetManager* assets);
  // Both, under their scene names. `services` (and `autoplay`) must outlive the scenes.
  // The main screen, registered with the scene's panel manager; it shows
  // the currency bar through it.
  static void BuildMainPanel(Scene::MainScene::UI::MainSceneUIManager& ui, engine::AssetManager* assets);
  // The police station's street, screen and popups, and the offline earnings;
  // `backdrop` is hidden while the station is shown.
  static void BuildStation(engine::Scene& scene, Scene::MainScene::UI::MainSceneUIManager& ui,
                           engine::AssetManager* assets, engine::GameObject& backdrop);
  static void Register(engine::SceneManager& scenes, ApplicationServices& services,
                       engine::AssetManager* assets, AutoplaySession* autoplay = nullptr);
};

}  // namespace Vantor
