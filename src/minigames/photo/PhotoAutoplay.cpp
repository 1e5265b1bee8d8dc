/*
 * Plays a photo step by dragging the viewfinder onto the first piece, in list order, that is not
 * yet taken. A call issues at most one drag; the target and wait count kept between calls decide
 * whether to wait or drag again.
 */
#include "minigames/photo/PhotoAutoplay.h"

#include "cases/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/photo/PhotoEvidence.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/photo/ScanCamera.h"

namespace Vantor {

void PhotoAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* photo = dynamic_cast<PhotoMinigameManager*>(&manager);
  if (photo == nullptr || !photo->IsInitialized() || touch.Busy() || Level::minigameFinished) return;
  const auto& evidences = photo->Evidences();
  int next = -1;
  for (std::size_t i = 0; i < evidences.size(); ++i) {
    if (!evidences[i]->alreadyTaken) {
      next = static_cast<int>(i);
      break;
    }
  }
  if (next < 0) return;
  const Scene::MainScene::ScanCamera& viewfinder = photo->Viewfinder();
  PhotoEvidence* target = evidences[static_cast<std::size_t>(next)];
  // On the piece already: the photo comes by itself.
  if (next == m_target && viewfinder.CurrentEvidence() == target && ++m_framesWaited < kPatienceFrames)
    return;
  const engine::Vec2 from = touch.ScreenPointOfWorld(viewfinder.GetTransform().Position());
  const engine::Vec2 to = touch.ScreenPointOfWorld(target->GetTransform().Position());
  touch.Drag(from, to, kDragSeconds);
  // Later calls wait on this piece while the viewfinder sees it: 89 of them return early and the
  // 90th drags again.
  m_target = next;
  m_framesWaited = 0;
}

}  // namespace Vantor
