/*
 * Measures and rasterises text with SDL_ttf from two font files held in memory. Loading reads both
 * files and opens each once; after that, every measuring or drawing call clamps its pixel size and
 * asks Faces for the matching font, which is opened on first use and then reused.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace engine::ui {

namespace {

std::vector<char> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Font - cannot read " + path.string());
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void EnsureTtf() {
  // TTF_Init counts its calls, so the check keeps repeated loads from raising that count.
  if (TTF_WasInit() > 0) return;
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Font - TTF_Init failed: ") + TTF_GetError());
}

struct TtfCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Atomic, so fonts created on different threads still get distinct ids.
std::atomic<std::uint32_t> g_nextFontId{1};

}  // namespace

class Font::Faces {
 public:
  Faces(const std::filesystem::path& regular, const std::filesystem::path& bold)
      : m_paths{regular, bold}, m_bytes{ReadFile(regular), ReadFile(bold)} {
    // Open once now so a broken file fails at load, naming itself, not at first draw.
    Get(16, false);
    Get(16, true);
  }

  // The returned font belongs to m_open and lives as long as this object. Each size and weight
  // used stays open until then.
  TTF_Font* Get(int pixelSize, bool bold) {
    auto key = std::pair{pixelSize, bold};
    auto found = m_open.find(key);
    if (found != m_open.end()) return found->second.get();
    const std::vector<char>& bytes = m_bytes[bold ? 1 : 0];
    // The stream reads straight from these bytes without copying them, so they must stay unchanged
    // in place while the font is open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!font) {
      throw std::runtime_error("Font - cannot open " + m_paths[bold ? 1 : 0].string() + ": " +
                               TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open.emplace(key, std::unique_ptr<TTF_Font, TtfCloser>(font));
    return font;
  }

 private:
  std::filesystem::path m_paths[2];
  // Declared before m_open so that it is destroyed after it: the open fonts still read from these
  // bytes.
  std::vector<char> m_bytes[2];
  std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, TtfCloser>> m_open;
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
  EnsureTtf();
  // make_shared needs a public constructor; the private tag keeps other code from calling it
  // directly.
  return std::make_shared<Font>(PrivateTag{}, std::make_unique<Faces>(regular, bold));
}

std::shared_ptr<Font> Font::LoadBundled(const std::filesystem::path& fontsDirectory) {
  return Load(fontsDirectory / "DejaVuSans.ttf", fontsDirectory / "DejaVuSans-Bold.ttf");
}

Font::Font(PrivateTag, std::unique_ptr<Faces> faces) : m_faces(std::move(faces)), m_id(g_nextFontId++) {}

Font::~Font() = default;

int Font::ClampPixelSize(float size) {
  // Written as a negation so that NaN also lands here. Otherwise 14.5 gives 15, 0.3 rounds to 0
  // and is raised to 1, and 3000 is cut to 1024.
  if (!(size > 0.0f)) return kMinPixelSize;
  return std::clamp(static_cast<int>(std::lround(size)), kMinPixelSize, kMaxPixelSize);
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize, bool bold) const {
  if (utf8.empty()) return 0;
  int width = 0;
  int height = 0;
  // A string_view need not end in a null character, which SDL_ttf requires, hence the copy.
  std::string text(utf8);
  if (TTF_SizeUTF8(m_faces->Get(ClampPixelSize(pixelSize), bold), text.c_str(), &width, &height) != 0) {
    spdlog::warn("Font - cannot measure text: {}", TTF_GetError());
    return 0;
  }
  return width;
}

int Font::LineHeight(int pixelSize, bool bold) const {
  return TTF_FontLineSkip(m_faces->Get(ClampPixelSize(pixelSize), bold));
}

int Font::Ascent(int pixelSize, bool bold) const {
  return TTF_FontAscent(m_faces->Get(ClampPixelSize(pixelSize), bold));
}

Image Font::Rasterise(std::string_view utf8, int pixelSize, bool bold) const {
  if (utf8.empty()) return {};
  std::string text(utf8);
  SDL_Color white{255, 255, 255, 255};
  std::unique_ptr<SDL_Surface, SurfaceFreer> rendered(
      TTF_RenderUTF8_Blended(m_faces->Get(ClampPixelSize(pixelSize), bold), text.c_str(), white));
  if (!rendered) {
    spdlog::warn("Font - cannot rasterise text: {}", TTF_GetError());
    return {};
  }
  // Blended text comes as 32-bit ARGB, while the image takes its bytes in R, G, B, A order.
  std::unique_ptr<SDL_Surface, SurfaceFreer> rgba(
      SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  // Copied row by row because a surface's pitch may include padding that the image's rows do not
  // have.
  for (int row = 0; row < rgba->h; ++row) {
    const auto* source =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
    std::copy(source, source + image.Pitch(), image.Data() + static_cast<size_t>(row) * image.Pitch());
  }
  return image;
}

}  // namespace engine::ui
