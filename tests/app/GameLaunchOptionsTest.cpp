#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameLaunchOptions.h"

namespace Vantor {
namespace {

// From a build folder inside the source tree, the default is the tree's own
// content, the folder the desktop runtime then loads fonts and texts from.
TEST(GameLaunchOptionsTest, DefaultAssetsFolderIsTheSourceTreesFromABuildFolder) {
  const std::filesystem::path found = GameLaunchOptions::DefaultAssetsDir();
  ASSERT_TRUE(std::filesystem::is_regular_file(found / "config" / "game_config.json")) << found;
  EXPECT_EQ(std::filesystem::canonical(found), std::filesystem::canonical(CASEFILE_ASSETS_DIR));
}

}  // namespace
}  // namespace Vantor
