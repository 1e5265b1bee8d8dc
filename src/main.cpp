// Entry point: the command line, the desktop backends, the loop.

#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameMain.h"
#include "desktop/LaunchOptions.h"
#include "desktop/SqlitePreferenceStore.h"
#include "desktop/SystemClock.h"
#include "desktop/XdgDataFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

constexpr int kUsageError = 2;

engine::ApplicationSettings MakeSettings(const Vantor::Desktop::LaunchOptions& options,
                                         const platform::IClock& clock) {
  engine::ApplicationSettings settings;
  settings.windowSize = options.window;
  settings.headless = options.headless;
  settings.fixedDeltaTime = options.fixedDt;
  settings.maxFrames = options.maxFrames;
  settings.clock = &clock;
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  using Vantor::Desktop::LaunchOptions;
  LaunchOptions options;
  try {
    options = LaunchOptions::Parse(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "casefile: " << error.what() << "\n\n" << LaunchOptions::Usage();
    return kUsageError;
  }
  if (options.help) {
    std::cout << LaunchOptions::Usage();
    return 0;
  }

  std::unique_ptr<Vantor::Desktop::XdgDataFolder> dataFolder;
  try {
    dataFolder = std::make_unique<Vantor::Desktop::XdgDataFolder>(options.dataDir);
    engine::Log::Configure(options.logLevel, dataFolder->Path() / "logs" / "casefile.log");
  } catch (const std::exception& error) {
    std::cerr << "casefile: " << error.what() << "\n";
    return kUsageError;
  }

  try {
    const Vantor::Desktop::SystemClock clock(options.timeOffsetSeconds);
    engine::Application app(MakeSettings(options, clock));
    Vantor::Desktop::SqlitePreferenceStore preferences(dataFolder->Path(), clock);
    Vantor::GamePlatform platform{preferences, clock, nullptr, dataFolder->Path()};
    Vantor::GameLaunchOptions game;
    game.assetsDir = options.assetsDir.value_or(game.assetsDir);
    game.headless = options.headless;
    game.offline = options.offline;
    game.noAds = options.noAds;
    game.lang = options.lang.value_or(game.lang);
    const int code = Vantor::GameMain(app, game, platform);
    engine::Log::Flush();
    return code;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("main - ") + error.what());
    engine::Log::Flush();
    return 1;
  }
}
