#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Vantor {

// Fits the scene camera on its object to the screen's shape around the view
// the scene was designed for. On a screen of another shape it either does
// nothing, zooms (keeping the designed width, showing more or less height) or
// crops (the designed view whole, with bars). The effects director and the
// station change the camera's size only through this.
class Camera2DResizer : public engine::Component {
 public:
  enum class ResizeMode : std::int32_t { None = 0, Crop = 1, Zoom = 2 };

  // View half-height designed for targetAspectRatio, in world units.
  float targetOrthographicSize = 5.0f;
  // Width and height of the designed shape.
  engine::Vec2 targetAspectRatio{16.0f, 9.0f};
  ResizeMode largestResizeMode = ResizeMode::None;
  ResizeMode narrowResizeMode = ResizeMode::None;
  // An animation drives the target size: refit every frame.
  bool inAnimation = false;
  // Remembered screen size, in pixels; a running game leaves it at zero, so it
  // refits every frame (a phone rotates, a desktop window resizes).
  engine::IVec2 screenSize{0, 0};

  engine::Camera* GetCamera() const { return m_camera; }

  // The camera follows at the next frame's fit.
  void SetOrtographicSize(float size);
  float GetOrtographicSize() const { return targetOrthographicSize; }
  bool OrtographicSizeChanged() const { return m_ortographicSizeChanged; }

  // The fit, for the screen the cameras draw on now.
  void OnScreenSizeChanged();
  // The same for a screen of `pixels`.
  void FitTo(engine::IVec2 pixels);
  // The whole screen at the target size.
  void DefaultSize();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Camera* m_camera = nullptr;
  bool m_ortographicSizeChanged = false;
};

}  // namespace Vantor
