/*
 * Destroys its object once the timer runs out or an animation event asks.
 */
#include "ui/motion/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vantor::UI {

// Each enabling gets the full time again.
void AutoDestroy::OnEnable() { m_elapsed = 0.0f; }

void AutoDestroy::Update() {
  m_elapsed += engine::Time::DeltaTime();
  if (m_elapsed >= m_timer) GetGameObject().Destroy();
}

void AutoDestroy::DestroyOnFinishAE() { GetGameObject().Destroy(); }

}  // namespace Vantor::UI
