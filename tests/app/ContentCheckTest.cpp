/*
 * Runs the content check on the shipped assets, then on a broken folder and a nonexistent one,
 * judging each run by its return code and the text in its two streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/ContentCheck.h"

namespace Vantor {
namespace {

TEST(ContentCheckTest, TheShippedContentPassesWithItsCounts) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(ContentCheck::Run(CASEFILE_ASSETS_DIR, out, err), ContentCheck::kOk) << err.str();
  // Searching backwards from position 0 can match only at the very start, so 0 means the output
  // begins with this text.
  EXPECT_EQ(out.str().rfind("content ok: ", 0), 0u) << out.str();
  // Only the label is matched, so a different count before it still passes.
  EXPECT_NE(out.str().find(" classic, "), std::string::npos) << out.str();
  EXPECT_TRUE(err.str().empty());
}

TEST(ContentCheckTest, ABrokenFolderIsRefusedNamingTheFileAndTheField) {
  const std::filesystem::path broken =
      std::filesystem::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/content/broken";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(ContentCheck::Run(broken, out, err), ContentCheck::kBadContent);
  EXPECT_TRUE(out.str().empty()) << out.str();
  EXPECT_NE(err.str().find("config/game_config.json"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("targetFrameRate"), std::string::npos) << err.str();

  std::ostringstream missingOut;
  std::ostringstream missingErr;
  // A nonexistent folder returns the same code as a bad field; only the message tells them apart.
  EXPECT_EQ(ContentCheck::Run(broken / "no-such-folder", missingOut, missingErr), ContentCheck::kBadContent);
  EXPECT_NE(missingErr.str().find("no-such-folder"), std::string::npos) << missingErr.str();
}

}  // namespace
}  // namespace Vantor
