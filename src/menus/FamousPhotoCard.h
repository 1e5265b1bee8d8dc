#pragma once

#include "menus/APhotoCard.h"

namespace Vantor::Scene::MainScene::UI {

// A famous case's polaroid in the case book. Its play button raises
// onPlayButtonClicked with the case and no delay; the case book decides.
class FamousPhotoCard : public APhotoCard {
 public:
  // The case's index and the seconds to wait before it starts.
  inline static Utils::Event<int, float> onPlayButtonClicked;

  static FamousPhotoCard& Create(engine::Transform& parent, engine::AssetManager* assets,
                                 engine::Vec2 position);

  explicit FamousPhotoCard(engine::AssetManager* assets) : APhotoCard(assets) {}

 protected:
  const std::vector<CaseTemplate>& Cases() const override;
  bool IsSolved(int caseId) const override;
  std::uint64_t Reward() const override;
  void RaisePlay(int caseId) override { onPlayButtonClicked.Invoke(caseId, 0.0f); }
};

}  // namespace Vantor::Scene::MainScene::UI
