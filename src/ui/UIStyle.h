#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class AssetManager;
class Transform;
}  // namespace engine

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Vantor::UI {

class PushButton;

// The look every screen shares, in canvas units of the 1080 x 1920 portrait
// reference (half of them are screen pixels on a 540 x 960 window). The
// numbers and the reasons behind them are in docs/look.md.
class UIStyle {
 public:
  // Type scale. Nothing is set smaller than the caption.
  static constexpr float kTitleSize = 104.0f;
  static constexpr float kHeadlineSize = 76.0f;
  static constexpr float kButtonLabelSize = 60.0f;
  static constexpr float kBodySize = 48.0f;
  static constexpr float kCaptionSize = 36.0f;

  // Spacing steps.
  static constexpr float kSpaceXS = 12.0f;
  static constexpr float kSpaceS = 24.0f;
  static constexpr float kSpaceM = 40.0f;
  static constexpr float kSpaceL = 64.0f;
  static constexpr float kSpaceXL = 96.0f;

  // Rounded panels: the 9-slice picture and its corner.
  static constexpr const char* kRoundedPanel = "sprites/ui/rounded_panel.svg";
  static constexpr const char* kRoundedShadow = "sprites/ui/rounded_shadow.svg";
  static constexpr const char* kShine = "sprites/ui/shine.svg";
  static constexpr const char* kVideoIcon = "sprites/ui/video_icon.svg";
  static constexpr float kPanelPictureSize = 128.0f;  // the picture's declared width
  static constexpr float kPanelSlice = 48.0f;         // its slice border, declared pixels
  static constexpr float kCornerRadius = 40.0f;

  // Touch targets: never under 128 high (about 11 mm on a phone).
  static constexpr engine::Vec2 kButtonSize{720.0f, 168.0f};
  static constexpr engine::Vec2 kSmallButtonSize{420.0f, 128.0f};

  enum class ButtonKind { Primary, Secondary, Video, Danger };

  static void StyleTitle(engine::ui::Text& text, engine::Color color);
  static void StyleHeadline(engine::ui::Text& text, engine::Color color);
  static void StyleBody(engine::ui::Text& text, engine::Color color);
  static void StyleCaption(engine::ui::Text& text, engine::Color color);
  static void StyleButtonLabel(engine::ui::Text& text, engine::Color color);

  // A rounded, 9-sliced picture tinted `color`; a plain rectangle when the
  // picture cannot be had (no loader on this platform).
  static void StyleRoundedPanel(engine::ui::Image& image, engine::AssetManager* assets, engine::Color color);

  // A ready button under `parent`: a rounded face in the kind's colour, its
  // label, an optional icon (a video button gets the video mark), the sweep of
  // light for shining and the disabled veil. A Video button is gated on video
  // availability from the start.
  static PushButton& CreateButton(engine::Transform& parent, const std::string& name,
                                  const std::string& label, ButtonKind kind, engine::AssetManager* assets,
                                  engine::Vec2 size = kButtonSize);

  static engine::Color FaceColor(ButtonKind kind);
  static engine::Color LabelColor(ButtonKind kind);
};

}  // namespace Vantor::UI
