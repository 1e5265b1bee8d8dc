#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "input/SlideArea.h"
#include "util/Singleton.h"

namespace Vantor {

// The one place minigames read the player's finger from. It fronts a primary touch surface
// and a fallback one: while the primary is active and enabled it speaks for the finger,
// otherwise the fallback does (a panel hiding the primary surface must not freeze the
// minigame behind it). Values are in world units of the main camera.
//
// One per scene: a second one removes itself when it is created.
class InputManager : public engine::Component, public Utils::Singleton<InputManager> {
 public:
  static InputManager* singleton() { return Instance(); }

  // The active surface's movement this frame times the sensitivity; zero without one.
  static engine::Vec2 moveDelta();
  // A finger is down on the active surface.
  static bool isMoving();
  // The finger's position on the active surface, relative to the screen centre.
  static engine::Vec2 cursorPosition();
  // The active surface's whole stroke since the frame before (see SlideArea), the travel times
  // the sensitivity: what a swipe reads so that a flick between two frames still counts.
  static engine::Vec2 frameTravel();
  // A finger went down since the frame before, maybe already up again, and where.
  static bool touchBegan();
  static engine::Vec2 pressPosition();

  // Either may be null; surfaces destroyed meanwhile read as missing.
  void SetSlideAreas(SlideArea* primary, SlideArea* fallback);
  SlideArea* slideArea() const { return m_slideArea.Get(); }
  SlideArea* secondSlideArea() const { return m_secondSlideArea.Get(); }
  // The surface the static properties follow now, or null.
  SlideArea* ActiveSlideArea() const;

  float sensitivity() const { return m_sensitivity; }
  void SetSensitivity(float sensitivity) { m_sensitivity = sensitivity; }

 protected:
  void Awake() override;

 private:
  static const SlideArea* CurrentSurface();

  engine::Handle<SlideArea> m_slideArea;
  engine::Handle<SlideArea> m_secondSlideArea;
  float m_sensitivity = 1.0f;
};

}  // namespace Vantor
