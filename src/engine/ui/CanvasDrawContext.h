#pragma once

#include <vector>

#include "engine/render/Renderer2D.h"
#include "engine/ui/Affine2D.h"

namespace engine::ui {

class Canvas;

// What a graphic needs to draw itself during its canvas's walk.
struct CanvasDrawContext {
  Renderer2D& renderer;
  Canvas& canvas;
  Affine2D localToScreen;  // own rect space to target pixels (y down)
  Rect rect;               // the graphic's rect in its own space
  float alpha = 1.0f;      // product of the canvas groups above
  // Scratch room for the graphic's triangles, kept by the canvas from frame to frame.
  std::vector<Vertex2D>& vertices;
};

}  // namespace engine::ui
