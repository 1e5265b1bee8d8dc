/*
 * Refits an orthographic camera when the screen, an animation or a new target size calls for it.
 * LateUpdate decides whether to fit; FitTo restores the full view through DefaultSize, then zooms
 * or crops by the ratio r of the two shapes, which is below 1 in both branches. SetOrtographicSize
 * only stores a size and raises a flag that the next fit clears.
 */
#include "cases/Camera2DResizer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Vantor {

void Camera2DResizer::Awake() {
  m_camera = GetComponent<engine::Camera>();
  OnScreenSizeChanged();
}

void Camera2DResizer::LateUpdate() {
  const engine::IVec2 screen = engine::Camera::ScreenSize();
  if (screen.x != screenSize.x || screen.y != screenSize.y || inAnimation || m_ortographicSizeChanged) {
    OnScreenSizeChanged();
  }
}

void Camera2DResizer::SetOrtographicSize(float size) {
  targetOrthographicSize = size;
  m_ortographicSizeChanged = true;
}

void Camera2DResizer::OnScreenSizeChanged() { FitTo(engine::Camera::ScreenSize()); }

void Camera2DResizer::DefaultSize() {
  if (m_camera == nullptr) return;
  m_camera->viewport = {0, 0, 1, 1};
  m_camera->orthographicSize = targetOrthographicSize;
}

void Camera2DResizer::FitTo(engine::IVec2 pixels) {
  m_ortographicSizeChanged = false;
  // A minimised window has no shape: the camera stays as it was.
  if (pixels.y == 0 || m_camera == nullptr || targetAspectRatio.y == 0.0f) return;
  const float current = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  const float target = targetAspectRatio.x / targetAspectRatio.y;
  // Resets first, so a viewport or size left by an earlier fit does not survive a change of shape
  // or mode.
  DefaultSize();
  if (std::abs(current - target) <= 1e-6f * std::max(std::abs(current), std::abs(target))) return;
  if (current > target) {
    // A 16:9 design on a 2:1 screen gives r = 0.889: Zoom takes size 5 to 4.44, Crop leaves 0.056
    // free on each side.
    const float r = target / current;
    if (largestResizeMode == ResizeMode::Zoom) m_camera->orthographicSize = targetOrthographicSize * r;
    if (largestResizeMode == ResizeMode::Crop) m_camera->viewport = {(1.0f - r) / 2.0f, 0.0f, r, 1.0f};
    return;
  }
  // On a 4:3 screen r = 0.75: Zoom takes size 5 to 6.67, Crop gives a strip 0.75 high starting at
  // 0.125.
  const float r = current / target;
  if (narrowResizeMode == ResizeMode::Zoom) m_camera->orthographicSize = targetOrthographicSize / r;
  if (narrowResizeMode == ResizeMode::Crop) m_camera->viewport = {0.0f, (1.0f - r) / 2.0f, 1.0f, r};
}

}  // namespace Vantor
