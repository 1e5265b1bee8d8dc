#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

// A stretch of text drawn in one style. Sizes are in the text's own units (canvas
// units before scaling, pixels once laid out for the screen).
struct TextRun {
  std::string text;
  bool bold = false;
  Color color = Color::White();
  float size = 0.0f;
  // Set when markup chose the colour; otherwise the run follows the text's own colour.
  bool colored = false;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine::ui
