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

  // Buttons. The main action is badge gold with ink lettering; a video button
  // is green so the player learns which buttons play an ad; red only for
  // giving up or spending hard currency.
  static constexpr engine::Color kButtonPrimary = kGold;
  static constexpr engine::Color kButtonSecondary = kSteel;
  static constexpr engine::Color kButtonVideo = engine::Color::FromRgba8(0x2f, 0x8a, 0x57);
  static constexpr engine::Color kButtonDanger = engine::Color::FromRgba8(0xd9, 0x5d, 0x4f);
  // Panels laid on the office: paper cards with ink text.
  static constexpr engine::Color kPanel = kPaper;
  static constexpr engine::Color kPanelShadow = engine::Color::FromRgba8(0x1b, 0x1c, 0x2b, 0x66);

  // States. Pressed darkens the face a little (it also shrinks). Disabled lays
  // a cool grey over the face, under the label, and turns label and icon slate:
  // every kind reads the same when it cannot be used, at a lower contrast
  // (3.9:1) that large bold labels still read at.
  static constexpr engine::Color kPressedTint = engine::Color::FromRgba8(0xdc, 0xdc, 0xdc);
  static constexpr engine::Color kDisabledTint = engine::Color::FromRgba8(0xa8, 0xa8, 0xa8);
  static constexpr engine::Color kDisabledVeil = engine::Color::FromRgba8(0xb8, 0xbb, 0xc4, 0xeb);
  static constexpr engine::Color kDisabledLabel = engine::Color::FromRgba8(0x4f, 0x53, 0x70);
  // The highlight that sweeps across a shining button.
  static constexpr engine::Color kShine = engine::Color::FromRgba8(0xff, 0xff, 0xff, 0x59);
};

}  // namespace Vantor
