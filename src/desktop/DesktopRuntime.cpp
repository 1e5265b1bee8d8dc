/*
 * Assembles the desktop run in the constructor, one Create or Open step per part, and hands the
 * frame loop to the application. Parts with per-frame work go through AddSystem, whose order
 * number sets their phase in the frame. The services library, the default font, the screenshot
 * folder and the data cache are reached through static calls that hold or hand out pointers into
 * this object. Shutdown therefore has to clear those statics and remove the systems before it
 * frees what they point to. It serves both the destructor and a constructor that fails halfway, so
 * it must cope with parts that are still null.
 */
#include "desktop/DesktopRuntime.h"

#include <string>
#include <system_error>

#include "desktop/AdNetworkSystem.h"
#include "desktop/DesktopStoreRating.h"
#include "desktop/EngineServicesHost.h"
#include "desktop/HangUpSignal.h"
#include "desktop/ScreenshotDirector.h"
#include "desktop/ServicesFrameSystem.h"
#include "desktop/SqlitePreferenceStore.h"
#include "desktop/XdgDataFolder.h"
#include "desktop/ads/ScreenTestAdView.h"
#include "desktop/ads/SimulatedAdNetwork.h"
#include "desktop/analytics/SimulatedAttributionSdk.h"
#include "desktop/analytics/SimulatedGameStatsSdk.h"
#include "desktop/analytics/SimulatedSocialSdk.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplayer.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshots.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCenter.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/AttributionProvider.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/GameStatsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"
#include "services/core/Log.h"
#include "services/core/MainThreadExecutor.h"
#include "services/data/DataCache.h"

#ifndef CASEFILE_VERSION
// Used only when the build defines no version; either value reaches the services host through
// kVersion.
#define CASEFILE_VERSION "0.0.0"
#endif

