#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/GlyphRunCache.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class AGraphic;

// The root of a UI tree, drawn over the world. Layout happens in a 1080 x 1920 portrait
// reference space; the canvas scales it to the screen by matching the width (the default,
// MatchWidthOrHeight 0): on a taller phone the canvas gains height, on a wider window it
// loses some, and full-width rows always fit. MatchWidthOrHeight 1 matches the height
// instead, values between blend the two logarithmically.
//
// Canvases with a higher sort order draw on top and get the pointer first; within a
// canvas later siblings draw on top of earlier ones.
class Canvas : public Component, public IOverlayRenderer {
 public:
  static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

  Vec2 ReferenceResolution() const { return m_referenceResolution; }
  void SetReferenceResolution(Vec2 resolution) { m_referenceResolution = resolution; }
  float MatchWidthOrHeight() const { return m_match; }
  void SetMatchWidthOrHeight(float match) { m_match = match < 0 ? 0 : (match > 1 ? 1 : match); }
  int SortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { m_sortOrder = order; }
  int OverlayOrder() const override { return m_sortOrder; }

  // The screen the canvas is shown on, in pixels. Rendering keeps it up to date; before
  // the first frame it is the reference resolution.
  Vec2 ScreenSize() const;
  void SetScreenSize(Vec2 pixels);
  float ScaleFactor() const;
  Vec2 CanvasSize() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  // Canvas units to screen pixels (y flips: the screen's origin is its top-left corner).
  Affine2D CanvasToScreenMap() const;

  // The outermost canvas above (or this one): nested canvases share its scale.
  const Canvas& RootCanvas() const;

  // Applies the layout groups, parents before children.
  void UpdateLayout();
  void RenderOverlay(const RenderContext& context) override;
  void Render(Renderer2D& renderer);

  struct Hit {
    AGraphic* graphic = nullptr;
    // False when a canvas group above the target is not interactable.
    bool interactable = true;
  };
  // The topmost pointer target under a screen point within this canvas.
  std::optional<Hit> Raycast(Vec2 screenPoint);

  GlyphRunCache& Glyphs() { return m_glyphs; }

  // Enabled canvases of the current scene manager, highest sort order first; equal
  // orders: the later enabled first.
  static std::vector<Canvas*> ActiveCanvasesTopFirst();
  // The same into `out` (cleared first), which keeps its room from call to call.
  static void ActiveCanvasesTopFirst(std::vector<Canvas*>& out);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct WalkState;
  template <typename Visit, typename Clip>
  class Walker;
  template <typename Visit, typename Clip>
  void Walk(Visit&& visit, Clip&& onClip);

  Vec2 m_referenceResolution = kReferenceResolution;
  float m_match = 0.0f;
  int m_sortOrder = 0;
  std::optional<Vec2> m_screenSize;
  GlyphRunCache m_glyphs;
  // The graphics' triangles, reused by every draw of every frame.
  std::vector<Vertex2D> m_vertices;
};

}  // namespace engine::ui
