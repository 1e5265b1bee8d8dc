#pragma once

#include <cstdint>

#include "ui/AUITopCanvas.h"

namespace engine {
class Transform;
}

namespace Vantor::Scene::MainScene::UI {

// The currency bar at the top of the main scene's screens: coins and gems,
// counted from the old amount to the new one whenever either changes.
class MoneyTopCanvas : public Vantor::UI::AUITopCanvas {
 public:
  // Under `parent` (inside a canvas), anchored to its top edge.
  static MoneyTopCanvas& Create(engine::Transform& parent);

  // Slides the bar in or out and shows the amounts at once.
  void SetVisible(bool visible) override;
  void InstantUpdateCoinDisplay();
  void UpdateCoinsDisplay(std::uint64_t oldCoin, std::uint64_t currentCoin);
  void UpdateHardDisplay(std::uint64_t oldHard, std::uint64_t currentHard);
};

}  // namespace Vantor::Scene::MainScene::UI
