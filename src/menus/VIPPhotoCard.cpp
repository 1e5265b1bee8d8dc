/*
 * Feeds a VIP case card from the application root, asking again on each call instead of keeping
 * copies. Before the root is initialised the card sees no cases, nothing solved and a reward of 0.
 */
#include "menus/VIPPhotoCard.h"

#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "root/ApplicationManager.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

// Cases returns a reference, so its empty answer must be an object that outlives the call.
const std::vector<CaseTemplate> kNoCases;

}  // namespace

VIPPhotoCard& VIPPhotoCard::Create(engine::Transform& parent, engine::AssetManager* assets,
                                   engine::Vec2 position) {
  engine::ui::RectTransform& rect =
      Vantor::UI::ViewBuilder::AddRect(parent, "VIPPhotoCard", {0.5f, 0.5f}, position, kSize);
  return rect.GetGameObject().AddComponent<VIPPhotoCard>(assets);
}

const std::vector<CaseTemplate>& VIPPhotoCard::Cases() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::assets().vipLevels : kNoCases;
}

bool VIPPhotoCard::IsSolved(int caseId) const {
  return ApplicationManager::isInitialized() && ApplicationManager::datas().GetVIPLevelDone(caseId);
}

std::uint64_t VIPPhotoCard::Reward() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::GetVipCaseReward() : 0;
}

}  // namespace Vantor::Scene::MainScene::UI
