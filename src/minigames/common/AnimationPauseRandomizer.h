#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
}

namespace Vantor::Scene::MainScene {

// Puts a looping idle animation to rest for a while between two plays, so the
// props of a scene (a lamp in a draught, a drop of sweat) do not move in lock
// step: the object plays its clip once, stands still for a random while drawn
// from the game's seeded random source, and starts again.
class AnimationPauseRandomizer : public engine::Component {
 public:
  static constexpr float kMinPause = 2.0f;
  static constexpr float kMaxPause = 5.0f;

  // Seconds of one play of the clip that was playing when the component started.
  float ClipTime() const { return m_time; }
  bool IsInitialized() const { return m_isInitialized; }
  // True while the animation stands still between two plays.
  bool IsPausing() const { return m_isPausing; }

  // A pause length in [kMinPause, kMaxPause], to the millisecond.
  static float DrawPause();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine PauseLoop();
  void StartLoop();

  engine::Handle<engine::Animator> m_animator;
  float m_time = 0.0f;
  bool m_isInitialized = false;
  bool m_isPausing = false;
};

}  // namespace Vantor::Scene::MainScene
