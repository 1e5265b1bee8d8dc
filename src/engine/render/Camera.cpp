/*
 * Maps points between world, view and target pixels, and keeps the enabled cameras in a list owned
 * by the scene manager. World points are first brought into the camera's own axes, then scaled by
 * the half height of the view at their depth. That half height is the one place where orthographic
 * and perspective cameras differ. The list itself is in enabling order; drawing order is worked
 * out on each query.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The enabled cameras of one scene manager's world, in enabling order.
struct CameraRegistry {
  std::vector<Camera*> cameras;
};

std::vector<Camera*>& EnabledCameras(const Component& camera) {
  return camera.GetGameObject().GetScene().Manager().Registry<CameraRegistry>().cameras;
}

// Null when there is no scene manager, so callers must check before walking the list.
const std::vector<Camera*>* EnabledCameras() {
  SceneManager* scenes = SceneManager::TryGet();
  return scenes != nullptr ? &scenes->Registry<CameraRegistry>().cameras : nullptr;
}

IVec2& Screen() {
  static IVec2 size{1080, 1920};
  return size;
}

// Breaks ties between equal depths. Re-enabling a camera moves it to the end of the list, but its
// number stays, so the drawing order does not change.
std::uint64_t NextCreation() {
  static std::uint64_t counter = 0;
  return ++counter;
}

float HalfHeightAt(const Camera& camera, float z) {
  if (camera.orthographic) return camera.orthographicSize;
  // Grows with distance: 60 degrees at z = 10 gives about 5.77. The floor on z keeps the result
  // above zero for points at or behind the eye, as callers divide by it.
  return std::max(z, 1e-6f) * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
}

}  // namespace

Camera::Camera() : m_creation(NextCreation()) {}

Camera::~Camera() { std::erase(EnabledCameras(*this), this); }

void Camera::OnEnable() {
  auto& cameras = EnabledCameras(*this);
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(*this), this); }

bool Camera::DrawsBefore(const Camera& a, const Camera& b) {
  if (a.depth != b.depth) return a.depth < b.depth;
  return a.m_creation < b.m_creation;
}

Camera* Camera::Main() {
  const std::vector<Camera*>* cameras = EnabledCameras();
  if (cameras == nullptr) return nullptr;
  // The first in drawing order, tagged ones first; no list is built (the game asks every frame).
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  for (Camera* camera : *cameras) {
    if (first == nullptr || DrawsBefore(*camera, *first)) first = camera;
    if (camera->GetGameObject().CompareTag("MainCamera") &&
        (tagged == nullptr || DrawsBefore(*camera, *tagged)))
      tagged = camera;
  }
  return tagged != nullptr ? tagged : first;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  AllCameras(cameras);
  return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.clear();
  const std::vector<Camera*>* cameras = EnabledCameras();
  if (cameras == nullptr) return;
  // Insertion, not stable_sort: a handful of cameras, and no scratch buffer to ask for.
  for (Camera* camera : *cameras) {
    // Keeps `out` sorted after each insertion: depths 0, 2, 1 end up as 0, 1, 2.
    auto at = std::upper_bound(out.begin(), out.end(), camera,
                               [](const Camera* a, const Camera* b) { return DrawsBefore(*a, *b); });
    out.insert(at, camera);
  }
}

void Camera::SetScreenSize(IVec2 pixels) { Screen() = pixels; }
IVec2 Camera::ScreenSize() { return Screen(); }

IVec2 Camera::TargetSize() const {
  if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
  return Screen();
}

Rect Camera::PixelRect() const {
  const IVec2 size = TargetSize();
  const float width = static_cast<float>(size.x);
  const float height = static_cast<float>(size.y);
  // The viewport's y counts up from the bottom and pixels count down from the top, so the rect's
  // top edge is flipped: y 0 and height 0.25 on 1920 pixels starts at 1440.
  return {viewport.x * width, (1.0f - viewport.y - viewport.height) * height, viewport.width * width,
          viewport.height * height};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float Camera::PixelsPerUnit(float z) const { return PixelRect().height * 0.5f / HalfHeightAt(*this, z); }

Vec3 Camera::WorldToViewPoint(const Vec3& world) const {
  const Transform& transform = GetTransform();
  // Only position and rotation are undone; scale on the camera's object does not affect the view.
  return glm::inverse(transform.Rotation()) * (world - transform.Position());
}

Vec3 Camera::ViewToScreen(const Vec3& view, const Rect& pixelRect) const {
  const float halfHeight = HalfHeightAt(*this, view.z);
  const float halfWidth = halfHeight * (pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0f);
  const float x = pixelRect.x + (view.x / halfWidth * 0.5f + 0.5f) * pixelRect.width;
  // View y points up and pixel y down, hence the minus: a point at +halfHeight lands on the rect's
  // top edge.
  const float y = pixelRect.y + (0.5f - view.y / halfHeight * 0.5f) * pixelRect.height;
  return {x, y, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewToScreen(WorldToViewPoint(world), PixelRect());
}

// Reverses ViewToScreen and then WorldToViewPoint, so a change to either must be mirrored here.
// The pixel rect needs a non-zero width and height, as both are divisors.
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Rect pixels = PixelRect();
  const float halfHeight = HalfHeightAt(*this, screen.z);
  const float halfWidth = halfHeight * Aspect();
  const Vec3 view{((screen.x - pixels.x) / pixels.width - 0.5f) * 2.0f * halfWidth,
                  (0.5f - (screen.y - pixels.y) / pixels.height) * 2.0f * halfHeight, screen.z};
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * view;
}

}  // namespace engine
