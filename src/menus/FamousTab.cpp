/*
 * Supplies the famous cases' numbers, title and cards to the case book tab, reading the
 * application manager for the counts and handing card creation to FamousPhotoCard.
 */
#include "menus/FamousTab.h"

#include "content/GameAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/FamousPhotoCard.h"
#include "root/ApplicationManager.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

FamousTab& FamousTab::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "FamousTab");
  return rect.GetGameObject().AddComponent<FamousTab>(assets);
}

// Both counts fall back to 0 before the application manager is initialized, so the tab then reads
// as 0 solved out of 0 and no asset or save data is touched.
int FamousTab::CaseCount() const {
  return ApplicationManager::isInitialized()
             ? static_cast<int>(ApplicationManager::assets().famousLevels.size())
             : 0;
}

int FamousTab::SolvedCount() const {
  return ApplicationManager::isInitialized() ? ApplicationManager::datas().famousLevelFinishedCount() : 0;
}

APhotoCard& FamousTab::CreateCard(engine::Transform& parent, engine::Vec2 position) {
  return FamousPhotoCard::Create(parent, m_assets, position);
}

std::string FamousTab::Title() const {
  return Vantor::UI::ViewBuilder::Term("casebook_famous_title", "Famous cases");
}

}  // namespace Vantor::Scene::MainScene::UI
