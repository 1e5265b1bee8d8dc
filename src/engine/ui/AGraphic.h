#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/CanvasDrawContext.h"

namespace engine::ui {

class RectTransform;

// Something a canvas draws for a UI object: a colour, a flag saying whether it catches
// the pointer, and the drawing itself.
class AGraphic : public Component, public IColorTarget {
 public:
  Color GetColor() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }
  float GetAlpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }

  // The tint a button or other owner lays over the colour (its transition state).
  Color GetStateTint() const { return m_stateTint; }
  void SetStateTint(Color tint) { m_stateTint = tint; }

  RectTransform* GetRectTransform() const;

  virtual void Draw(const CanvasDrawContext& context) = 0;
  // Whether a point in the graphic's own rect space catches the pointer.
  virtual bool HitTest(Vec2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }

 protected:
  // Colour times state tint times the canvas groups' alpha.
  Color FinalColor(const CanvasDrawContext& context) const;
  // The context's scratch vertices, emptied, for the graphic to fill with its triangles.
  static std::vector<Vertex2D>& Vertices(const CanvasDrawContext& context);
  // Maps local-space vertices to the screen (in place) and draws them.
  static void DrawLocal(const CanvasDrawContext& context, const Texture* texture,
                        std::span<Vertex2D> vertices);

 private:
  Color m_color = Color::White();
  Color m_stateTint = Color::White();
  bool m_raycastTarget = true;
};

}  // namespace engine::ui
