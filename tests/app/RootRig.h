#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScriptedAdsProvider.h"
#include "content/GameContent.h"
#include "data/SavedDatas.h"
#include "desktop/SqlitePreferenceStore.h"
#include "engine/core/Scene.h"
#include "fakes/FakeReachability.h"
#include "fakes/FakeServicesHost.h"
#include "fakes/RecordingAnalyticsProvider.h"
#include "harness/HeadlessHarness.h"
#include "harness/TempFolder.h"
#include "input/GamePause.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "root/ApplicationServices.h"
#include "services/ads/AdsCenter.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEvents.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/ServicesHost.h"
#include "services/data/ABTesting.h"
#include "services/data/DataCache.h"
#include "services/data/DataSave.h"
#include "services/data/UserDataInfos.h"

namespace apptest {

namespace Analytics = Orlumi::Services::ExternalServices::Analytics;
namespace Ads = Orlumi::Services::ExternalServices::Ads;
using Orlumi::ZIZ::ABTesting::ABTesting;
using Orlumi::ZIZ::ABTesting::ABTestingConfig;

using fakes::RecordingAnalyticsProvider;
using fakes::SentEvent;

// The game's root in the headless app over a real data folder and SQLite
// preferences, the shipped content, the services on a stepped host (analytics
// caught, ads on a scripted network) and the UTC clock of the harness.
// Scenes are registered by the test; Frames() steps the engine and the
// services together.
class RootRig : public ::testing::Test {
 protected:
  RootRig() = default;
  // Another screen than the 540 x 960 default.
  explicit RootRig(harness::HeadlessHarness::Options options) : harness(options) {}

  void SetUp() override {
    ForgetServices();
    temp = std::make_unique<harness::TempFolder>("casefile-root");
    folder = temp->Path();
    preferences = std::make_unique<Vantor::Desktop::SqlitePreferenceStore>(folder, harness.Clock());
    Orlumi::Tools::ServicesHost::Set(&host);
    Orlumi::Services::DevTools::Cache::DataCache::Configure(preferences.get(), &harness.Clock());
    Analytics::AnalyticsCenter::RegisterProvider(
        [events = events] { return std::make_unique<RecordingAnalyticsProvider>(events); });
    Ads::AdsCenter::RegisterProvider([this] { return std::make_unique<ScriptedAdsProvider>(ads); });

    content =
        Vantor::GameContent::Load(CASEFILE_ASSETS_DIR, Vantor::ContentKinds(Vantor::AllMinigameKinds()));
    content.config.application.enableAds = false;
    services.content = &content;
    services.preferences = preferences.get();
    services.clock = &harness.Clock();
    services.reachability = &reachability;
    services.dataFolder = folder;
  }

  void TearDown() override {
    harness.Scenes().UnloadAll();
    ForgetServices();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(nullptr, nullptr);
    Orlumi::Tools::ServicesHost::Set(nullptr);
    preferences.reset();
    temp.reset();
  }

  // The first scene as the game builds it: the root, then whatever `more` adds.
  void RegisterFirstScene(std::function<void(engine::Scene&)> more = {}) {
    harness.Scenes().RegisterScene("InitScene", [this, more](engine::Scene& scene) {
      scene.CreateObject("ApplicationManager").AddComponent<Vantor::ApplicationManager>(services);
      if (more) more(scene);
    });
  }
  // Loads the first scene and runs its first frame (the root's start).
  void StartRoot() {
    if (!harness.Scenes().HasScene("InitScene")) RegisterFirstScene();
    harness.Scenes().LoadScene("InitScene");
    Frames(1);
  }

  // Ends the run as a quit does (the root hears it and saves), ready for NextRun().
  void QuitRun() {
    harness.Scenes().BroadcastApplicationQuit();
    harness.Scenes().UnloadAll();
    ForgetServices();
  }
  // Ends the run as a kill does: the folder keeps only what the run had
  // written so far; the saves the teardown makes are undone.
  void KillRun() {
    const std::filesystem::path file = folder / Vantor::SavedDatas::kFileName;
    const std::optional<std::string> written = ReadSave();
    harness.Scenes().UnloadAll();
    ForgetServices();
    if (written) {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << *written;
    } else {
      std::filesystem::remove(file);
    }
  }
  // Starts the game again over the same folder and preferences.
  void NextRun() { StartRoot(); }
  // The main screen pays its daily gift through a popup on the first opening of
  // a day; tests of other screens take it beforehand so it stays out of the way.
  void TakeTodaysGift() {
    Vantor::ApplicationManager::datas().SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
  }
  // The save file's bytes, none when there is no file.
  std::optional<std::string> ReadSave() const {
    std::ifstream in(folder / Vantor::SavedDatas::kFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
  }
  // The record as the save file holds it now.
  Vantor::SavedDatas SavedOnDisk() const {
    const auto bytes = ReadSave();
    if (!bytes) throw std::runtime_error("RootRig - no save file in " + folder.string());
    return Vantor::SavedDatas::FromFileBytes(*bytes);
  }

  // The test A/B configuration: one running test with these groups.
  static void ConfigureTest(const std::string& name, const std::vector<ABTestingConfig::Group>& groups) {
    ABTestingConfig test;
    test.ABTestName = name;
    test.groups = groups;
    ABTesting::Instance()->ABTestingConfigs.push_back(test);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      harness.RunFrames(1);
      host.Frame(1.0 / 60.0);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  std::vector<SentEvent> EventsNamed(const std::string& key) const {
    std::vector<SentEvent> found;
    for (const auto& e : *events) {
      if (e.key == key) found.push_back(e);
    }
    return found;
  }

  harness::HeadlessHarness harness;
  fakes::FakeServicesHost host;
  fakes::FakeReachability reachability;
  std::unique_ptr<harness::TempFolder> temp;
  std::filesystem::path folder;
  std::unique_ptr<Vantor::Desktop::SqlitePreferenceStore> preferences;
  Vantor::GameContent content;
  Vantor::ApplicationServices services;
  std::shared_ptr<std::vector<SentEvent>> events = std::make_shared<std::vector<SentEvent>>();
  ScriptedAdsProvider::Script ads;

 private:
  static void ForgetServices() {
    Ads::AdsCenter::Shutdown();
    Orlumi::Tools::MainThreadExecutor::Shutdown();
    Analytics::AnalyticsCenter::Reset();
    Analytics::AnalyticsCenter::ClearProviderRegistrations();
    Analytics::GameEvents::Reset();
    Orlumi::Services::CustomUserData::DataSave::ResetMemory();
    Orlumi::Services::MetaGame::UserDataInfos::Reset();
    ABTesting::Reset();
    Vantor::GamePause::Reset();
  }
};

}  // namespace apptest
