// Entry point: the command line, the desktop backends, the loop.

#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ContentCheck.h"
#include "app/GameMain.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/LaunchOptions.h"
#include "desktop/RuntimeStartError.h"
#include "desktop/SqlitePreferenceStore.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace {

// Exit codes: 2 for a command line that does not parse and for a RuntimeStartError, 1 for other
// exceptions at start-up and for a game that throws.
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// Carries the parsed options over as they are, except for two the runtime has settled by now: the
// assets folder and the language.
Vantor::GameLaunchOptions MakeGameOptions(Vantor::Desktop::DesktopRuntime& runtime) {
  const Vantor::Desktop::LaunchOptions& options = runtime.Options();
  Vantor::GameLaunchOptions game;
  game.assetsDir = runtime.AssetsDir();
  game.headless = options.headless;
  game.offline = options.offline;
  game.noAds = options.noAds;
  game.seed = options.seed;
  game.autoplay = options.autoplay;
  game.autoplayLose = options.autoplayLose;
  game.autoplayStation = options.autoplayStation;
  // The language the texts were loaded in: --lang, else the device's.
  game.lang = runtime.Texts().Language();
  return game;
}

// The platform is handed pointers to services the runtime owns, so the runtime must outlive
// GameMain; main() holds it until this returns. Exceptions pass through to main().
int RunGame(Vantor::Desktop::DesktopRuntime& runtime) {
  Vantor::GamePlatform platform{runtime.Preferences(), runtime.Clock(), &runtime.Reachability(),
                                runtime.DataFolder()};
  platform.audioMixer = &runtime.Mixer();
  platform.assets = &runtime.Assets();
  platform.haptics = &runtime.Haptics();
  platform.storeRating = &runtime.StoreRating();
  return Vantor::GameMain(runtime.App(), MakeGameOptions(runtime), platform);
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
  // Help and version print to stdout and end with 0 before content or runtime is touched; given
  // both, help wins.
  if (options.help) {
    std::cout << LaunchOptions::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "casefile " << Vantor::Desktop::DesktopRuntime::kVersion << "\n";
    return 0;
  }
  // The game says where its content is and what its window is called; the
  // desktop runtime loads fonts and texts from the same folder.
  if (!options.assetsDir) options.assetsDir = Vantor::GameLaunchOptions::DefaultAssetsDir();
  // Checked before the runtime exists: no window, no sound, no data folder.
  if (options.checkContent) {
    // A content check without a folder of its own takes the assets folder, which is set by now.
    // The check's result becomes the exit code.
    const auto dir = options.checkContent->empty() ? *options.assetsDir : *options.checkContent;
    return Vantor::ContentCheck::Run(dir, std::cout, std::cerr);
  }
  options.windowTitle = Vantor::GameLaunchOptions::kTitle;

  std::unique_ptr<Vantor::Desktop::DesktopRuntime> runtime;
  try {
    runtime = std::make_unique<Vantor::Desktop::DesktopRuntime>(options);
  } catch (const Vantor::Desktop::RuntimeStartError& error) {
    std::cerr << "casefile: " << error.what() << "\n";
    return kUsageError;
  } catch (const std::exception& error) {
    std::cerr << "casefile: cannot start: " << error.what() << "\n";
    return kFailure;
  }

  // Stays at failure if RunGame throws, so a std::exception is logged and still ends the process
  // with 1.
  int code = kFailure;
  try {
    code = RunGame(*runtime);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("main - ") + error.what());
  }
  // Torn down once RunGame has returned or thrown, when its platform and the pointers in it are
  // gone.
  runtime.reset();
  return code;
}
