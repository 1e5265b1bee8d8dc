#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal uses Left / Right, vertical Bottom / Top, radial any of
// the four (the edge the sweep starts from).
enum class FillOrigin { Bottom, Right, Top, Left };

// Triangles for an image's rectangle, in the rect's own units (y up), before the canvas
// maps them to the screen. UVs are texture coordinates, top-left origin.
class ImageGeometry {
 public:
  // Texture coordinates of the picture's region: u, v of the top-left corner, then size.
  using UvRect = Rect;

  // Sprite border widths (in the rect's units) of a 9-slice: left, bottom, right, top.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  };

  struct Fill {
    FillMethod method = FillMethod::Radial360;
    FillOrigin origin = FillOrigin::Bottom;
    float amount = 1.0f;
    bool clockwise = true;
  };

  static std::vector<Vertex2D> Simple(const Rect& rect, const UvRect& uv, Color color);
  // Corners keep their size; edges and centre stretch. Borders larger than the rect shrink
  // together so the corners still meet.
  static std::vector<Vertex2D> Sliced(const Rect& rect, const UvRect& uv, const Border& borderUnits,
                                      const Border& borderUv, Color color);
  static std::vector<Vertex2D> Filled(const Rect& rect, const UvRect& uv, const Fill& fill, Color color);

  // The same, appended to `out`: drawing reuses one buffer and asks for no memory.
  static void Simple(const Rect& rect, const UvRect& uv, Color color, std::vector<Vertex2D>& out);
  static void Sliced(const Rect& rect, const UvRect& uv, const Border& borderUnits, const Border& borderUv,
                     Color color, std::vector<Vertex2D>& out);
  static void Filled(const Rect& rect, const UvRect& uv, const Fill& fill, Color color,
                     std::vector<Vertex2D>& out);

  // The largest rect of the given aspect (width / height) centred in `rect`.
  static Rect FitAspect(const Rect& rect, float aspect);
};

}  // namespace engine::ui
