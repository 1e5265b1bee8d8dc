#include "app/GameMain.h"

#include <iostream>
#include <memory>

#include "app/GameScenes.h"
#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplaySession.h"
#include "audio/EngineAudioMixer.h"
#include "content/ABTestsContent.h"
#include "content/ContentError.h"
#include "data/UnreadableSaveFileError.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "root/GameRandom.h"
#include "services/data/ABTesting.h"
#include "ui/ASceneManager.h"
#include "ui/ConsentPopupFactory.h"
#include "ui/GameFonts.h"

namespace Vantor {

int GameMain(engine::Application& application, const GameLaunchOptions& options, GamePlatform& platform) {
  GameContent content;
  ABTestsContent abTests;
  try {
    content = GameContent::Load(options.assetsDir, ContentKinds(AllMinigameKinds()));
    abTests = ABTestsContent::LoadFromFile(options.assetsDir);
  } catch (const ContentError& error) {
    std::cerr << "casefile: bad content: " << error.what() << "\n";
    return 2;
  }

  if (options.seed) {
    GameRandom::Seed(*options.seed);
  } else {
    GameRandom::SeedFromDevice();
  }

  // Titles and buttons are set in the display face; the body face is the engine's default.
  UI::GameFonts::LoadDisplay(options.assetsDir / "fonts");

  // One mixer per run: the sound sources play through the first one alive.
  engine::AudioMixer ownMixer;
  engine::AudioMixer& mixer = platform.audioMixer != nullptr ? *platform.audioMixer : ownMixer;
  if (platform.audioMixer == nullptr) mixer.Open(options.headless);
  EngineAudioMixer mixerVolumes(mixer);

  // The station run lets its hour pass on the game's clock, not the machine's.
  AutoplayClock autoplayClock(platform.clock);
  const bool stationRun = options.autoplay && options.autoplayStation;

  ApplicationServices services;
  services.content = &content;
  services.preferences = &platform.preferences;
  services.clock = stationRun ? &autoplayClock : &platform.clock;
  services.reachability = options.offline ? nullptr : platform.reachability;
  services.audioMixer = &mixerVolumes;
  services.haptics = platform.haptics;
  services.storeRating = platform.storeRating;
  services.dataFolder = platform.dataFolder;
  services.systemLanguage = options.lang;
  services.adsAllowed = !options.noAds;
  services.consentPopup = std::make_shared<UI::ConsentPopupFactory>(platform.assets);

  std::unique_ptr<AutoplaySession> autoplay;
  if (options.autoplay) {
    AutoplaySession::Options play;
    play.cases = *options.autoplay;
    play.lose = options.autoplayLose;
    play.station = stationRun;
    autoplay = std::make_unique<AutoplaySession>(play, std::cout, std::cerr);
    if (stationRun) autoplay->UseClock(&autoplayClock);
  }

  engine::SceneManager& scenes = application.Scenes();
  GameScenes::Register(scenes, services, platform.assets, autoplay.get());
  // The A/B groups are drawn by the services library with its own generator:
  // it starts from the run's seed, so a repeated run draws the same groups.
  if (auto* abTesting = Orlumi::ZIZ::ABTesting::ABTesting::Instance())
    abTesting->SeedRandom(static_cast<std::uint32_t>(GameRandom::CurrentSeed()));
  abTests.Install();
  // The root saves as it is destroyed and reads the content while it does:
  // the scenes go before the content and the mixer below, also when the run
  // ends with an error, so the player's progress is still written.
  int exitCode = 1;
  try {
    scenes.LoadScene(std::string(ASceneManager::SceneName(ASceneManager::Scene::InitScene)));
    exitCode = application.Run();
  } catch (const UnreadableSaveFileError& error) {
    // Starting over would hide the player's progress behind a fresh record
    // and write over it: the person at the desk fixes the file instead.
    scenes.UnloadAll();
    ownMixer.Close();
    engine::Log::Error(std::string("GameMain - ") + error.what());
    std::cerr << "casefile: " << error.what() << "\n";
    return 2;
  } catch (...) {
    scenes.UnloadAll();
    ownMixer.Close();
    throw;
  }
  scenes.UnloadAll();
  ownMixer.Close();
  // The player's verdict: every case ended as it meant, or why not.
  if (autoplay && exitCode == 0) return autoplay->ExitCode();
  return exitCode;
}

}  // namespace Vantor
