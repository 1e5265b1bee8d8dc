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
//
// Pixels are stored compressed, and the folder is held to a size budget: every
// window size the player tries adds a set of rasterisations, so the ones used
// least recently (a load counts as a use) go first when a store would pass it.
class RasterCache {
 public:
  static constexpr std::uint64_t kDefaultBudgetBytes = 32ull * 1024 * 1024;

  explicit RasterCache(std::filesystem::path directory, std::uint64_t budgetBytes = kDefaultBudgetBytes);

  const std::filesystem::path& Directory() const { return m_directory; }
  std::uint64_t BudgetBytes() const { return m_budgetBytes; }
  // 0 keeps nothing on disk. A smaller budget applies at the next store.
  void SetBudgetBytes(std::uint64_t budgetBytes) { m_budgetBytes = budgetBytes; }

  // `width` x `height` is the size that was asked for; the image stored under
  // it may differ by the rasteriser's rounding.
  std::optional<Image> Load(std::uint64_t contentHash, int width, int height) const;
  // Logs and carries on when the disk refuses: the cache is only a speed-up.
  bool Store(std::uint64_t contentHash, int width, int height, const Image& image);

  // The bytes the cache files take on disk now.
  std::uint64_t DiskBytes() const;

  std::filesystem::path PathFor(std::uint64_t contentHash, int width, int height) const;
  static std::uint64_t Hash(std::span<const std::uint8_t> bytes);

 private:
  void KeepWithinBudget(const std::filesystem::path& newest);

  std::filesystem::path m_directory;
  std::uint64_t m_budgetBytes;
  // What this process believes the folder holds; the folder itself is listed
  // again only when this passes the budget (other runs may share it).
  std::optional<std::uint64_t> m_knownBytes;
};

}  // namespace engine