namespace Vantor::Desktop {

namespace {

using Orlumi::Services::DevTools::Cache::DataCache;
using Orlumi::Services::ExternalServices::Ads::AdsCenter;
using Orlumi::Services::ExternalServices::Ads::MediationAdsProvider;
using Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter;
using Orlumi::Services::ExternalServices::Analytics::AttributionProvider;
using Orlumi::Services::ExternalServices::Analytics::GameEvents;
using Orlumi::Services::ExternalServices::Analytics::GameStatsProvider;
using Orlumi::Services::ExternalServices::Analytics::SocialAnalyticsProvider;

// Frame phases within which our systems run; lower first.
constexpr int kInputOrder = -200;
// Sits between input at -200 and physics at 0, so UI events are handled after the frame's input
// and before the physics step.
constexpr int kUiEventsOrder = -100;
constexpr int kPhysicsOrder = 0;
constexpr int kServicesOrder = 100;
// The ad network's clock moves after the services system has run in the same frame.
constexpr int kAdNetworkOrder = 150;
constexpr int kSoundOrder = 200;
// Last of all, with a wide gap below it: the screenshot director takes the slot just before, 999.
// A new system that changes what is drawn needs a number lower than that.
constexpr int kRenderOrder = 1000;

constexpr const char* kServicesSettings = "config/services.json";

// The services' settings of the build, not code: the attribution key and the
// privacy page the consent popup opens, from the content folder's settings file.
struct ServicesSettings {
  // All three texts stay empty when there is no settings file, and an empty address is accepted by
  // the checks below.
  std::string attributionKey;
  std::string privacyPolicyUrl;
  std::string storeUrl;
};

bool IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

// A missing file is allowed and gives empty settings with a warning, while a file with bad content
// stops the start as a RuntimeStartError.
ServicesSettings ReadServicesSettings(const std::filesystem::path& assetsDir) {
  const std::filesystem::path file = assetsDir / kServicesSettings;
  std::error_code error;
  // The overload with an error code does not throw; if the check itself fails it returns false, so
  // the file then counts as missing.
  if (!std::filesystem::exists(file, error)) {
    engine::Log::Warning("DesktopRuntime - no " + file.string() + ": attribution runs without a key");
    return {};
  }
  try {
    const nlohmann::json root = engine::ContentReader::ParseFile(file, kServicesSettings);
    const engine::ContentReader reader(root, kServicesSettings, "", assetsDir);
    // Lists the keys the file may hold. A new setting has to be added here as well as read below.
    reader.RejectUnknown({"attributionApiKey", "privacyPolicyUrl", "storeUrl"});
    ServicesSettings settings;
    reader.Read("attributionApiKey", settings.attributionKey);
    reader.Read("privacyPolicyUrl", settings.privacyPolicyUrl);
    // The page opens in the player's browser: only a web address may be given.
    if (!settings.privacyPolicyUrl.empty() && !IsWebAddress(settings.privacyPolicyUrl))
      reader.Fail("privacyPolicyUrl", "must start with http:// or https://");
    // The store page the rating prompt opens on yes, in the player's browser.
    reader.Read("storeUrl", settings.storeUrl);
    // Uses the same test that DesktopStoreRating applies before opening the page, so an address
    // accepted here is not turned down later when the player says yes.
    if (!settings.storeUrl.empty() && !DesktopStoreRating::IsStoreUrl(settings.storeUrl))
      reader.Fail("storeUrl", "must be an http:// or https:// address with a host");
    return settings;
  } catch (const engine::ContentError& failure) {
    // Content errors are turned into the one type that stands for start-up problems the person
    // launching the game can fix.
    throw RuntimeStartError(failure.what());
  }
}

}  // namespace

const char* const DesktopRuntime::kVersion = CASEFILE_VERSION;

// The order of the steps matters: the log and preferences need the data folder, most later steps
// need the application for AddSystem, CreateAssets needs the renderer, and CreateAnalytics needs
// the preferences for the store rating. CreateInput expects OpenJournal to have run already.
DesktopRuntime::DesktopRuntime(const LaunchOptions& options)
    : m_options(options),
      m_assetsDir(options.assetsDir.value_or(std::filesystem::path())),
      m_clock(options.timeOffsetSeconds),
      m_reachability(options.offline),
      m_browser(options.headless) {
  // Where the content is, is the game's rule: main passes its folder.
  if (m_assetsDir.empty()) throw RuntimeStartError("DesktopRuntime - no assets folder given");
  try {
    OpenDataFolder();
    OpenPreferences();
    // Before the window: a bad journal is refused without one flashing up.
    OpenJournal();
    CreateApplication();
    CreateRendering();
    CreateUi();
    CreateInput();
    CreateSound();
    CreateTexts();
    CreateAssets();
    CreateServices();
    CreateAnalytics();
    CreateAds();
  } catch (...) {
    // Members built so far are torn down in order; the rest never existed.
    Shutdown();
    // C++ does not run the destructor of an object whose constructor throws, which is why Shutdown
    // is called by hand before the error goes on to the caller.
    throw;
  }
  engine::Log::Info("DesktopRuntime - ready: data " + DataFolder().string() + ", assets " +
                    m_assetsDir.string());
}

DesktopRuntime::~DesktopRuntime() { Shutdown(); }

// Valid only once OpenDataFolder has succeeded and until Shutdown resets the folder as its last
// act; outside that span the pointer is null.
const std::filesystem::path& DesktopRuntime::DataFolder() const { return m_dataFolder->Path(); }

int DesktopRuntime::Run() { return m_application->Run(); }

void DesktopRuntime::OpenDataFolder() {
  try {
    m_dataFolder = std::make_unique<XdgDataFolder>(m_options.dataDir);
    // The log file lives inside the data folder, so it can only be set up once the folder exists.
    engine::Log::Configure(m_options.logLevel, DataFolder() / "logs" / "casefile.log");
  } catch (const std::runtime_error& error) {
    throw RuntimeStartError(error.what());
  }
}

void DesktopRuntime::OpenPreferences() {
  try {
    m_preferences = std::make_unique<SqlitePreferenceStore>(DataFolder(), m_clock);
  } catch (const std::runtime_error& error) {
    throw RuntimeStartError(error.what());
  }
}

void DesktopRuntime::CreateApplication() {
  engine::ApplicationSettings settings;
  settings.title = m_options.windowTitle;
  settings.windowSize = m_options.window;
  settings.headless = m_options.headless;
  settings.fixedDeltaTime = m_options.fixedDt;
  settings.maxFrames = m_options.maxFrames;
  // The application gets a pointer to the runtime's own clock, which outlives it: the clock is a
  // plain member, and Shutdown frees the application earlier.
  settings.clock = &m_clock;
  m_application = std::make_unique<engine::Application>(settings);
  // The platform now quits cleanly on SIGTERM and SIGINT; a closed terminal does the same.
  m_hangUp = std::make_unique<HangUpSignal>();
}

// Registers a system and remembers it, so that Shutdown can remove it before its object is
// destroyed. A system added straight to the application would miss that step and leave it with a
// dangling reference.
void DesktopRuntime::AddSystem(engine::ISystem& system, int order) {
  m_application->AddSystem(system, order);
  m_systems.push_back(&system);
}

void DesktopRuntime::CreateRendering() {
  m_rendering = engine::RenderSystem::CreateFor(*m_application);
  AddSystem(*m_rendering, kRenderOrder);
  if (m_options.screenshotDir) {
    std::error_code error;
    std::filesystem::create_directories(*m_options.screenshotDir, error);
    // An existing folder is no error for create_directories; the second test makes sure that what
    // stands at the path really is a folder.
    if (error || !std::filesystem::is_directory(*m_options.screenshotDir)) {
      throw RuntimeStartError("cannot use the screenshot folder " + m_options.screenshotDir->string() + ": " +
                              error.message());
    }
    engine::Screenshots::SetDirectory(*m_options.screenshotDir);
    // Gets the frame limit along with the scenes; with no screenshot folder given, the director is
    // never built and its pointer stays null.
    m_screenshotDirector = std::make_unique<ScreenshotDirector>(m_application->Scenes(), m_options.maxFrames);
    AddSystem(*m_screenshotDirector, kRenderOrder - 1);
  }
}

void DesktopRuntime::CreateUi() {
  m_eventSystem = std::make_unique<engine::ui::EventSystem>();
  AddSystem(*m_eventSystem, kUiEventsOrder);
  try {
    // The default font is static and so shared by all texts; Shutdown sets it back to null.
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(m_assetsDir / "fonts"));
  } catch (const std::runtime_error& error) {
    throw RuntimeStartError(error.what());
  }
}

