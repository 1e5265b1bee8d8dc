/*
 * Sets one of two font sizes on a list of labels, skipping handles that no longer resolve. Without
 * a current application the sizes stay as they are.
 */
#include "ui/motion/TextResizer.h"

#include "engine/core/Application.h"
#include "engine/ui/Text.h"

namespace Vantor::UI {

void TextResizer::Resize(engine::Vec2 screenSize) const {
  // 1080 x 1920 gives 0.56, so small; 1920 x 1080 gives 1.78, so big. A height of 0 avoids the
  // division and counts as wide.
  const bool narrow = screenSize.y > 0.0f && screenSize.x / screenSize.y < kWideRatio;
  const float size = narrow ? smallSize : bigSize;
  for (const auto& handle : texts) {
    if (engine::ui::Text* text = handle.Get()) text->SetFontSize(size);
  }
}

void TextResizer::Resize() const {
  const engine::Application* application = engine::Application::TryCurrent();
  if (application == nullptr) return;
  const engine::IVec2 pixels = application->WindowPixelSize();
  Resize({static_cast<float>(pixels.x), static_cast<float>(pixels.y)});
}

}  // namespace Vantor::UI
