#include "app/GameMain.h"

#include <iostream>

#include "app/ABTestsContent.h"
#include "app/ApplicationManager.h"
#include "app/ContentError.h"
#include "app/EngineAudioMixer.h"
#include "app/GameManager.h"
#include "app/InitSceneManager.h"
#include "app/MainSceneManager.h"
#include "app/OpeningSequence.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Vantor {

int GameMain(engine::Application& application, const GameLaunchOptions& options, GamePlatform& platform) {
  GameContent content;
  ABTestsContent abTests;
  try {
    content = GameContent::Load(options.assetsDir);
    abTests = ABTestsContent::LoadFromFile(options.assetsDir);
  } catch (const ContentError& error) {
    std::cerr << "casefile: bad content: " << error.what() << "\n";
    return 2;
  }

  // One mixer per run: the sound sources play through the first one alive.
  engine::AudioMixer ownMixer;
  engine::AudioMixer& mixer = platform.audioMixer != nullptr ? *platform.audioMixer : ownMixer;
  if (platform.audioMixer == nullptr) mixer.Open(options.headless);
  EngineAudioMixer mixerVolumes(mixer);

  ApplicationServices services;
  services.content = &content;
  services.preferences = &platform.preferences;
  services.clock = &platform.clock;
  services.reachability = options.offline ? nullptr : platform.reachability;
  services.audioMixer = &mixerVolumes;
  services.dataFolder = platform.dataFolder;
  services.systemLanguage = options.lang;
  services.adsAllowed = !options.noAds;

  engine::SceneManager& scenes = application.Scenes();
  scenes.RegisterScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::InitScene)),
                       [&services](engine::Scene& scene) {
                         // The root comes first: the scene manager looks for it when created.
                         scene.CreateObject("ApplicationManager").AddComponent<ApplicationManager>(services);
                         engine::GameObject& managerObject = scene.CreateObject("InitSceneManager");
                         auto& manager = managerObject.AddComponent<InitSceneManager>();
                         managerObject.AddComponent<OpeningSequence>(manager);
                       });
  scenes.RegisterScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::MainScene)),
                       [](engine::Scene& scene) {
                         scene.CreateObject("MainSceneManager").AddComponent<MainSceneManager>();
                         scene.CreateObject("GameManager").AddComponent<GameManager>();
                       });
  abTests.Install();
  scenes.LoadScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::InitScene)));
  const int exitCode = application.Run();
  // The root saves as it is destroyed and reads the content while it does:
  // the scenes go before the content and the mixer below.
  scenes.UnloadAll();
  ownMixer.Close();
  return exitCode;
}

}  // namespace Vantor