void DesktopRuntime::CreateInput() {
  m_physics = std::make_unique<engine::Physics2D>();
  AddSystem(*m_physics, kPhysicsOrder);
  m_input = std::make_unique<engine::Input>();
  AddSystem(*m_input, kInputOrder);
  // Without a journal the input keeps its focus probe and nothing more is needed. With one, the
  // application's input gets a plain pointer, while the runtime keeps ownership and detaches it
  // before freeing it.
  if (!m_journal) return;
  m_application->Input().SetJournal(m_journal.get());
  // Window focus is not in the journal: a recorded run and its replay must
  // not differ because one of them lost the focus.
  m_input->SetFocusProbe({});
}

void DesktopRuntime::OpenJournal() {
  try {
    // Replay wins when both options are set, and no recording is made then. With neither, the
    // journal stays null, which CreateInput takes as a normal run.
    if (m_options.replayInput) {
      m_journal = std::make_unique<engine::InputReplayer>(*m_options.replayInput);
    } else if (m_options.recordInput) {
      m_journal = std::make_unique<engine::InputRecorder>(*m_options.recordInput);
    }
  } catch (const std::runtime_error& error) {
    throw RuntimeStartError(error.what());
  }
}

void DesktopRuntime::CreateSound() {
  m_mixer = std::make_unique<engine::AudioMixer>();
  m_mixer->Open(m_options.headless);
  AddSystem(*m_mixer, kSoundOrder);
}

