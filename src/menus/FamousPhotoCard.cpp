/*
 * Feeds the shared photo card with famous case data from the application manager: the case list,
 * the solved state and the reward, each with an empty, false or zero fallback until that manager
 * is initialized.
 */
#include "menus/FamousPhotoCard.h"

#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "root/ApplicationManager.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

// Cases returns a reference, so its fallback has to outlive the call; a temporary vector would
// leave the caller with a dangling one.
const std::vector<CaseTemplate> kNoCases;

}  // namespace

FamousPhotoCard& FamousPhotoCard::Create(engine::Transform& parent, engine::AssetManager* assets,
                                         engine::Vec2 position) {
  engine::ui::RectTransform& rect =
      Vantor::UI::ViewBuilder::AddRect(parent, "FamousPhotoCard", {0.5f, 0.5f}, position, kSize);
  return rect.GetGameObject().AddComponent<FamousPhotoCard>(assets);
}

const std::vector<CaseTemplate>& FamousPhotoCard::Cases() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::assets().famousLevels : kNoCases;
}

bool FamousPhotoCard::IsSolved(int caseId) const {
  return ApplicationManager::isInitialized() && ApplicationManager::datas().GetFamousLevelDone(caseId);
}

std::uint64_t FamousPhotoCard::Reward() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::GetFamousReward() : 0;
}

}  // namespace Vantor::Scene::MainScene::UI
