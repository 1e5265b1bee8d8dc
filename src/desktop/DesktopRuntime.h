#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopHaptics.h"
#include "desktop/DesktopReachability.h"
#include "desktop/EngineLogSink.h"
#include "desktop/LaunchOptions.h"
#include "desktop/RuntimeStartError.h"
#include "desktop/SystemClock.h"
#include "platform/IStoreRatingPrompt.h"

namespace engine {
class Application;
class AssetManager;
class AudioMixer;
class IInputJournal;
class ISystem;
class Input;
class Localization;
class Physics2D;
class RenderSystem;
class TweenManager;
namespace ui {
class EventSystem;
}
}  // namespace engine

namespace Vantor::Desktop {

class AdNetworkSystem;
class EngineServicesHost;
class HangUpSignal;
class ScreenshotDirector;
class SimulatedAdNetwork;
class SimulatedAttributionSdk;
class SimulatedGameStatsSdk;
class SimulatedSocialSdk;
class ServicesFrameSystem;
class SqlitePreferenceStore;
class XdgDataFolder;

// Everything the game runs on at a desk, built from the command line in the
// order each part needs the ones before it: the data folder and its log, the
// clock, the preferences, the application and its window, rendering, UI,
// physics, input and its journal, sound, translations, pictures, tweens, then
// the services library with its simulated SDKs and ad network. Destroying the
// runtime takes it all down in reverse, after the scenes have saved.
//
// Start-up problems that the person launching the game can fix (a data folder
// that cannot be written, a bad input journal, missing fonts or translations)
// are RuntimeStartError naming the file; main exits with code 2 for them.
class DesktopRuntime {
 public:
  // The version the services report to the SDKs.
  static const char* const kVersion;

  explicit DesktopRuntime(const LaunchOptions& options);
  ~DesktopRuntime();
  DesktopRuntime(const DesktopRuntime&) = delete;
  DesktopRuntime& operator=(const DesktopRuntime&) = delete;

  // Runs the frame loop until the game quits or the frame limit; the exit code.
  int Run();

  const LaunchOptions& Options() const { return m_options; }
  const std::filesystem::path& DataFolder() const;
  const std::filesystem::path& AssetsDir() const { return m_assetsDir; }
  std::optional<std::uint64_t> Seed() const { return m_options.seed; }

  const platform::IClock& Clock() const { return m_clock; }
  SqlitePreferenceStore& Preferences() { return *m_preferences; }
  const platform::IReachability& Reachability() const { return m_reachability; }
  platform::IBrowser& Browser() { return m_browser; }
  platform::IHaptics& Haptics() { return m_haptics; }
  // The store-rating prompt; it opens the store page of config/services.json.
  platform::IStoreRatingPrompt& StoreRating() { return *m_storeRating; }

  engine::Application& App() { return *m_application; }
  engine::RenderSystem& Rendering() { return *m_rendering; }
  engine::ui::EventSystem& UiEvents() { return *m_eventSystem; }
  engine::Physics2D& Physics() { return *m_physics; }
  engine::Input& InputState() { return *m_input; }
  // The --record-input recorder or --replay-input replayer, if any.
  engine::IInputJournal* InputJournal() { return m_journal.get(); }
  engine::AudioMixer& Mixer() { return *m_mixer; }
  engine::Localization& Texts() { return *m_localization; }
  engine::AssetManager& Assets() { return *m_assets; }
  engine::TweenManager& Tweens() { return *m_tweens; }

  EngineServicesHost& ServicesHost() { return *m_servicesHost; }
  SimulatedGameStatsSdk& GameStatsSdk() { return *m_gameStatsSdk; }
  SimulatedSocialSdk& SocialSdk() { return *m_socialSdk; }
  SimulatedAttributionSdk& AttributionSdk() { return *m_attributionSdk; }
  // Null with --no-ads.
  SimulatedAdNetwork* AdNetwork() { return m_adNetwork.get(); }

 private:
  void OpenDataFolder();
  void OpenPreferences();
  void OpenJournal();
  void CreateApplication();
  void CreateRendering();
  void CreateUi();
  void CreateInput();
  void CreateSound();
  void CreateTexts();
  void CreateAssets();
  void CreateServices();
  void CreateAnalytics();
  void CreateAds();
  void AddSystem(engine::ISystem& system, int order);
  void Shutdown();

  LaunchOptions m_options;
  std::filesystem::path m_assetsDir;
  std::unique_ptr<XdgDataFolder> m_dataFolder;
  SystemClock m_clock;
  std::unique_ptr<SqlitePreferenceStore> m_preferences;
  DesktopReachability m_reachability;
  DesktopBrowser m_browser;
  DesktopHaptics m_haptics;

  std::unique_ptr<engine::Application> m_application;
  std::unique_ptr<HangUpSignal> m_hangUp;
  std::vector<engine::ISystem*> m_systems;
  std::unique_ptr<engine::RenderSystem> m_rendering;
  std::unique_ptr<ScreenshotDirector> m_screenshotDirector;
  std::unique_ptr<engine::ui::EventSystem> m_eventSystem;
  std::unique_ptr<engine::Physics2D> m_physics;
  std::unique_ptr<engine::Input> m_input;
  std::unique_ptr<engine::IInputJournal> m_journal;
  std::unique_ptr<engine::AudioMixer> m_mixer;
  std::unique_ptr<engine::Localization> m_localization;
  std::unique_ptr<engine::AssetManager> m_assets;
  std::unique_ptr<engine::TweenManager> m_tweens;

  EngineLogSink m_logSink;
  std::unique_ptr<EngineServicesHost> m_servicesHost;
  std::unique_ptr<ServicesFrameSystem> m_servicesSystem;
  std::unique_ptr<SimulatedGameStatsSdk> m_gameStatsSdk;
  std::unique_ptr<SimulatedSocialSdk> m_socialSdk;
  std::unique_ptr<SimulatedAttributionSdk> m_attributionSdk;
  std::unique_ptr<SimulatedAdNetwork> m_adNetwork;
  std::unique_ptr<AdNetworkSystem> m_adNetworkSystem;
  std::unique_ptr<platform::IStoreRatingPrompt> m_storeRating;
  bool m_shutDown = false;
};

}  // namespace Vantor::Desktop
