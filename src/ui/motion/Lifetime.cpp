/*
 * Starts a routine that waits m_lifetime seconds, then destroys the whole game object, not just
 * this component.
 */
#include "ui/motion/Lifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"

namespace Vantor::UI {

void Lifetime::Start() { StartRoutine(DestroyLater()); }

engine::Routine Lifetime::DestroyLater() {
  co_await engine::WaitForSeconds(m_lifetime);
  GetGameObject().Destroy();
}

}  // namespace Vantor::UI
