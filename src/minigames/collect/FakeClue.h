#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Vantor {

// A decoy of a Collect scene: a cup, a plant, something that belongs in the
// room. Tapped, it shakes its head at the player, a quick wobble on the spot,
// and stays where it is. Its object carries the tag "FakeClue".
class FakeClue : public engine::Component {
 public:
  static constexpr const char* kTag = "FakeClue";
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kShakeDegrees = 14.0f;

  void Shake();
  int ShakeCount() const { return m_shakes; }
  bool IsShaking() const { return m_shake.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  engine::TweenHandle m_shake;
  int m_shakes = 0;
};

}  // namespace Vantor
