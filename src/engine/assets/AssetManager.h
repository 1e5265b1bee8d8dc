#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/assets/RasterCache.h"
#include "engine/assets/SpriteSettings.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer2D;

// The content folder (`--assets-dir`) and the data folder (`--data-dir`, where
// `cache/` keeps rasterised pictures). Pictures load on first request and stay
// in memory; SVG rasterisations also stay on disk for the next start.
// Every failure is a ContentError naming the file.
class AssetManager {
 public:
  struct Stats {
    int rasterised = 0;  // SVG rasterisations actually run
    int cacheHits = 0;   // rasterisations read back from the disk cache
    int decoded = 0;     // bitmaps decoded
  };

  AssetManager(std::filesystem::path assetsDir, std::filesystem::path dataDir);

  const std::filesystem::path& AssetsDir() const { return m_assetsDir; }
  const std::filesystem::path& DataDir() const { return m_dataDir; }
  const RasterCache& Cache() const { return m_cache; }
  // Disk room for rasterised pictures (RasterCache::kDefaultBudgetBytes unless
  // set); 0 keeps none between runs.
  void SetCacheBudgetBytes(std::uint64_t bytes) { m_cache.SetBudgetBytes(bytes); }

  // Needed before the first sprite (textures live in a renderer).
  void SetRenderer(Renderer2D* renderer);
  // Screen pixels per authored pixel: the screen height over the 1920 reference.
  void SetRasterScale(float scale);
  float RasterScale() const { return m_rasterScale; }

  // A path inside the assets folder; absolute paths and ones climbing out with ".." are refused.
  std::filesystem::path Resolve(std::string_view relative) const;

  // A content file of the assets folder, parsed; read it with a ContentReader.
  nlohmann::json LoadJson(std::string_view relative) const;
  // Pixels only (no renderer needed). SVG is rasterised at the given size
  // (0 = declared size times the raster scale), through the disk cache.
  Image LoadImage(std::string_view relative, int width = 0, int height = 0);
  Sprite LoadSprite(std::string_view relative, const SpriteSettings& settings = {});

  // Drops the pictures kept in memory (the disk cache stays).
  void ClearMemory() { m_textures.clear(); }
  const Stats& GetStats() const { return m_stats; }

 private:
  struct LoadedPicture {
    std::shared_ptr<Texture> texture;
    Vec2 naturalSize;
  };
  using TextureKey = std::tuple<std::string, int, int>;

  Image LoadSvg(const std::string& file, const std::vector<std::uint8_t>& bytes, int width, int height,
                Vec2* naturalSize);
  Image LoadPicture(const std::filesystem::path& path, int width, int height, Vec2* naturalSize);

  std::filesystem::path m_assetsDir;
  std::filesystem::path m_dataDir;
  RasterCache m_cache;
  Renderer2D* m_renderer = nullptr;
  float m_rasterScale = 1.0f;
  std::map<TextureKey, LoadedPicture> m_textures;
  Stats m_stats;
};

}  // namespace engine
