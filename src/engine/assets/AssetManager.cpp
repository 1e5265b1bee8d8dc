/*
 * Turns paths relative to the content folder into parsed JSON, images and sprites. LoadImage and
 * LoadSprite both resolve the path and go through LoadPicture, which reads the file and picks the
 * SVG or the bitmap route from its bytes. SVG rasters pass through the disk cache, and sprites
 * also share textures through a map in memory. That map is valid for one renderer and one raster
 * scale, so changing either empties it, and a renderer must be set before the first sprite.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/assets/PictureDecoder.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentReader.h"
#include "engine/render/Renderer2D.h"

namespace engine {

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  // The error_code overload makes a failed lookup return false instead of throwing
  // filesystem_error, so the caller still gets a ContentError.
  if (!std::filesystem::is_regular_file(path, error)) throw ContentError(name, "", "file not found");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(name, "", "cannot open file");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(name, "", "cannot read file");
  return bytes;
}

// Rounds to the nearest pixel but never below 1, so a tiny drawing at a small scale still has a
// raster: 0.3 gives 1, not 0.
int Scaled(float pixels, float scale) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); }

}  // namespace

AssetManager::AssetManager(std::filesystem::path assetsDir, std::filesystem::path dataDir)
    : m_assetsDir(std::move(assetsDir)), m_dataDir(std::move(dataDir)), m_cache(m_dataDir / "cache") {}

void AssetManager::SetRenderer(Renderer2D* renderer) {
  // Textures belong to the renderer that created them; setting the same one again keeps them.
  if (renderer != m_renderer) m_textures.clear();
  m_renderer = renderer;
}

void AssetManager::SetRasterScale(float scale) {
  // The negated test also refuses NaN, which fails every comparison.
  if (!(scale > 0.0f) || !std::isfinite(scale))
    throw std::invalid_argument("AssetManager - raster scale must be > 0");
  // Texture keys hold the requested size, not the scale, so entries made at the old scale would
  // still be found.
  if (scale != m_rasterScale) m_textures.clear();
  m_rasterScale = scale;
}

std::filesystem::path AssetManager::Resolve(std::string_view relative) const {
  const std::string shown = (m_assetsDir / std::filesystem::path(relative)).string();
  // The same rule as paths read from content files.
  const std::string problem = ContentReader::PathProblem(relative);
  if (!problem.empty()) throw ContentError(shown, "", "asset " + problem);
  // Normalising makes "a/./b.png" and "a/b.png" one path, and so one texture key.
  return m_assetsDir / std::filesystem::path(relative).lexically_normal();
}

nlohmann::json AssetManager::LoadJson(std::string_view relative) const {
  return ContentReader::ParseFile(Resolve(relative), std::string(relative));
}

Image AssetManager::LoadSvg(const std::string& file, const std::vector<std::uint8_t>& bytes, int width,
                            int height, Vec2* naturalSize) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto declared = PictureDecoder::SvgNaturalSize(text);
  // One given side is not enough here: without a declared size there is no aspect ratio to derive
  // the other from.
  if (!declared && (width <= 0 || height <= 0)) {
    throw ContentError(file, "", "SVG drawing declares no size (width / height or viewBox)");
  }
  const Vec2 natural = declared.value_or(Vec2{static_cast<float>(width), static_cast<float>(height)});
  *naturalSize = natural;
  // The raster size is settled before looking in the cache, so the key is known without rasterising.
  if (width <= 0 && height <= 0) {
    // A 200x100 drawing at scale 0.5 becomes 100x50.
    width = Scaled(natural.x, m_rasterScale);
    height = Scaled(natural.y, m_rasterScale);
  } else if (width <= 0) {
    // The given side sets the scale and the raster scale plays no part: 200x100 asked at height 50
    // is 100 wide.
    width = Scaled(natural.x, static_cast<float>(height) / natural.y);
  } else if (height <= 0) {
    height = Scaled(natural.y, static_cast<float>(width) / natural.x);
  }
  // The key comes from the content, not the path, so an edited drawing does not pick up its old
  // raster.
  const std::uint64_t hash = RasterCache::Hash(bytes);
  if (auto cached = m_cache.Load(hash, width, height)) {
    ++m_stats.cacheHits;
    return std::move(*cached);
  }
  Image image = PictureDecoder::RasterizeSvg(bytes, width, height, file);
  ++m_stats.rasterised;
  m_cache.Store(hash, width, height, image);
  return image;
}

Image AssetManager::LoadPicture(const std::filesystem::path& path, int width, int height, Vec2* naturalSize) {
  const std::string file = path.string();
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  if (PictureDecoder::LooksLikeSvg(bytes)) return LoadSvg(file, bytes, width, height, naturalSize);
  // Bitmaps keep their own size; the requested width and height apply to SVG only.
  Image image = PictureDecoder::DecodeBitmap(bytes, file);
  ++m_stats.decoded;
  *naturalSize = {static_cast<float>(image.Width()), static_cast<float>(image.Height())};
  return image;
}

// Bypasses the texture map, so each call reads the file again.
Image AssetManager::LoadImage(std::string_view relative, int width, int height) {
  Vec2 natural;
  return LoadPicture(Resolve(relative), width, height, &natural);
}

namespace {

// Rec. 601 luma: how bright each colour looks, so a grey copy keeps its contrast.
void ToGreyscale(Image& image) {
  std::uint8_t* pixel = image.Data();
  for (std::size_t i = 0; i + 3 < image.ByteSize(); i += 4) {
    // Pure red (255, 0, 0) gives 76 in all three channels; the alpha byte at i + 3 is left alone.
    const auto luma =
        static_cast<std::uint8_t>(0.299f * pixel[i] + 0.587f * pixel[i + 1] + 0.114f * pixel[i + 2]);
    pixel[i] = pixel[i + 1] = pixel[i + 2] = luma;
  }
}

}  // namespace

Sprite AssetManager::LoadSprite(std::string_view relative, const SpriteSettings& settings) {
  const std::filesystem::path path = Resolve(relative);
  if (m_renderer == nullptr) throw std::logic_error("AssetManager - sprites need a renderer first");
  // The suffix keeps the grey and coloured copies of one picture apart.
  const TextureKey key{path.string() + (settings.greyscale ? "#grey" : ""), settings.width, settings.height};
  auto found = m_textures.find(key);
  if (found == m_textures.end() || !found->second.texture->IsValid()) {
    Vec2 natural;
    Image image = LoadPicture(path, settings.width, settings.height, &natural);
    if (settings.greyscale) ToGreyscale(image);
    // Replaces an entry whose texture is no longer valid; a plain insert would keep the old one.
    found = m_textures.insert_or_assign(key, LoadedPicture{m_renderer->CreateTexture(image), natural}).first;
  }
  const LoadedPicture& picture = found->second;
  Sprite sprite;
  sprite.texture = picture.texture;
  sprite.pivot = settings.pivot;
  sprite.name = std::string(relative);
  // A picture rasterised larger than authored has more pixels per unit, not a bigger world size.
  sprite.pixelsPerUnit =
      settings.pixelsPerUnit * static_cast<float>(picture.texture->Width()) / picture.naturalSize.x;
  return sprite;
}

}  // namespace engine
