#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine::ui {

// A TrueType family (regular and bold faces) kept in memory, opened at each pixel size
// the screen asks for. Sizes are whole pixels: texts are laid out and rasterised at the
// size they have on screen, so they stay sharp at every canvas scale.
class Font {
 public:
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 1024;

  // Throws std::runtime_error naming the file when a face cannot be read or parsed.
  static std::shared_ptr<Font> Load(const std::filesystem::path& regular, const std::filesystem::path& bold);
  // The family shipped in assets/fonts/.
  static std::shared_ptr<Font> LoadBundled(const std::filesystem::path& fontsDirectory);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Distinguishes families in cache keys.
  std::uint32_t Id() const { return m_id; }

  int MeasureWidth(std::string_view utf8, int pixelSize, bool bold) const;
  int LineHeight(int pixelSize, bool bold) const;
  int Ascent(int pixelSize, bool bold) const;
  // White glyphs on transparent, so one raster serves every colour through tinting.
  Image Rasterise(std::string_view utf8, int pixelSize, bool bold) const;

  static int ClampPixelSize(float size);

 private:
  class Faces;
  struct PrivateTag {};

 public:
  Font(PrivateTag, std::unique_ptr<Faces> faces);

 private:
  std::unique_ptr<Faces> m_faces;
  std::uint32_t m_id;
};

}  // namespace engine::ui
