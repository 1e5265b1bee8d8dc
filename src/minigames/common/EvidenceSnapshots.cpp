/*
 * Keeps one list of render textures for the process, built on first use and handed out by index.
 * Get and Count both go through Targets, so either can trigger the build.
 */
#include "minigames/common/EvidenceSnapshots.h"

#include "content/GameAssets.h"
#include "engine/render/RenderTexture.h"
#include "root/ApplicationManager.h"

namespace Vantor {

std::vector<std::shared_ptr<engine::RenderTexture>>& EvidenceSnapshots::Targets() {
  static std::vector<std::shared_ptr<engine::RenderTexture>> targets;
  // Until the application manager is initialized the list stays empty, and the next call tries
  // again.
  if (targets.empty() && ApplicationManager::isInitialized()) {
    for (const SnapshotTarget& target : ApplicationManager::assets().photoEvidencesRenderTexture)
      targets.push_back(std::make_shared<engine::RenderTexture>(target.width, target.height));
  }
  return targets;
}

std::shared_ptr<engine::RenderTexture> EvidenceSnapshots::Get(int index) {
  auto& targets = Targets();
  if (index < 0 || index >= static_cast<int>(targets.size())) return nullptr;
  return targets[static_cast<std::size_t>(index)];
}

int EvidenceSnapshots::Count() { return static_cast<int>(Targets().size()); }

// Textures still held by callers outlive this.
void EvidenceSnapshots::Reset() { Targets().clear(); }

}  // namespace Vantor
