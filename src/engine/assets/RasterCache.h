#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/render/Image.h"

namespace engine {

// Rasterised pictures kept on disk between runs, keyed by the source file's
// content hash and the pixel size, so a second start skips rasterising.
// Files are written atomically (temporary file, then rename); one that does
// not check out (truncated, other version, wrong checksum) is ignored and
// replaced on the next store.
class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path directory);

  const std::filesystem::path& Directory() const { return m_directory; }

  // `width` x `height` is the size that was asked for; the image stored under
  // it may differ by the rasteriser's rounding.
  std::optional<Image> Load(std::uint64_t contentHash, int width, int height) const;
  // Logs and carries on when the disk refuses: the cache is only a speed-up.
  bool Store(std::uint64_t contentHash, int width, int height, const Image& image) const;

  std::filesystem::path PathFor(std::uint64_t contentHash, int width, int height) const;
  static std::uint64_t Hash(std::span<const std::uint8_t> bytes);

 private:
  std::filesystem::path m_directory;
};

}  // namespace engine
