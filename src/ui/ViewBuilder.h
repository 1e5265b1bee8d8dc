#pragma once

#include <string>

#include "engine/core/Math.h"
#include "ui/ViewButton.h"

namespace engine {
class Transform;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Vantor::UI {

// Builds the plain parts screens made in code are assembled from: rects,
// flat images, texts and labelled buttons, in the game's palette.
class ViewBuilder {
 public:
  // A child of `parent` anchored at the same point on both corners, at
  // `position` from it, `size` big.
  static engine::ui::RectTransform& AddRect(engine::Transform& parent, const std::string& name,
                                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
  // A child stretched over the whole of `parent`.
  static engine::ui::RectTransform& AddStretched(engine::Transform& parent, const std::string& name);
  // A flat colour; `catchesPointer` keeps taps from reaching what lies below.
  static engine::ui::Image& AddImage(engine::ui::RectTransform& rect, engine::Color color,
                                     bool catchesPointer);
  // A centred text filling `rect`.
  static engine::ui::Text& AddText(engine::ui::RectTransform& rect, const std::string& text, float fontSize,
                                   engine::Color color, bool bold = false);
  // A flat button with its label centred on it.
  static ViewButton& AddButton(engine::Transform& parent, const std::string& name, const std::string& label,
                               engine::Vec2 position, engine::Vec2 size, engine::Color fill,
                               engine::Color labelColor);

  // The localised text of `key`, or `fallback` without term tables.
  static std::string Term(const char* key, const char* fallback);
};

}  // namespace Vantor::UI
