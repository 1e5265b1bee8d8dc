#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/AGraphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

// A sprite (or a plain colour when there is none) in a UI rect: stretched, 9-sliced, or
// partly filled for gauges and timers.
class Image : public AGraphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  const Sprite& GetSprite() const { return m_sprite; }
  void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
  Type GetType() const { return m_type; }
  void SetType(Type type) { m_type = type; }

  FillMethod GetFillMethod() const { return m_fill.method; }
  void SetFillMethod(FillMethod method) { m_fill.method = method; }
  FillOrigin GetFillOrigin() const { return m_fill.origin; }
  void SetFillOrigin(FillOrigin origin) { m_fill.origin = origin; }
  float FillAmount() const { return m_fill.amount; }
  void SetFillAmount(float amount) { m_fill.amount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  bool FillClockwise() const { return m_fill.clockwise; }
  void SetFillClockwise(bool clockwise) { m_fill.clockwise = clockwise; }

  bool PreserveAspect() const { return m_preserveAspect; }
  void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

  // 9-slice borders in sprite pixels: left, bottom, right, top.
  ImageGeometry::Border SliceBorder() const { return m_border; }
  void SetSliceBorder(const ImageGeometry::Border& border) { m_border = border; }

  void Draw(const CanvasDrawContext& context) override;

 private:
  ImageGeometry::UvRect SpriteUv() const;
  Rect DrawRect(const Rect& rect) const;

  Sprite m_sprite;
  Type m_type = Type::Simple;
  ImageGeometry::Fill m_fill;
  bool m_preserveAspect = false;
  ImageGeometry::Border m_border;
};

}  // namespace engine::ui
