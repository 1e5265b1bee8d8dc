#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Transform;
}

namespace Vantor {

// An invisible full-screen touch surface. It turns the finger's presses and drags into a
// movement per frame, a finger position and a touch count, all in world units of the main
// camera, so a minigame can move scene objects by them directly. Minigames read it through
// InputManager rather than on their own.
//
// World units: a screen point p converts as ((p - screen centre) / screen height) x 2 x the
// main camera's orthographic size, with y turned to point up (a drag toward the top of the
// screen is +y). Without a main camera nothing converts and every value stays zero.
class SlideArea : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IPointerUpHandler {
 public:
  // The arrow keys move at this many world units per second (development only).
  static constexpr float kKeyboardSpeed = 2.0f;

  // Builds the surface as the last (topmost) child of `parent`, which must sit inside a
  // canvas: a stretched rect with a fully transparent image that still catches the pointer.
  static SlideArea& Create(engine::Transform& parent, std::string name = "SlideArea");

  static engine::Vec2 ScreenPointToWorld(engine::Vec2 screenPoint);
  static engine::Vec2 ScreenMovementToWorld(engine::Vec2 screenMovement);

  bool moved() const { return delta.x != 0.0f || delta.y != 0.0f; }
  bool isMoving() const { return m_touchCount > 0; }
  int touchCount() const { return m_touchCount; }

  // The finger's whole stroke since the frame before, for gestures that must not lose a fast
  // flick: `delta` keeps only the last drag of a frame and nothing of a finger that already
  // lifted, while a flick may press, move and lift between two frames. Each holds for one
  // frame, like `delta`.
  // Every drag's movement and the release's, summed (sideways only when horizontalOnly).
  engine::Vec2 frameTravel() const { return m_frameTravel; }
  // A finger went down since the frame before (it may be up again); where the last one did,
  // in `position`'s units.
  bool pressedThisFrame() const { return m_pressedThisFrame; }
  engine::Vec2 pressPosition() const { return m_pressPosition; }

  void OnPointerDown(const engine::ui::PointerEventData& event) override;
  void OnDrag(const engine::ui::PointerEventData& event) override;
  void OnPointerUp(const engine::ui::PointerEventData& event) override;

  // Ignore vertical movement (sliders that only run sideways).
  bool horizontalOnly = false;
  // Movement of the last drag event; taken into `delta` by the next frame.
  engine::Vec2 pointerDelta{0.0f};
  // Movement to apply this frame.
  engine::Vec2 delta{0.0f};
  // Where the finger is, relative to the screen centre.
  engine::Vec2 position{0.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ForgetTouches();
  void CatchPointer(bool catches);
  void Travel(const engine::ui::PointerEventData& event);
  void PublishStroke();

  int m_touchCount = 0;
  // The stroke as the events bring it, published to the frame by Update. Only the finger that
  // went down last draws it; the others still count as touches.
  int m_strokePointer = 0;
  engine::Vec2 m_lastScreenPoint{0.0f};
  engine::Vec2 m_pendingTravel{0.0f};
  bool m_pendingPress = false;
  engine::Vec2 m_frameTravel{0.0f};
  engine::Vec2 m_pressPosition{0.0f};
  bool m_pressedThisFrame = false;
};

}  // namespace Vantor
