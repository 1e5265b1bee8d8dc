/*
 * Checks how a command line becomes a LaunchOptions value: one long line that mixes most flags,
 * the defaults of an empty one, the content check with its optional folder, and a table of lines
 * that must be refused. Arguments reach the parser through ParseArgs, and bad input is expected to
 * throw std::invalid_argument rather than fall back to a default.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/LaunchOptions.h"

namespace {

using Vantor::Desktop::LaunchOptions;

// Takes a vector so that tests can pass a braced list. The views point at string literals, which
// outlive the call.
LaunchOptions ParseArgs(std::vector<std::string_view> args) { return LaunchOptions::Parse(args); }

TEST(LaunchOptionsTest, ReadsEveryFlag) {
  // Mixes the two spellings, `--flag value` and `--flag=value`. The seed is 2^64 - 1, the largest
  // 64-bit unsigned number, and the time offset shows that a value may begin with a dash.
  // `--replay-input` stays out because it is refused next to `--record-input`.
  const auto o = ParseArgs({"--data-dir",
                            "/tmp/d",
                            "--assets-dir=/tmp/a",
                            "--headless",
                            "--autoplay",
                            "3",
                            "--autoplay-lose",
                            "--autoplay-station",
                            "--seed",
                            "18446744073709551615",
                            "--fixed-dt",
                            "0.0166",
                            "--max-frames",
                            "30",
                            "--screenshot-dir",
                            "shots",
                            "--record-input",
                            "in.journal",
                            "--lang",
                            "pt-BR",
                            "--offline",
                            "--no-ads",
                            "--time-offset",
                            "-86400",
                            "--window",
                            "720x1280",
                            "--log-level",
                            "warning",
                            "--ads-fill",
                            "0.25",
                            "--raster-cache-mb",
                            "0"});
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o.assetsDir, std::filesystem::path("/tmp/a"));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.autoplay, 3);
  EXPECT_TRUE(o.autoplayLose);
  EXPECT_TRUE(o.autoplayStation);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_DOUBLE_EQ(*o.fixedDt, 0.0166);
  EXPECT_EQ(o.maxFrames, 30u);
  EXPECT_EQ(o.screenshotDir, std::filesystem::path("shots"));
  EXPECT_EQ(o.recordInput, std::filesystem::path("in.journal"));
  EXPECT_FALSE(o.replayInput);
  EXPECT_EQ(o.lang, "pt-BR");
  EXPECT_TRUE(o.offline);
  EXPECT_TRUE(o.noAds);
  EXPECT_EQ(o.timeOffsetSeconds, -86400);
  EXPECT_EQ(o.window, engine::IVec2(720, 1280));
  EXPECT_EQ(o.logLevel, engine::Log::Level::Warning);
  EXPECT_DOUBLE_EQ(*o.adsFill, 0.25);
  // Zero is a legal size and must stay distinct from a missing flag, which gives 32.
  EXPECT_EQ(o.rasterCacheMegabytes, 0u);
  EXPECT_FALSE(o.help);
  EXPECT_EQ(ParseArgs({"--log-level", "debug"}).logLevel, engine::Log::Level::Debug);
}

TEST(LaunchOptionsTest, DefaultsAndHelp) {
  const auto o = ParseArgs({});
  EXPECT_EQ(o.window, engine::IVec2(540, 960));
  EXPECT_EQ(o.logLevel, engine::Log::Level::Info);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.rasterCacheMegabytes, 32u);
  EXPECT_TRUE(ParseArgs({"--help"}).help);
  EXPECT_NE(LaunchOptions::Usage().find("--ads-fill RATE"), std::string::npos);
}

TEST(LaunchOptionsTest, VersionAndContentCheck) {
  EXPECT_TRUE(ParseArgs({"--version"}).version);
  EXPECT_NE(LaunchOptions::Usage().find("--version"), std::string::npos);
  EXPECT_NE(LaunchOptions::Usage().find("--check-content [DIR]"), std::string::npos);
  // The folder is optional: alone, or followed by another flag, it means the assets folder.
  EXPECT_FALSE(ParseArgs({}).checkContent);
  // An empty path means the flag came without a folder; an unset option means the flag was not
  // given at all.
  EXPECT_EQ(ParseArgs({"--check-content"}).checkContent, std::filesystem::path());
  // The word after the flag is itself a flag, so it is not taken as the folder and still sets
  // assetsDir.
  const auto beforeFlag = ParseArgs({"--check-content", "--assets-dir", "/tmp/a"});
  EXPECT_EQ(beforeFlag.checkContent, std::filesystem::path());
  EXPECT_EQ(beforeFlag.assetsDir, std::filesystem::path("/tmp/a"));
  EXPECT_EQ(ParseArgs({"--check-content", "mine"}).checkContent, std::filesystem::path("mine"));
  EXPECT_EQ(ParseArgs({"--check-content=mine"}).checkContent, std::filesystem::path("mine"));
  // An equals sign with nothing behind it is an error, unlike leaving the folder out.
  EXPECT_THROW(ParseArgs({"--check-content="}), std::invalid_argument);
  EXPECT_THROW(ParseArgs({"--version=2"}), std::invalid_argument);
}

TEST(LaunchOptionsTest, RefusesUnknownFlagsAndBadValues) {
  // One command line per row. Some values are malformed, such as `12abc` or `540x`; others are
  // readable but out of range, such as a fill of 1.5; and `--autoplay-lose` fails for want of
  // `--autoplay`. Recording together with replaying is refused whether the paths name one file or
  // two.
  const std::vector<std::vector<std::string_view>> refused = {
      {"--frobnicate"},
      {"stray"},
      {"--headless=yes"},
      {"--max-frames"},
      {"--max-frames", "0"},
      {"--max-frames", "-3"},
      {"--max-frames", "12abc"},
      {"--autoplay", "0"},
      {"--autoplay-lose"},
      {"--autoplay-lose=1", "--autoplay", "1"},
      {"--autoplay-station"},
      {"--seed", "-1"},
      {"--fixed-dt", "0"},
      {"--fixed-dt", "nan"},
      {"--fixed-dt", "2"},
      {"--fixed-dt", "fast"},
      {"--window", "540"},
      {"--window", "540x"},
      {"--window", "10x10"},
      {"--window", "540x960x2"},
      {"--lang", "english"},
      {"--lang", "EN"},
      {"--lang", "../../etc"},
      {"--log-level", "verbose"},
      {"--ads-fill", "1.5"},
      {"--ads-fill", "-0.1"},
      {"--raster-cache-mb", "-1"},
      {"--raster-cache-mb", "5000"},
      {"--time-offset", "1.5"},
      {"--time-offset", "99999999999999999999"},
      {"--data-dir", ""},
      {"--record-input", "same.journal", "--replay-input", "./same.journal"},
      {"--record-input", "new.journal", "--replay-input", "old.journal"},
  };
  for (const auto& args : refused) {
    std::string line;
    for (auto a : args) line += std::string(a) + " ";
    // Only std::invalid_argument passes. std::out_of_range does not derive from it, so even the
    // time offset too large for 64 bits has to be reported as invalid_argument.
    EXPECT_THROW(ParseArgs(args), std::invalid_argument) << line;
  }
}

}  // namespace
