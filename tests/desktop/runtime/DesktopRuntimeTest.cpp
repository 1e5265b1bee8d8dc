/*
 * Starts real DesktopRuntime objects in headless mode and checks them from outside: files left in
 * the data folder, pixels, exit codes, error texts and the order of work within a frame. Options
 * gives each start a temporary data folder and a fixed frame time, and RunFrames moves the
 * application on frame by frame. Services such as AnalyticsCenter and AdsCenter are reached
 * through static calls, and tests that start several runtimes destroy each one before building the
 * next.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/EngineServicesHost.h"
#include "desktop/RuntimeStartError.h"
#include "desktop/SqlitePreferenceStore.h"
#include "harness/TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCenter.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/core/MainThreadExecutor.h"

namespace {

using Orlumi::Services::ExternalServices::Ads::AdsCenter;
using Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter;
using Orlumi::Services::ExternalServices::Analytics::GameEvents;
using Orlumi::Services::ExternalServices::Analytics::PROVIDERS;
using Orlumi::Tools::MainThreadExecutor;
using Vantor::Desktop::DesktopBrowser;
using Vantor::Desktop::DesktopRuntime;
using Vantor::Desktop::LaunchOptions;
using Vantor::Desktop::RuntimeStartError;

// Notes the frame of each of its updates, so a test can tell what ran before what.
class UpdateProbe : public engine::Component {
 public:
  // Has to be set right after AddComponent, before the first Update, which dereferences it
  // unchecked.
  std::vector<std::string>* trace = nullptr;

 protected:
  void Update() override { trace->push_back("update " + std::to_string(engine::Time::FrameCount())); }
};

class DesktopRuntimeTest : public ::testing::Test {
 protected:
  LaunchOptions Options() const {
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Path();
    options.assetsDir = CASEFILE_ASSETS_DIR;
    // A frame counts as 1/60 s however long it really takes, so 90 frames are 1.5 s to the game.
    options.fixedDt = 1.0 / 60.0;
    options.window = {108, 192};
    options.lang = "en";
    return options;
  }

  static void RunFrames(DesktopRuntime& runtime, int count) {
    // RunFrame gives false once the application has quit, so no frame asked for here may end the
    // game. A failed ASSERT returns from this helper alone, not from the test.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(runtime.App().RunFrame());
  }

  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  harness::TempFolder data;
};

TEST_F(DesktopRuntimeTest, RunsItsFrameLimitAndKeepsItsFilesInTheDataFolder) {
  LaunchOptions options = Options();
  options.maxFrames = 5;
  {
    DesktopRuntime runtime(options);
    EXPECT_EQ(runtime.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 5u);
    // Nothing here saves explicitly. Leaving the block destroys the runtime, and the second one on
    // the same folder must find the value.
    runtime.Preferences().SetInt("probe", 7);
  }
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.db"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "logs" / "casefile.log"));
  // What was set before shutdown was saved by it.
  DesktopRuntime again(Options());
  EXPECT_EQ(again.Preferences().GetInt("probe"), 7);
}

TEST_F(DesktopRuntimeTest, CanvasesDrawWithTheBundledFontAndScreenshotsLandAsPng) {
  harness::TempFolder shots;
  LaunchOptions options = Options();
  options.window = {270, 480};
  // A subfolder the test never creates, so the runtime has to make it.
  options.screenshotDir = shots.Path() / "screens";
  DesktopRuntime runtime(options);
  auto& scenes = runtime.App().Scenes();
  scenes.RegisterScene("Title", [](engine::Scene& scene) {
    auto& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& background = scene.CreateObject("background", &canvas.GetTransform());
    background.AddComponent<engine::ui::RectTransform>().Stretch();
    background.AddComponent<engine::ui::Image>().SetColor(engine::Color::FromRgba8(200, 0, 0));
    auto& title = scene.CreateObject("title", &canvas.GetTransform());
    title.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& text = title.AddComponent<engine::ui::Text>();
    text.SetText("CASE FILE");
    text.SetFontSize(160);
    text.SetColor(engine::Color::White());
    text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  });
  scenes.LoadSceneAsync("Title");
  // The load is asynchronous: these frames give it time to build the scene and draw it before the
  // pixels are read.
  RunFrames(runtime, 3);

  const engine::Image screen = runtime.Rendering().Renderer().ReadPixels();
  // Red 200 of 255 is about 0.78, above the 0.7 limit, and green is 0. The point lies in a corner,
  // away from the centred letters.
  EXPECT_GT(screen.PixelAt(5, 5).r, 0.7f);
  EXPECT_LT(screen.PixelAt(5, 5).g, 0.1f);
  int white = 0;
  for (int x = 0; x < screen.Width(); ++x) white += screen.PixelAt(x, screen.Height() / 2).g > 0.8f ? 1 : 0;
  EXPECT_GT(white, 5) << "the title's letters cross the middle row";

  // The scene's first frame was asked for when it loaded.
  std::vector<std::filesystem::path> pngs;
  for (const auto& entry : std::filesystem::directory_iterator(*options.screenshotDir))
    pngs.push_back(entry.path());
  ASSERT_EQ(pngs.size(), 1u);
  EXPECT_EQ(pngs[0].filename(), "0000-scene-Title.png");
  std::ifstream png(pngs[0], std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-ASCII byte followed by these letters, hence the skip. The
  // zeroed buffer makes a failed read miss the comparison.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(DesktopRuntimeTest, OfflineFlagMakesTheNetworkUnreachable) {
  LaunchOptions options = Options();
  {
    // Destroyed at the end of the block, before the offline runtime starts on the same data
    // folder.
    DesktopRuntime online(options);
    EXPECT_TRUE(online.Reachability().IsReachable());
  }
  options.offline = true;
  DesktopRuntime offline(options);
  EXPECT_FALSE(offline.Reachability().IsReachable());
}

// Writes down the "status" of every event it is given.
class StatusRecorder : public Orlumi::Services::ExternalServices::Analytics::IAnalyticsProvider {
 public:
  explicit StatusRecorder(std::vector<std::string>& statuses) : m_statuses(statuses) {}
  bool IsReady() const override { return true; }
  PROVIDERS Provider() const override { return PROVIDERS::GAME_STATS; }
  void Init() override {}
  void SendEvent(
      const std::string& key,
      const Orlumi::Services::ExternalServices::Analytics::AnalyticsParameters& parameters) override {
    const auto* status = parameters.Find("status");
    // Other events are dropped here, so the list can be compared with exactly one status.
    if (key == "reachability" && status != nullptr) {
      m_statuses.push_back(
          Orlumi::Services::ExternalServices::Analytics::AnalyticsParameters::ToText(*status));
    }
  }

 private:
  std::vector<std::string>& m_statuses;
};

TEST_F(DesktopRuntimeTest, ReachabilityEventReportsTheNetworkOfTheRun) {
  const std::pair<bool, std::string> runs[] = {{false, "ReachableViaLocalAreaNetwork"},
                                               {true, "NotReachable"}};
  for (const auto& [offline, status] : runs) {
    SCOPED_TRACE(status);
    LaunchOptions options = Options();
    options.offline = offline;
    DesktopRuntime runtime(options);
    // The simulated SDKs drop event parameters: one that keeps them stands in.
    std::vector<std::string> statuses;
    // Done after the runtime is built, so that earlier registrations are cleared and the recorder
    // is the one left.
    AnalyticsCenter::Reset();
    AnalyticsCenter::ClearProviderRegistrations();
    AnalyticsCenter::RegisterProvider([&statuses] { return std::make_unique<StatusRecorder>(statuses); });
    RunFrames(runtime, 1);
    GameEvents::Reachability();
    RunFrames(runtime, 2);
    EXPECT_EQ(statuses, std::vector<std::string>{status});
  }
}

TEST_F(DesktopRuntimeTest, ClosedTerminalQuitsTheGameAsSigtermDoes) {
  // The threadsafe style starts the test program afresh for the child instead of relying on a bare
  // fork, which matters when the parent may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a child process: without the forwarding, SIGHUP ends it on the spot.
  EXPECT_EXIT(
      {
        DesktopRuntime runtime(Options());
        bool quitHeard = false;
        auto subscription = runtime.App().Quitting().Subscribe([&quitHeard] { quitHeard = true; });
        RunFrames(runtime, 1);
        raise(SIGHUP);
        bool running = true;
        for (int frame = 0; frame < 10 && running; ++frame) running = runtime.App().RunFrame();
        std::exit(!running && quitHeard ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DesktopRuntimeTest, RefusesWhatItCannotStartWithNamingTheFile) {
  const std::filesystem::path journal = data.Path() / "report.journal";
  std::ofstream(journal) << "this is not an input journal\n";
  LaunchOptions badJournal = Options();
  badJournal.replayInput = journal;

  const std::filesystem::path blocker = data.Path() / "occupied";
  std::ofstream(blocker) << "a file where the data folder should go";
  LaunchOptions badData = Options();
  // The parent of this path is a regular file, so the folder cannot be created. The error may name
  // either path, since the full one contains the blocker's.
  badData.dataDir = blocker / "casefile";

  LaunchOptions badAssets = Options();
  badAssets.assetsDir = data.Path() / "no-assets";

  const std::vector<std::pair<LaunchOptions, std::filesystem::path>> cases = {
      {badJournal, journal}, {badData, blocker}, {badAssets, data.Path() / "no-assets"}};
  for (const auto& [options, named] : cases) {
    try {
      DesktopRuntime runtime(options);
      // Not fatal, so the remaining cases still run. An exception of another type is not caught
      // here and fails the test.
      ADD_FAILURE() << "started with " << named;
    } catch (const RuntimeStartError& error) {
      EXPECT_NE(std::string(error.what()).find(named.string()), std::string::npos) << error.what();
    }
  }
  // A refused start leaves nothing behind: the next one starts cleanly.
  DesktopRuntime runtime(Options());
  RunFrames(runtime, 1);
}

TEST_F(DesktopRuntimeTest, ExecutorQueuesRunAtTheirFramePhasesAcrossSceneChanges) {
  DesktopRuntime runtime(Options());
  std::vector<std::string> trace;
  auto& scenes = runtime.App().Scenes();
  scenes.RegisterScene("Probe", [&trace](engine::Scene& scene) {
    scene.CreateObject("probe").AddComponent<UpdateProbe>().trace = &trace;
  });
  RunFrames(runtime, 1);
  scenes.LoadSceneAsync("Probe");
  RunFrames(runtime, 3);
  ASSERT_FALSE(trace.empty());

  trace.clear();
  // Queued in the reverse of the expected order, so the trace comes out right only if each queue
  // runs at its own phase and not in the order of these calls.
  MainThreadExecutor::ExecuteAfterFrame([&trace] { trace.push_back("after frame"); });
  MainThreadExecutor::ExecuteOnFrame([&trace] { trace.push_back("frame queue"); });
  MainThreadExecutor::ExecuteOnPhysicsStep([&trace] { trace.push_back("physics step"); });
  RunFrames(runtime, 1);
  // Read after the frame, this still has to be the number Update saw, so the count may move on
  // only with the next frame.
  const std::string update = "update " + std::to_string(engine::Time::FrameCount());
  EXPECT_EQ(trace, (std::vector<std::string>{"physics step", update, "frame queue", "after frame"}));
  EXPECT_GE(runtime.ServicesHost().ActiveCount(), 1u);
}

TEST_F(DesktopRuntimeTest, AnalyticsEventsReachTheSimulatedSdkLogs) {
  DesktopRuntime runtime(Options());
  RunFrames(runtime, 1);
  AnalyticsCenter::SendEvent("runtime_probe", 3.0f, static_cast<PROVIDERS>(11));
  // The social SDK starts up in 1.5 s of UTC time; game stats takes events at once.
  RunFrames(runtime, 5);
  bool found = false;
  // Read while the runtime is still alive, so the line has to be in the file by now, not just
  // after shutdown.
  for (const auto& line : Lines(data.Path() / "analytics" / "game_stats.jsonl"))
    found = found || line.find("runtime_probe") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(DesktopRuntimeTest, SimulatedNetworkFillsRewardedVideosUnlessAdsAreOff) {
  {
    LaunchOptions options = Options();
    options.noAds = true;
    DesktopRuntime runtime(options);
    // With noAds there is no network object at all, so users of AdNetwork must expect null.
    EXPECT_EQ(runtime.AdNetwork(), nullptr);
  }
  LaunchOptions options = Options();
  options.seed = 4;
  DesktopRuntime runtime(options);
  ASSERT_NE(runtime.AdNetwork(), nullptr);
  RunFrames(runtime, 1);
  bool initialised = false;
  AdsCenter::Init(45, 45, 0, false, "ios", "android").Then([&initialised] { initialised = true; });
  // The network loads in 1.5 s of real time; the fixed frame time makes that 90 frames.
  for (int i = 0; i < 240 && !(initialised && AdsCenter::Instance()->IsRewardedReady()); ++i)
    RunFrames(runtime, 1);
  EXPECT_TRUE(initialised);
  ASSERT_NE(AdsCenter::Instance(), nullptr);
  EXPECT_TRUE(AdsCenter::Instance()->IsRewardedReady());
}

TEST(DesktopBrowserTest, OpensOnlyWebAddresses) {
  // The scheme may be in either case but needs something after it. A right scheme is not enough:
  // the entries with a space or a line break in them are refused too.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"", false},
  };
  for (const auto& [url, openable] : cases) EXPECT_EQ(DesktopBrowser::IsOpenableUrl(url), openable) << url;
}

}  // namespace
