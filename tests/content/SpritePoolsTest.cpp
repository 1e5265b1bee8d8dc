#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/PictureDecoder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSprites = fs::path(CASEFILE_SOURCE_DIR) / "assets/sprites";

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole pictures of a pool: every SVG of the folder that is not one of its strips.
std::vector<fs::path> Pictures(const std::string& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(kSprites / folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".svg" && name.find("_band") == std::string::npos)
      found.push_back(entry.path());
  }
  return found;
}

struct Pool {
  const char* folder;
  std::size_t atLeast;
};

class SpritePoolsTest : public ::testing::TestWithParam<Pool> {};

// A strip of the face puzzle shows band k of any picture of its pool, so each band file must be
// exactly rows 64k..64k+63 of its 256 x 320 picture, as the game's own rasteriser draws them.
TEST_P(SpritePoolsTest, EveryPictureHasFiveBandsThatAreItsOwnRows) {
  constexpr int kWidth = 128;  // half size keeps the check quick; bands stay whole pixels
  constexpr int kBand = 32;
  const auto pictures = Pictures(GetParam().folder);
  ASSERT_GE(pictures.size(), GetParam().atLeast) << GetParam().folder;
  for (const fs::path& picture : pictures) {
    const auto bytes = ReadBytes(picture);
    const auto size = engine::PictureDecoder::SvgNaturalSize(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(size) << picture;
    EXPECT_EQ(size->x, 256) << picture;
    EXPECT_EQ(size->y, 320) << picture;
    const engine::Image whole =
        engine::PictureDecoder::RasterizeSvg(bytes, kWidth, 5 * kBand, picture.string());
    for (int k = 0; k < 5; ++k) {
      fs::path band = picture;
      band.replace_filename(picture.stem().string() + "_band" + std::to_string(k) + ".svg");
      ASSERT_TRUE(fs::exists(band)) << band;
      const auto bandBytes = ReadBytes(band);
      const auto bandSize =
          engine::PictureDecoder::SvgNaturalSize(std::string(bandBytes.begin(), bandBytes.end()));
      ASSERT_TRUE(bandSize) << band;
      EXPECT_EQ(bandSize->x, 256) << band;
      EXPECT_EQ(bandSize->y, 64) << band;
      const engine::Image strip =
          engine::PictureDecoder::RasterizeSvg(bandBytes, kWidth, kBand, band.string());
      ASSERT_EQ(strip.Width(), kWidth) << band;
      ASSERT_EQ(strip.Height(), kBand) << band;
      int different = 0;
      int inked = 0;
      for (int y = 0; y < kBand; ++y) {
        const std::uint8_t* a = strip.Data() + static_cast<std::size_t>(y) * strip.Pitch();
        const std::uint8_t* b = whole.Data() + static_cast<std::size_t>(k * kBand + y) * whole.Pitch();
        for (int i = 0; i < kWidth * 4; i += 4) {
          if (a[i + 3] > 0) ++inked;
          for (int c = 0; c < 4; ++c) {
            if (std::abs(int(a[i + c]) - int(b[i + c])) > 24) {
              ++different;
              break;
            }
          }
        }
      }
      EXPECT_GT(inked, 0) << band << " is empty";
      // Anti-aliasing at the cut may differ by a row of pixels; a shifted band differs everywhere.
      EXPECT_LT(different, kWidth * 2) << band << " is not rows " << 64 * k << ".." << 64 * k + 63;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pools, SpritePoolsTest,
                         ::testing::Values(Pool{"faces", 16}, Pool{"weapons", 10}, Pool{"fingerprints", 10},
                                           Pool{"dna", 10}),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST(SpritePoolsTest, EveryFaceHasAPortraitAndASilhouette) {
  for (const fs::path& face : Pictures("faces")) {
    const std::string number = face.stem().string().substr(std::string("face_").size());
    for (const fs::path& square : {kSprites / "suspects" / ("portrait_" + number + ".svg"),
                                   kSprites / "cards" / ("silhouette_" + number + ".svg")}) {
      ASSERT_TRUE(fs::exists(square)) << square;
      const auto bytes = ReadBytes(square);
      const engine::Image image = engine::PictureDecoder::RasterizeSvg(bytes, 64, 64, square.string());
      EXPECT_EQ(image.Width(), 64) << square;
    }
  }
}

}  // namespace
