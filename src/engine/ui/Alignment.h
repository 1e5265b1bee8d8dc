#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// Where content sits inside its box: texts inside their rect, children inside a layout group.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Horizontal share of the free space to put before the content: 0 left, 0.5 centre, 1 right.
inline float HorizontalFactor(Alignment alignment) { return static_cast<int>(alignment) % 3 * 0.5f; }

// Vertical share of the free space to put above the content: 0 top, 0.5 middle, 1 bottom.
inline float VerticalFactor(Alignment alignment) { return static_cast<int>(alignment) / 3 * 0.5f; }

}  // namespace engine::ui
