/*
 * Fills a case book tab with the VIP cases: it supplies the counts, the title and the cards that
 * its base class asks for. Both counts are read from the application root on each call and are 0
 * before it is initialised.
 */
#include "menus/VIPTab.h"

#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/VIPPhotoCard.h"
#include "root/ApplicationManager.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

VIPTab& VIPTab::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "VIPTab");
  return rect.GetGameObject().AddComponent<VIPTab>(assets);
}

int VIPTab::CaseCount() const {
  return ApplicationManager::isInitialized() ? static_cast<int>(ApplicationManager::assets().vipLevels.size())
                                             : 0;
}

int VIPTab::SolvedCount() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::datas().vipLevelFinishedCount() : 0;
}

APhotoCard& VIPTab::CreateCard(engine::Transform& parent, engine::Vec2 position) {
  // The base class gets the card as an APhotoCard, so this is where the VIP kind is chosen.
  return VIPPhotoCard::Create(parent, m_assets, position);
}

std::string VIPTab::Title() const { return Vantor::UI::ViewBuilder::Term("casebook_vip_title", "VIP cases"); }

}  // namespace Vantor::Scene::MainScene::UI
