#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

// Looks at the scene from its object's transform, along the transform's
// forward axis. Screen points are target pixels with the origin at the top-left
// corner (as pointer positions are); z is the distance in front of the camera.
// Orthographic: the view is 2 x orthographicSize world units high, so with
// size 5 on a 1920-pixel-high screen one world unit is 192 pixels.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
  static Camera* Main();
  // Enabled cameras, in drawing order (depth, then creation).
  static std::vector<Camera*> AllCameras();
  // The same into `out` (cleared first), which keeps its room from frame to frame.
  static void AllCameras(std::vector<Camera*>& out);
  // Screen size used when a camera draws to the screen (set by the render system).
  static void SetScreenSize(IVec2 pixels);
  static IVec2 ScreenSize();

  bool orthographic = true;
  float orthographicSize = 5.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // Normalised viewport, x / y from the lower-left corner (letter-boxing).
  Rect viewport{0, 0, 1, 1};
  CameraClear clear = CameraClear::SolidColor;
  Color backgroundColor = Color::FromRgba8(49, 77, 121);
  float depth = 0.0f;
  // Layers drawn: bit n set draws objects on layer n.
  std::uint32_t cullingMask = 0xffffffffu;
  // Draws into this instead of the screen when set.
  std::shared_ptr<RenderTexture> targetTexture;

  // Size of what this camera draws into, and its viewport there in pixels (top-left origin).
  IVec2 TargetSize() const;
  Rect PixelRect() const;
  float Aspect() const;
  // Screen pixels per world unit at distance `z` in front of the camera.
  float PixelsPerUnit(float z = 1.0f) const;

  Vec3 WorldToViewPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // `screen.z` is the distance in front of the camera the point lies at.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  // Same with the pixel rect given rather than computed (the render system knows the target).
  Vec3 ViewToScreen(const Vec3& view, const Rect& pixelRect) const;
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool DrawsBefore(const Camera& a, const Camera& b);
  std::uint64_t m_creation;
};

}  // namespace engine