void DesktopRuntime::CreateTexts() {
  try {
    m_localization = engine::Localization::FromEnvironment(m_assetsDir / "i18n", m_options.lang.value_or(""));
  } catch (const std::runtime_error& error) {
    throw RuntimeStartError(error.what());
  }
}

void DesktopRuntime::CreateAssets() {
  m_assets = std::make_unique<engine::AssetManager>(m_assetsDir, DataFolder());
  // The product is worked out in 64 bits: 4096 megabytes is 4,294,967,296 bytes, one more than 32
  // bits can hold.
  m_assets->SetCacheBudgetBytes(std::uint64_t{m_options.rasterCacheMegabytes} * 1024 * 1024);
  m_assets->SetRenderer(&m_rendering->Renderer());
  const int screenHeight = m_rendering->Renderer().ScreenHeight();
  // The scale is the screen height over 1920, so a height of 960 gives 0.5 and 1920 gives 1. A
  // height of zero or less leaves the asset manager's own scale alone.
  if (screenHeight > 0) m_assets->SetRasterScale(static_cast<float>(screenHeight) / 1920.0f);
  m_tweens = std::make_unique<engine::TweenManager>(m_application.get());
}

void DesktopRuntime::CreateServices() {
  // The sink is set before the host is built, so what the services log from then on already
  // reaches it.
  Orlumi::Tools::Log::SetSink(&m_logSink);
  m_servicesHost = std::make_unique<EngineServicesHost>(kVersion);
  m_servicesSystem = std::make_unique<ServicesFrameSystem>(*m_servicesHost);
  AddSystem(*m_servicesSystem, kServicesOrder);
  // The cache is static and receives plain pointers to the preferences and the clock; Shutdown
  // replaces them with null before the preferences go.
  DataCache::Configure(m_preferences.get(), &m_clock);
}

void DesktopRuntime::CreateAnalytics() {
  m_gameStatsSdk = std::make_unique<SimulatedGameStatsSdk>(DataFolder(), m_clock);
  m_socialSdk = std::make_unique<SimulatedSocialSdk>(DataFolder(), m_clock);
  m_attributionSdk = std::make_unique<SimulatedAttributionSdk>(DataFolder(), m_clock);
  const ServicesSettings servicesSettings = ReadServicesSettings(m_assetsDir);
  const std::string attributionKey = servicesSettings.attributionKey;
  AdsCenter::SetDefaultPrivacyUrl(servicesSettings.privacyPolicyUrl);
  // Keeps references to the preferences, the clock and the browser, so Shutdown drops it before
  // the preferences. The last argument measures run time separately from the wall clock.
  m_storeRating =
      std::make_unique<DesktopStoreRating>(*m_preferences, m_clock, m_browser, servicesSettings.storeUrl,
                                           [] { return engine::Time::UnscaledTime(); });
  // The center finds its providers in this order: social, game stats, attribution.
  AnalyticsCenter::ClearProviderRegistrations();
  // Each factory captures a plain pointer to an SDK the runtime owns. The registrations must be
  // cleared before those SDKs are destroyed, as Shutdown does.
  AnalyticsCenter::RegisterProvider(
      [sdk = m_socialSdk.get()] { return std::make_unique<SocialAnalyticsProvider>(*sdk); });
  AnalyticsCenter::RegisterProvider(
      [sdk = m_gameStatsSdk.get()] { return std::make_unique<GameStatsProvider>(*sdk); });
  // The key is captured by value because the factory stays registered after this method's local
  // text is gone.
  AnalyticsCenter::RegisterProvider([sdk = m_attributionSdk.get(), attributionKey] {
    return std::make_unique<AttributionProvider>(*sdk, attributionKey);
  });
  // The "reachability" event reports the network this run plays on (none with --offline).
  GameEvents::SetReachability(&m_reachability);
}

