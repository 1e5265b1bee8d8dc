/*
 * Decodes bitmap files and rasterises SVG drawings through SDL_image, and works out an SVG's
 * declared size by scanning its opening tag without a full XML parse. Both pixel routes wrap the
 * bytes in an SDL stream and end in FromSurface, which checks the result, converts it to RGBA and
 * copies it into an Image. The size lookup works on text alone and needs neither SDL nor a raster.
 */
#include "engine/assets/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstring>

#include "engine/core/ContentError.h"

namespace engine {

namespace {

// Takes ownership of `loaded` and frees it. Null is accepted and means that the load failed, so
// callers can pass SDL_image's result straight in.
Image FromSurface(SDL_Surface* loaded, const std::string& file) {
  if (loaded == nullptr)
    throw ContentError(file, "", std::string("not a readable picture: ") + IMG_GetError());
  // RGBA32 means the bytes lie in R, G, B, A order in memory on any endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) throw ContentError(file, "", std::string("cannot convert picture: ") + SDL_GetError());
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad its rows, so the two pitches can differ.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.Data() + static_cast<std::size_t>(y) * image.Pitch(),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(image.Pitch()));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// The stream reads the bytes in place without copying them, so they must outlive it.
SDL_RWops* Open(std::span<const std::uint8_t> bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The value of `name="..."` inside the opening <svg ...> tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Without this, "width" would also match inside "stroke-width"; such a hit is skipped and the
    // search goes on.
    const bool startsWord =
        at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    std::size_t next = at + name.size();
    while (next < tag.size() && tag[next] == ' ') ++next;
    if (!startsWord || next >= tag.size() || tag[next] != '=') {
      at += name.size();
      continue;
    }
    ++next;
    while (next < tag.size() && tag[next] == ' ') ++next;
    if (next >= tag.size() || (tag[next] != '"' && tag[next] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const char quote = tag[next];
    const std::size_t end = tag.find(quote, next + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(next + 1, end - next - 1);
  }
  return std::nullopt;
}

// A length in user units, 0 when unknown: percentages and other units say nothing about size.
float Length(const std::optional<std::string_view>& text) {
  if (!text) return 0;
  float value = 0;
  const auto [rest, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The negated test turns NaN into "unknown" along with zero and negative lengths.
  if (error != std::errc() || !(value > 0)) return 0;
  // What from_chars left unread is the unit: "24px" gives 24, while "100%" and "10mm" give 0.
  const std::string_view unit(rest, static_cast<std::size_t>(text->data() + text->size() - rest));
  return unit.empty() || unit == "px" ? value : 0;
}

// Reads min-x, min-y, width and height and keeps the last two: "0 0 24 12" gives 24x12. Fewer than
// four numbers, or a side that is not positive, gives nothing.
std::optional<Vec2> ViewBoxSize(std::string_view text) {
  float numbers[4] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (float& number : numbers) {
    while (at < end && (*at == ' ' || *at == ',')) ++at;
    const auto [rest, error] = std::from_chars(at, end, number);
    if (error != std::errc()) return std::nullopt;
    at = rest;
  }
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Vec2{numbers[2], numbers[3]};
}

}  // namespace

bool PictureDecoder::LooksLikeSvg(std::span<const std::uint8_t> bytes) {
  // Looks beyond the very start because an XML declaration or comments may come before the tag.
  const std::string_view head(reinterpret_cast<const char*>(bytes.data()),
                              std::min<std::size_t>(bytes.size(), 4096));
  return head.find("<svg") != std::string_view::npos;
}

Image PictureDecoder::DecodeBitmap(std::span<const std::uint8_t> bytes, const std::string& file) {
  // SDL makes no stream from zero bytes, so this case gets its own message.
  if (bytes.empty()) throw ContentError(file, "", "empty picture file");
  // The 1 tells SDL_image to close the stream itself, on failure too.
  return FromSurface(IMG_Load_RW(Open(bytes), 1), file);
}

Image PictureDecoder::RasterizeSvg(std::span<const std::uint8_t> bytes, int width, int height,
                                   const std::string& file) {
  if (!LooksLikeSvg(bytes)) throw ContentError(file, "", "not an SVG drawing");
  SDL_RWops* source = Open(bytes);
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  // IMG_LoadSizedSVG_RW leaves its stream open. Closing it before FromSurface means a throw there
  // cannot leak it.
  SDL_RWclose(source);
  Image image = FromSurface(surface, file);
  if (image.Empty()) throw ContentError(file, "", "SVG drawing has no size");
  return image;
}

std::optional<Vec2> PictureDecoder::SvgNaturalSize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  // Limits the attribute search to the opening tag, so the width of a nested shape is never taken
  // for the drawing's.
  const std::string_view tag = text.substr(open, close - open);
  const float width = Length(Attribute(tag, "width"));
  const float height = Length(Attribute(tag, "height"));
  // Two declared sides win over the viewBox, even when their aspect differs.
  if (width > 0 && height > 0) return Vec2{width, height};
  const auto boxText = Attribute(tag, "viewBox");
  const auto box = boxText ? ViewBoxSize(*boxText) : std::nullopt;
  if (!box) return std::nullopt;
  // One declared side with a viewBox scales the other to the same aspect.
  if (width > 0) return Vec2{width, width * box->y / box->x};
  // With a viewBox of 200x100, a height of 50 alone gives a width of 100.
  if (height > 0) return Vec2{height * box->x / box->y, height};
  return box;
}

}  // namespace engine
