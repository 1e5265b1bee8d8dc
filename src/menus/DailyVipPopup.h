#pragma once

#include <cstdint>

#include "ui/AClosablePopup.h"

namespace engine {
class AssetManager;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// The daily gift, shown by the main screen on the first opening of a UTC day:
// the day's gems and coins, collected by closing it. It has no behaviour of
// its own; whoever opens it pays through onClosed.
class DailyVipPopup : public Vantor::UI::AClosablePopup {
 public:
  explicit DailyVipPopup(engine::AssetManager* assets) : m_assets(assets) {}

  // Under `parent` (inside a canvas); its manager hides it when registered.
  static DailyVipPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  // The amounts it announces.
  void SetAmounts(std::uint64_t gems, std::uint64_t coins);

 protected:
  void Awake() override;

 private:
  engine::AssetManager* m_assets;
  engine::ui::Text* m_gemsTxt = nullptr;
  engine::ui::Text* m_coinsTxt = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