// Old providers are cleared and the browser is set even when ads are off. In that case the network
// stays null and no provider is registered, so callers of AdNetwork must check for null.
void DesktopRuntime::CreateAds() {
  AdsCenter::ClearProviders();
  AdsCenter::SetBrowser(&m_browser);
  if (m_options.noAds) {
    engine::Log::Info("DesktopRuntime - ads are off (--no-ads)");
    return;
  }
  SimulatedAdNetworkSettings settings;
  settings.fillRate = m_options.adsFill.value_or(settings.fillRate);
  // Keeps the low 32 bits of the seed: 4,294,967,301 becomes 5, the same run of ads as seed 5.
  // Without a seed the settings' default stays.
  if (m_options.seed) settings.seed = static_cast<std::uint32_t>(*m_options.seed);
  m_adNetwork = std::make_unique<SimulatedAdNetwork>(settings, std::make_unique<ScreenTestAdView>());
  // Holds a reference to the network, so Shutdown frees this system first.
  m_adNetworkSystem = std::make_unique<AdNetworkSystem>(*m_adNetwork);
  AddSystem(*m_adNetworkSystem, kAdNetworkOrder);
  AdsCenter::RegisterProvider(
      [network = m_adNetwork.get()] { return std::make_unique<MediationAdsProvider>(*network); });
}

// Runs at most once, and skips parts that a failed constructor never built.
void DesktopRuntime::Shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  // The scenes go first, while everything they use still stands: the game
  // root saves the player's record as it is destroyed, and the services'
  // objects tell their owners they are gone.
  if (m_application) m_application->Scenes().UnloadAll();

  // The centers let go of their providers and factories here, while the SDKs and the ad network
  // those refer to are still alive.
  AdsCenter::Shutdown();
  AdsCenter::ClearProviders();
  AnalyticsCenter::Reset();
  AnalyticsCenter::ClearProviderRegistrations();
  GameEvents::SetReachability(nullptr);
  Orlumi::Tools::MainThreadExecutor::Shutdown();
  DataCache::Configure(nullptr, nullptr);

  if (m_application) {
    // The application must forget the systems before the resets below destroy them.
    for (engine::ISystem* system : m_systems) m_application->RemoveSystem(*system);
  }
  m_systems.clear();
  m_adNetworkSystem.reset();
  m_storeRating.reset();
  m_adNetwork.reset();
  m_attributionSdk.reset();
  m_socialSdk.reset();
  m_gameStatsSdk.reset();
  m_servicesSystem.reset();
  m_servicesHost.reset();
  // The sink is a member of this object, so the static log must stop pointing at it; waiting until
  // the host is gone lets the services' last messages through.
  Orlumi::Tools::Log::SetSink(nullptr);

  m_tweens.reset();
  m_assets.reset();
  m_localization.reset();
  if (m_mixer) m_mixer->Close();
  m_mixer.reset();
  // Detached first, since the application's input would otherwise keep a pointer to a freed
  // journal.
  if (m_application) m_application->Input().SetJournal(nullptr);
  m_journal.reset();
  m_input.reset();
  m_physics.reset();
  engine::ui::Text::SetDefaultFont(nullptr);
  m_eventSystem.reset();
  m_screenshotDirector.reset();
  engine::Screenshots::SetDirectory({});
  m_rendering.reset();
  m_hangUp.reset();
  m_application.reset();

  // Saved this late so that values written while the scenes and services were taken down are
  // included.
  if (m_preferences) m_preferences->Save();
  m_preferences.reset();
  engine::Log::Flush();
  // Release the log file: the folder may be a test's, about to be removed.
  if (m_dataFolder) engine::Log::Configure(m_options.logLevel);
  // The folder goes last because the preferences and the log file above both live in it.
  m_dataFolder.reset();
}

}  // namespace Vantor::Desktop
