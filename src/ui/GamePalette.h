#pragma once

#include "engine/core/Math.h"

namespace Vantor {

// The few colours the game's art is drawn in, so screens built in code sit
// with the pictures rather than against them.
struct GamePalette {
  // Night-blue ink: outlines, silhouettes, the opening's backdrop.
  static constexpr engine::Color kInk = engine::Color::FromRgba8(0x2b, 0x2d, 0x42);
  // A shade lighter: tracks, panels laid on ink.
  static constexpr engine::Color kSlate = engine::Color::FromRgba8(0x3d, 0x41, 0x60);
  // Police blue: the office walls, card backs.
  static constexpr engine::Color kSteel = engine::Color::FromRgba8(0x4a, 0x6f, 0xa5);
  // Case-file paper: titles and light text.
  static constexpr engine::Color kPaper = engine::Color::FromRgba8(0xf4, 0xef, 0xe6);
  // Mist: quieter text on dark backgrounds.
  static constexpr engine::Color kMist = engine::Color::FromRgba8(0xdf, 0xe7, 0xef);
  // Badge gold: accents and progress.
  static constexpr engine::Color kGold = engine::Color::FromRgba8(0xf2, 0xc9, 0x4c);
};

}  // namespace Vantor
