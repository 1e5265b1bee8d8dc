#pragma once

#include "menus/ACaseBookTab.h"

namespace Vantor::Scene::MainScene::UI {

// The case book's board of VIP cases: every one can be played until it
// is solved, four to a page.
class VIPTab : public ACaseBookTab {
 public:
  static VIPTab& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit VIPTab(engine::AssetManager* assets) : ACaseBookTab(assets), m_assets(assets) {}

 protected:
  int CaseCount() const override;
  int SolvedCount() const override;
  APhotoCard& CreateCard(engine::Transform& parent, engine::Vec2 position) override;
  std::string Title() const override;

 private:
  engine::AssetManager* m_assets;
};

}  // namespace Vantor::Scene::MainScene::UI
