#include "minigames/collect/FakeClue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Vantor {

void FakeClue::Shake() {
  ++m_shakes;
  // A second tap restarts the wobble from the object's resting angle.
  m_shake.Kill(true);
  m_shake = engine::Tween::PunchRotation(GetTransform(), {0.0f, 0.0f, kShakeDegrees}, kShakeSeconds, 8, 0.6f);
  m_shake.SetTarget(*this);
}

void FakeClue::OnDestroy() { m_shake.Kill(); }

}  // namespace Vantor
