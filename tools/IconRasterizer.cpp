// Build-time helper: rasterises the game's icon (an SVG) to a square PNG with
// the game's own SVG loader, so the installed icon sizes match the drawing.
//   casefile_icon_rasterizer IN.svg OUT.png SIZE

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PictureDecoder.h"
#include "engine/core/ContentError.h"

// Checks the arguments, loads the whole SVG into memory, has the engine draw it at SIZE by SIZE,
// then wraps those pixels in an SDL surface to save them. Exit code 2 means bad arguments, 1 a
// failure to read, draw or save, and 0 success.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: casefile_icon_rasterizer IN.svg OUT.png SIZE\n";
    return 2;
  }
  const std::string_view sizeText = argv[3];
  int size = 0;
  const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  // The end check rejects trailing text: "64px" parses as 64 but stops at the p.
  if (error != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 || size > 1024) {
    std::cerr << "casefile_icon_rasterizer: SIZE must be 16 to 1024 pixels\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A failed open sets failbit without eofbit, so it is caught here, after yielding no bytes.
  if (!in.good() && !in.eof()) {
    std::cerr << "casefile_icon_rasterizer: cannot read " << argv[1] << "\n";
    return 1;
  }
  try {
    engine::Image image = engine::PictureDecoder::RasterizeSvg(bytes, size, size, argv[1]);
    // The surface borrows the pixels without copying them, so image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.Data(), image.Width(), image.Height(), 32,
                                                              image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
      std::cerr << "casefile_icon_rasterizer: " << SDL_GetError() << "\n";
      return 1;
    }
    const int saved = IMG_SavePNG(surface, argv[2]);
    // Freed before the result is checked, so both outcomes release the surface; the pixels stay
    // with image.
    SDL_FreeSurface(surface);
    if (saved != 0) {
      std::cerr << "casefile_icon_rasterizer: cannot write " << argv[2] << ": " << IMG_GetError() << "\n";
      return 1;
    }
  } catch (const engine::ContentError& failure) {
    std::cerr << "casefile_icon_rasterizer: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
