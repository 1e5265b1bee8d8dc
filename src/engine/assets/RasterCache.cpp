#include "engine/assets/RasterCache.h"

#include <spdlog/spdlog.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Version 2: the pixels are zstd-compressed. A version 1 file under the same
// name is simply "unusable" and gets replaced.
constexpr std::array<char, 8> kMagic = {'C', 'F', 'R', 'A', 'S', 'T', 'R', '2'};
constexpr const char* kExtension = ".raster";

struct Header {
  std::array<char, 8> magic;
  std::uint32_t keyWidth;
  std::uint32_t keyHeight;
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t contentHash;
  std::uint64_t pixelHash;
  std::uint64_t compressedSize;
};
static_assert(sizeof(Header) == 48, "the header is written as it lies in memory");

// Larger sides mean a damaged header, not a picture.
constexpr std::uint32_t kMaxSide = 16384;

// The fastest level: flat-coloured drawings shrink tenfold or more even so, and
// a cold start pays for compressing every picture it rasterises.
constexpr int kCompressionLevel = 1;

// A temporary file this old was left by a run that died mid-write.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a over 8-byte words (then the tail): fast enough to check megabytes of
// pixels on every warm start, and a change in any byte changes the result.
std::uint64_t WordHash(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = kFnvOffset ^ bytes.size();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = (hash ^ word) * kFnvPrime;
    hash ^= hash >> 29;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ bytes[at]) * kFnvPrime;
  return hash;
}

bool IsCacheFile(const fs::path& path) { return path.extension() == kExtension; }

bool IsTemporaryFile(const fs::path& path) {
  return path.filename().string().find(std::string(kExtension) + ".tmp") != std::string::npos;
}

struct CacheFile {
  fs::path path;
  std::uint64_t bytes = 0;
  fs::file_time_type lastUse;
};

// The cache files in the folder, oldest use first. Abandoned temporary files
// are removed on the way.
std::vector<CacheFile> ListCacheFiles(const fs::path& directory) {
  std::vector<CacheFile> files;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    const fs::path& path = it->path();
    const auto lastUse = it->last_write_time(entryError);
    if (entryError) continue;
    if (IsTemporaryFile(path)) {
      if (now - lastUse > kAbandonedAfter) fs::remove(path, entryError);
      continue;
    }
    if (!IsCacheFile(path)) continue;
    const auto bytes = it->file_size(entryError);
    if (!entryError) files.push_back({path, bytes, lastUse});
  }
  std::sort(files.begin(), files.end(), [](const CacheFile& a, const CacheFile& b) {
    return a.lastUse != b.lastUse ? a.lastUse < b.lastUse : a.path < b.path;
  });
  return files;
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path directory, std::uint64_t budgetBytes)
    : m_directory(std::move(directory)), m_budgetBytes(budgetBytes) {}

std::uint64_t RasterCache::Hash(std::span<const std::uint8_t> bytes) { return WordHash(bytes); }

std::filesystem::path RasterCache::PathFor(std::uint64_t contentHash, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof(name), "%016llx-%dx%d%s", static_cast<unsigned long long>(contentHash), width,
                height, kExtension);
  return m_directory / name;
}

std::optional<Image> RasterCache::Load(std::uint64_t contentHash, int width, int height) const {
  const fs::path path = PathFor(contentHash, width, height);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  in.read(reinterpret_cast<char*>(&header), sizeof(header));
  const bool headerOk =
      in && header.magic == kMagic && header.contentHash == contentHash &&
      header.keyWidth == static_cast<std::uint32_t>(width) &&
      header.keyHeight == static_cast<std::uint32_t>(height) && header.width > 0 && header.height > 0 &&
      header.width <= kMaxSide && header.height <= kMaxSide &&
      header.compressedSize <= ZSTD_compressBound(std::size_t{header.width} * header.height * 4);
  if (!headerOk) {
    spdlog::warn("RasterCache - ignoring unusable cache file {}", path.string());
    return std::nullopt;
  }
  std::vector<char> compressed(header.compressedSize);
  in.read(compressed.data(), static_cast<std::streamsize>(compressed.size()));
  const bool complete = in.gcount() == static_cast<std::streamsize>(compressed.size()) && in.peek() == EOF;
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  const std::size_t unpacked =
      complete ? ZSTD_decompress(image.Data(), image.ByteSize(), compressed.data(), compressed.size()) : 0;
  if (!complete || ZSTD_isError(unpacked) || unpacked != image.ByteSize() ||
      WordHash({image.Data(), image.ByteSize()}) != header.pixelHash) {
    spdlog::warn("RasterCache - ignoring corrupt cache file {}", path.string());
    return std::nullopt;
  }
  // A load is a use: the least recently used files are the first to go.
  std::error_code ignored;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
  return image;
}

bool RasterCache::Store(std::uint64_t contentHash, int width, int height, const Image& image) {
  if (m_budgetBytes == 0) return false;
  std::vector<char> compressed(ZSTD_compressBound(image.ByteSize()));
  const std::size_t packed =
      ZSTD_compress(compressed.data(), compressed.size(), image.Data(), image.ByteSize(), kCompressionLevel);
  if (ZSTD_isError(packed)) {
    spdlog::warn("RasterCache - cannot compress a {}x{} picture: {}", image.Width(), image.Height(),
                 ZSTD_getErrorName(packed));
    return false;
  }
  const std::uint64_t fileBytes = sizeof(Header) + packed;
  if (fileBytes > m_budgetBytes) return false;  // it would push out everything else and still not fit

  std::error_code error;
  fs::create_directories(m_directory, error);
  const fs::path path = PathFor(contentHash, width, height);
  // A name of our own per process, so two runs sharing a data folder never write the same temporary file.
  fs::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  const Header header{kMagic,
                      static_cast<std::uint32_t>(width),
                      static_cast<std::uint32_t>(height),
                      static_cast<std::uint32_t>(image.Width()),
                      static_cast<std::uint32_t>(image.Height()),
                      contentHash,
                      WordHash({image.Data(), image.ByteSize()}),
                      packed};
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(compressed.data(), static_cast<std::streamsize>(packed));
    out.flush();
    if (!out) {
      spdlog::warn("RasterCache - cannot write {}", temporary.string());
      out.close();
      fs::remove(temporary, error);
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    spdlog::warn("RasterCache - cannot move {} into place: {}", path.string(), error.message());
    fs::remove(temporary, error);
    return false;
  }
  if (m_knownBytes) *m_knownBytes += fileBytes;
  KeepWithinBudget(path);
  return true;
}

std::uint64_t RasterCache::DiskBytes() const {
  std::uint64_t total = 0;
  for (const CacheFile& file : ListCacheFiles(m_directory)) total += file.bytes;
  return total;
}

void RasterCache::KeepWithinBudget(const std::filesystem::path& newest) {
  if (m_knownBytes && *m_knownBytes <= m_budgetBytes) return;
  std::vector<CacheFile> files = ListCacheFiles(m_directory);
  std::uint64_t total = 0;
  for (const CacheFile& file : files) total += file.bytes;
  for (const CacheFile& file : files) {
    if (total <= m_budgetBytes) break;
    if (file.path == newest) continue;
    std::error_code error;
    if (fs::remove(file.path, error)) total -= file.bytes;
  }
  m_knownBytes = total;
}

}  // namespace engine
