#include "input/SlideArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vantor {

namespace {

// World units per screen pixel, with the screen's downward y turned upward; zero without a
// main camera or a screen, so nothing moves rather than something moving by garbage.
engine::Vec2 WorldPerPixel() {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::IVec2 screen = engine::Camera::ScreenSize();
  if (camera == nullptr || screen.y <= 0) return engine::Vec2{0.0f};
  const float scale = 2.0f * camera->orthographicSize / static_cast<float>(screen.y);
  return {scale, -scale};
}

}  // namespace

SlideArea& SlideArea::Create(engine::Transform& parent, std::string name) {
  engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
  object.AddComponent<engine::ui::RectTransform>().Stretch();
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::Clear());
  return object.AddComponent<SlideArea>();
}

engine::Vec2 SlideArea::ScreenPointToWorld(engine::Vec2 screenPoint) {
  const engine::IVec2 screen = engine::Camera::ScreenSize();
  const engine::Vec2 centre = engine::Vec2{screen} * 0.5f;
  return (screenPoint - centre) * WorldPerPixel();
}

engine::Vec2 SlideArea::ScreenMovementToWorld(engine::Vec2 screenMovement) {
  return screenMovement * WorldPerPixel();
}

void SlideArea::OnPointerDown(const engine::ui::PointerEventData& event) {
  ++m_touchCount;
  pointerDelta = engine::Vec2{0.0f};
  position = ScreenPointToWorld(event.position);
  m_strokePointer = event.pointerId;
  m_lastScreenPoint = event.position;
  m_pressPosition = position;
  m_pendingPress = true;
}

void SlideArea::OnDrag(const engine::ui::PointerEventData& event) {
  // Several drags in one frame: the last one stands for the frame.
  pointerDelta = ScreenMovementToWorld(event.delta);
  position = ScreenPointToWorld(event.position);
  Travel(event);
}

void SlideArea::OnPointerUp(const engine::ui::PointerEventData& event) {
  if (m_touchCount > 0) --m_touchCount;
  pointerDelta = engine::Vec2{0.0f};
  // A press the app lost to the background moved nowhere the player meant.
  if (!event.cancelled) Travel(event);
}

// Measured from the last point this surface saw, not from the event's own movement: the
// pointer routing sends no drag until the finger has left a small dead zone, and that first
// stretch belongs to the stroke as much as the rest.
void SlideArea::Travel(const engine::ui::PointerEventData& event) {
  if (event.pointerId != m_strokePointer) return;
  m_pendingTravel += ScreenMovementToWorld(event.position - m_lastScreenPoint);
  m_lastScreenPoint = event.position;
}

void SlideArea::PublishStroke() {
  m_frameTravel = m_pendingTravel;
  if (horizontalOnly) m_frameTravel.y = 0.0f;
  m_pressedThisFrame = m_pendingPress;
  m_pendingTravel = engine::Vec2{0.0f};
  m_pendingPress = false;
}

void SlideArea::OnEnable() {
  ForgetTouches();
  CatchPointer(true);
}

// A surface that is off hears no release: whatever it held is over, and nothing it last
// saw may keep moving a minigame that falls back on it. Its transparent image stops
// catching the pointer too, so the fallback surface underneath gets the finger.
void SlideArea::OnDisable() {
  ForgetTouches();
  CatchPointer(false);
}

void SlideArea::CatchPointer(bool catches) {
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetRaycastTarget(catches);
}

void SlideArea::OnApplicationPause(bool paused) {
  if (!paused) m_touchCount = 0;
}

void SlideArea::ForgetTouches() {
  m_touchCount = 0;
  pointerDelta = engine::Vec2{0.0f};
  delta = engine::Vec2{0.0f};
  m_pendingTravel = engine::Vec2{0.0f};
  m_pendingPress = false;
  PublishStroke();
}

void SlideArea::Update() {
  PublishStroke();
  const engine::Input* input = engine::Input::Instance();
  const float horizontal = input != nullptr ? input->HorizontalAxis() : 0.0f;
  const float vertical = input != nullptr ? input->VerticalAxis() : 0.0f;
  if (horizontal != 0.0f || vertical != 0.0f) {
    delta = engine::Vec2{horizontal, horizontalOnly ? 0.0f : vertical} * engine::Time::DeltaTime() *
            kKeyboardSpeed;
    return;
  }
  if (pointerDelta.x == 0.0f && pointerDelta.y == 0.0f) {
    delta = engine::Vec2{0.0f};
    return;
  }
  delta = pointerDelta;
  if (horizontalOnly) delta.y = 0.0f;
  pointerDelta = engine::Vec2{0.0f};
}

}  // namespace Vantor
