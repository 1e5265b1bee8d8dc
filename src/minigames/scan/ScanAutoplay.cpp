#include "minigames/scan/ScanAutoplay.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/common/Scanner.h"
#include "minigames/scan/ScanMinigameManager.h"

namespace Vantor {

void ScanAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* scan = dynamic_cast<ScanMinigameManager*>(&manager);
  if (scan == nullptr || !scan->IsInitialized() || touch.Busy()) return;
  const Scene::MainScene::Scanner& scanner = scan->GetScanner();
  if (scanner.ScanFinished()) {
    if (touch.IsPressed()) touch.Release();
    return;
  }
  if (!touch.IsPressed()) {
    m_finger = scan->ScannerObject().GetTransform().Position();
    touch.Press(touch.ScreenPointOfWorld(m_finger));
    return;
  }
  // Over the evidence: hold still while the ring fills.
  if (scanner.IsLoadingEvidence()) return;
  const engine::Vec3 target = scan->Evidence().GetTransform().Position();
  const engine::Vec3 to{target.x - m_finger.x, target.y - m_finger.y, 0.0f};
  const float step = kSpeed * engine::Time::DeltaTime();
  const float distance = glm::length(to);
  m_finger += distance <= step ? to : to * (step / distance);
  touch.MoveTo(touch.ScreenPointOfWorld(m_finger));
}

}  // namespace Vantor
