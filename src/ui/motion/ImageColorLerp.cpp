/*
 * Steps an image's colour towards a chosen entry of m_colors. The image is the one set, or else
 * the object's own; with neither, nothing is drawn and the offset reads 0. Indices must be below
 * TargetCount(), as they are not checked here.
 */
#include "ui/motion/ImageColorLerp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Vantor::UI {

namespace {

float Sum(const engine::Color& c) { return c.r + c.g + c.b + c.a; }

}  // namespace

engine::ui::Image* ImageColorLerp::Img() const {
  if (engine::ui::Image* image = m_img.Get()) return image;
  return GetComponent<engine::ui::Image>();
}

void ImageColorLerp::ApplyTarget(int index) {
  if (engine::ui::Image* image = Img()) image->SetColor(m_colors[static_cast<std::size_t>(index)]);
}

void ImageColorLerp::MoveTowards(int index, float factor) {
  engine::ui::Image* image = Img();
  if (image == nullptr) return;
  image->SetColor(engine::Lerp(image->GetColor(), m_colors[static_cast<std::size_t>(index)], factor));
}

float ImageColorLerp::MeasureOffset(int index) const {
  const engine::ui::Image* image = Img();
  if (image == nullptr) return 0.0f;
  // The same colour at alpha 0.25 against a target alpha of 1 measures 0.75.
  return std::abs(Sum(image->GetColor()) - Sum(m_colors[static_cast<std::size_t>(index)]));
}

}  // namespace Vantor::UI
