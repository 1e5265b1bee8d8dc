#include "engine/assets/RasterCache.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr std::array<char, 8> kMagic = {'C', 'F', 'R', 'A', 'S', 'T', 'R', '1'};

struct Header {
  std::array<char, 8> magic;
  std::uint32_t keyWidth;
  std::uint32_t keyHeight;
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t contentHash;
  std::uint64_t pixelHash;
};

// Larger sides mean a damaged header, not a picture.
constexpr std::uint32_t kMaxSide = 16384;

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

}  // namespace

RasterCache::RasterCache(std::filesystem::path directory) : m_directory(std::move(directory)) {}

std::uint64_t RasterCache::Hash(std::span<const std::uint8_t> bytes) { return WordHash(bytes); }

std::filesystem::path RasterCache::PathFor(std::uint64_t contentHash, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof(name), "%016llx-%dx%d.raster", static_cast<unsigned long long>(contentHash),
                width, height);
  return m_directory / name;
}

std::optional<Image> RasterCache::Load(std::uint64_t contentHash, int width, int height) const {
  const std::filesystem::path path = PathFor(contentHash, width, height);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  in.read(reinterpret_cast<char*>(&header), sizeof(header));
  const bool headerOk = in && header.magic == kMagic && header.contentHash == contentHash &&
                        header.keyWidth == static_cast<std::uint32_t>(width) &&
                        header.keyHeight == static_cast<std::uint32_t>(height) && header.width > 0 &&
                        header.height > 0 && header.width <= kMaxSide && header.height <= kMaxSide;
  if (!headerOk) {
    spdlog::warn("RasterCache - ignoring unusable cache file {}", path.string());
    return std::nullopt;
  }
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  in.read(reinterpret_cast<char*>(image.Data()), static_cast<std::streamsize>(image.ByteSize()));
  const bool complete = in.gcount() == static_cast<std::streamsize>(image.ByteSize()) && in.peek() == EOF;
  if (!complete || WordHash({image.Data(), image.ByteSize()}) != header.pixelHash) {
    spdlog::warn("RasterCache - ignoring corrupt cache file {}", path.string());
    return std::nullopt;
  }
  return image;
}

bool RasterCache::Store(std::uint64_t contentHash, int width, int height, const Image& image) const {
  std::error_code error;
  std::filesystem::create_directories(m_directory, error);
  const std::filesystem::path path = PathFor(contentHash, width, height);
  // A name of our own per process, so two runs sharing a data folder never write the same temporary file.
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  const Header header{kMagic,
                      static_cast<std::uint32_t>(width),
                      static_cast<std::uint32_t>(height),
                      static_cast<std::uint32_t>(image.Width()),
                      static_cast<std::uint32_t>(image.Height()),
                      contentHash,
                      WordHash({image.Data(), image.ByteSize()})};
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(image.Data()), static_cast<std::streamsize>(image.ByteSize()));
    out.flush();
    if (!out) {
      spdlog::warn("RasterCache - cannot write {}", temporary.string());
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    spdlog::warn("RasterCache - cannot move {} into place: {}", path.string(), error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
