#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/RasterCache.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A drawing-like picture: flat bands of colour with a diagonal edge, so it
// compresses as rasterised art does.
Image Drawing(int side, std::uint8_t shade) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool inside = x + y < side;
      image.SetPixel(x, y, inside ? Color::FromRgba8(shade, 40, 90) : Color::FromRgba8(250, 240, 220));
    }
  }
  return image;
}

bool SamePixels(const Image& a, const Image& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
}

// Dates a file's last use `age` back, so the order of uses does not hang on
// the file system's clock resolution.
void AgeBy(const fs::path& file, std::chrono::seconds age) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

class RasterCacheTest : public ::testing::Test {
 protected:
  harness::TempFolder m_temp{"casefile-raster"};
  fs::path m_dir = m_temp.Path() / "cache";
};

TEST_F(RasterCacheTest, StoresCompressedAndReadsBackTheSamePixels) {
  RasterCache cache(m_dir);
  const Image image = Drawing(512, 200);
  ASSERT_TRUE(cache.Store(7, 512, 512, image));
  const auto loaded = cache.Load(7, 512, 512);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(SamePixels(*loaded, image));
  // One megabyte of flat colour takes a small part of that on disk.
  EXPECT_LT(fs::file_size(cache.PathFor(7, 512, 512)), image.ByteSize() / 20);
  EXPECT_FALSE(cache.Load(7, 256, 256).has_value());
  EXPECT_FALSE(cache.Load(8, 512, 512).has_value());
}

// A damaged file is ignored, whatever the damage; the next store replaces it.
TEST_F(RasterCacheTest, DamagedFilesAreIgnoredAndReplaced) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const auto overwriteAt = [](double fraction, std::string bytes) {
    return [fraction, bytes](const fs::path& file) {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(static_cast<std::streamoff>(static_cast<double>(fs::file_size(file)) * fraction));
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
  };
  const std::vector<Damage> damages = {
      {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 3); }},
      {"header only", [](const fs::path& file) { fs::resize_file(file, 48); }},
      {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"payload byte", overwriteAt(0.6, "\x5a")},
      {"older version", overwriteAt(0.0, "CFRASTR1")},
      {"trailing bytes", [](const fs::path& file) { std::ofstream(file, std::ios::app) << "tail"; }},
  };
  const Image image = Drawing(64, 120);
  for (const Damage& damage : damages) {
    RasterCache cache(m_dir);
    ASSERT_TRUE(cache.Store(1, 64, 64, image));
    damage.apply(cache.PathFor(1, 64, 64));
    EXPECT_FALSE(cache.Load(1, 64, 64).has_value()) << damage.name;
    ASSERT_TRUE(cache.Store(1, 64, 64, image));
    const auto rebuilt = cache.Load(1, 64, 64);
    ASSERT_TRUE(rebuilt.has_value()) << damage.name;
    EXPECT_TRUE(SamePixels(*rebuilt, image)) << damage.name;
  }
}

TEST_F(RasterCacheTest, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
  // Measure one entry, then allow room for three of them.
  std::uint64_t entryBytes = 0;
  {
    RasterCache probe(m_temp.Path() / "probe");
    probe.Store(0, 256, 256, Drawing(256, 0));
    entryBytes = fs::file_size(probe.PathFor(0, 256, 256));
  }
  RasterCache cache(m_dir, entryBytes * 3 + entryBytes / 2);
  for (std::uint64_t key = 1; key <= 3; ++key) {
    ASSERT_TRUE(cache.Store(key, 256, 256, Drawing(256, static_cast<std::uint8_t>(key))));
    AgeBy(cache.PathFor(key, 256, 256), std::chrono::seconds(100 - key));
  }
  ASSERT_TRUE(cache.Load(1, 256, 256).has_value());  // the oldest is used again

  // A left-over temporary file of a run killed long ago goes as well.
  const fs::path abandoned = m_dir / "0000-1x1.raster.tmp99999";
  std::ofstream(abandoned) << "half a picture";
  AgeBy(abandoned, std::chrono::hours(2));

  ASSERT_TRUE(cache.Store(4, 256, 256, Drawing(256, 4)));
  EXPECT_TRUE(fs::exists(cache.PathFor(1, 256, 256)));
  EXPECT_FALSE(fs::exists(cache.PathFor(2, 256, 256))) << "the least recently used";
  EXPECT_TRUE(fs::exists(cache.PathFor(3, 256, 256)));
  EXPECT_TRUE(fs::exists(cache.PathFor(4, 256, 256)));
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_LE(cache.DiskBytes(), cache.BudgetBytes());

  // A second run sharing the folder knows nothing of the first one's files,
  // and still keeps the folder within the budget.
  RasterCache next(m_dir, entryBytes * 2 + entryBytes / 2);
  ASSERT_TRUE(next.Store(5, 256, 256, Drawing(256, 5)));
  EXPECT_LE(next.DiskBytes(), next.BudgetBytes());
  EXPECT_TRUE(next.Load(5, 256, 256).has_value());
}

TEST_F(RasterCacheTest, NoBudgetStoresNothingAndAPictureAboveItIsNotStored) {
  RasterCache off(m_dir, 0);
  EXPECT_FALSE(off.Store(1, 64, 64, Drawing(64, 1)));
  EXPECT_FALSE(fs::exists(off.PathFor(1, 64, 64)));

  RasterCache tiny(m_dir, 16);
  EXPECT_FALSE(tiny.Store(1, 64, 64, Drawing(64, 1)));
  EXPECT_EQ(tiny.DiskBytes(), 0u);
}

}  // namespace
}  // namespace engine
