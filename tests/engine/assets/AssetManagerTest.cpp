/*
 * Runs AssetManager on a private copy of the test drawings and checks rasterising, the disk cache,
 * PNG decoding and error messages. Managers made by NewStart share nothing but the folders on
 * disk, so a second one behaves like the next start of the program. GetStats tells whether a
 * picture was rasterised, decoded or read from the cache, which the pixels alone could not show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetManager.h"
#include "engine/core/ContentError.h"
#include "engine/render/Renderer2D.h"
#include "harness/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Allows a difference of three 8-bit steps per channel, so 253 still passes for 255 but 250 does
// not.
bool Near(Color a, Color b) {
  const float t = 3.0f / 255.0f;
  return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t &&
         std::abs(a.a - b.a) <= t;
}

// A fresh assets folder (copies of the test drawings) and data folder per test.
class AssetManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_root / "assets");
    for (const char* name : {"stripes.svg", "badge.svg"}) {
      // Working on copies lets a test overwrite badge.svg without changing the fixture in the
      // source tree.
      fs::copy_file(fs::path(CASEFILE_SOURCE_DIR) / "tests/fixtures/art" / name, m_root / "assets" / name);
    }
  }
  AssetManager NewStart() { return AssetManager(m_root / "assets", m_root / "data"); }
  void Write(const fs::path& path, const std::string& bytes) {
    // Binary mode keeps the bytes as given, with no line-ending translation on Windows.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Must stay above m_root, which is initialised from its path; members are initialised in the
  // order they are declared.
  harness::TempFolder m_temp{"casefile-assets"};
  fs::path m_root = m_temp.Path();
};

TEST_F(AssetManagerTest, RasterisesSvgAtTheScreenScaleKeepingWorldSize) {
  auto renderer = Renderer2D::CreateSoftware(8, 8);
  AssetManager assets = NewStart();
  // The tests set a renderer only where they call LoadSprite, which produces a texture. LoadImage
  // is used without one elsewhere.
  assets.SetRenderer(renderer.get());
  assets.SetRasterScale(2.0f);
  // At scale 2 the 40-pixel drawing becomes 80 pixels wide and pixels per unit doubles from 40 to
  // 80. The sprite therefore stays 80 / 80 = 1 unit wide, only sharper.
  const Sprite sprite = assets.LoadSprite("stripes.svg", {.pixelsPerUnit = 40, .pivot = {0.5f, 0}});
  EXPECT_EQ(sprite.texture->Width(), 80);
  EXPECT_EQ(sprite.texture->Height(), 80);
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 80.0f);
  EXPECT_FLOAT_EQ(sprite.WorldSize().x, 1.0f);
  EXPECT_EQ(sprite.pivot, Vec2(0.5f, 0));

  // The raster scale applies to plain images too: row 75 exists only because the picture is 80
  // pixels high.
  const Image image = assets.LoadImage("stripes.svg");
  EXPECT_TRUE(Near(image.PixelAt(40, 5), Color::FromRgba8(255, 0, 0)));
  EXPECT_TRUE(Near(image.PixelAt(40, 30), Color::FromRgba8(0, 255, 0)));
  EXPECT_TRUE(Near(image.PixelAt(40, 75), Color::White()));
  // One side given keeps the drawing's aspect.
  EXPECT_EQ(assets.LoadImage("badge.svg", 60).Height(), 60);
}

TEST_F(AssetManagerTest, SecondStartReadsTheDiskCacheInsteadOfRasterising) {
  Image first;
  {
    AssetManager cold = NewStart();
    first = cold.LoadImage("badge.svg");
    EXPECT_EQ(cold.GetStats().rasterised, 1);
    EXPECT_EQ(cold.GetStats().cacheHits, 0);
  }
  AssetManager warm = NewStart();
  const Image second = warm.LoadImage("badge.svg");
  EXPECT_EQ(warm.GetStats().rasterised, 0);
  EXPECT_EQ(warm.GetStats().cacheHits, 1);
  // This has to stop the test on failure, because std::equal below would read past the end of a
  // shorter second buffer.
  ASSERT_EQ(second.ByteSize(), first.ByteSize());
  EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.ByteSize(), second.Data()));

  // Another size or other content is another entry.
  warm.LoadImage("badge.svg", 30, 30);
  // The name stays the same and only the content changes, so a cache keyed by name would wrongly
  // return the old picture.
  Write(
      m_root / "assets/badge.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"><rect width="9" height="9"/></svg>)");
  warm.LoadImage("badge.svg");
  // One for the 30 by 30 size and one for the changed drawing; the first load was a cache hit.
  EXPECT_EQ(warm.GetStats().rasterised, 2);
  for (const auto& entry : fs::directory_iterator(m_root / "data/cache")) {
    EXPECT_EQ(entry.path().extension(), ".raster") << "left-over temporary file " << entry.path();
  }
}

TEST_F(AssetManagerTest, CorruptCacheFileIsIgnoredAndRebuilt) {
  const Image original = NewStart().LoadImage("stripes.svg");
  for (const auto& entry : fs::directory_iterator(m_root / "data/cache")) {
    // Opening for both reading and writing keeps the existing bytes. Output mode alone would empty
    // the file.
    std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(fs::file_size(entry.path()) * 2 / 3));
    file.put('\x7f');  // one damaged byte among the pixels
  }
  AssetManager next = NewStart();
  const Image rebuilt = next.LoadImage("stripes.svg");
  EXPECT_EQ(next.GetStats().rasterised, 1);
  EXPECT_TRUE(std::equal(original.Data(), original.Data() + original.ByteSize(), rebuilt.Data()));

  // A third start shows that the rebuilt picture was also written back, replacing the damaged
  // entry.
  AssetManager after = NewStart();
  after.LoadImage("stripes.svg");
  EXPECT_EQ(after.GetStats().cacheHits, 1);
}

TEST_F(AssetManagerTest, LoadsPng) {
  // The test draws its own PNG: blue all over, with a red 2 by 2 square on the left half.
  auto renderer = Renderer2D::CreateSoftware(4, 2);
  renderer->Clear(Color::FromRgba8(0, 0, 255));
  renderer->FillRect({0, 0, 2, 2}, Color::FromRgba8(255, 0, 0));
  ASSERT_TRUE(renderer->SavePng((m_root / "assets/flag.png").string()));
  AssetManager assets = NewStart();
  assets.SetRenderer(renderer.get());
  const Sprite sprite = assets.LoadSprite("flag.png", {.pixelsPerUnit = 2});
  EXPECT_EQ(sprite.texture->Width(), 4);
  EXPECT_FLOAT_EQ(sprite.WorldSize().x, 2.0f);
  const Image pixels = assets.LoadImage("flag.png");
  EXPECT_TRUE(Near(pixels.PixelAt(0, 0), Color::FromRgba8(255, 0, 0)));
  EXPECT_TRUE(Near(pixels.PixelAt(3, 1), Color::FromRgba8(0, 0, 255)));
  // The sprite and the image each decode the file, so the second load does not reuse the first.
  EXPECT_EQ(assets.GetStats().decoded, 2);
}

TEST_F(AssetManagerTest, BadAssetsFailNamingTheirFile) {
  Write(m_root / "assets/garbage.png", "this is not a picture");
  Write(m_root / "assets/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
  AssetManager assets = NewStart();
  const std::string folder = (m_root / "assets").string();
  const std::pair<const char*, std::string> cases[] = {
      {"missing.svg", folder + "/missing.svg: file not found"},
      {"garbage.png", folder + "/garbage.png: not a readable picture"},
      {"sizeless.svg", folder + "/sizeless.svg: SVG drawing declares no size"},
      {"../outside.svg", folder + "/../outside.svg: asset path leaves the assets folder"},
  };
  for (const auto& [path, message] : cases) {
    try {
      assets.LoadImage(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const ContentError& error) {
      // rfind with position 0 matches only at the start, so the message must begin with this text
      // but may go on with more detail.
      EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
  }
  // Joining a folder with an absolute path yields just the absolute path, so the check cannot rely
  // on the join to stay inside the folder.
  EXPECT_THROW(assets.LoadImage("/etc/passwd"), ContentError);
}

}  // namespace
}  // namespace engine
