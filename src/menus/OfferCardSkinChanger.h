#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// Dresses the special offer card as a cold case (skin 0: night blue, a frosty
// file) or as a famous case (skin 1: gold and wine red): every coloured part
// takes its colour from its list at the skin's index, and each skin has its
// own header.
class OfferCardSkinChanger : public engine::Component {
 public:
  static constexpr int kColdSkin = 0;
  static constexpr int kFamousSkin = 1;

  enum Part { OutlineBack, Back, BackGradient, BackShine, CloseBack, PriceBack, ButtonBack, kPartCount };

  // The image a part colours; the price back takes two.
  void SetImage(Part part, engine::ui::Image* image);
  void SetSecondPriceBack(engine::ui::Image* image);
  void SetTopContainers(engine::GameObject* coldTop, engine::GameObject* famousTop);
  // The colours of `part`, one per skin.
  void SetColors(Part part, std::vector<engine::Color> colors);

  void ChangeSkin(bool isFamous) { LoadIndex(isFamous ? kFamousSkin : kColdSkin); }
  // A skin without a colour for some part leaves that part as it is.
  void LoadIndex(int index);
  int CurrentIndex() const { return m_currentIndex; }

  // The look shipped with the game.
  void UseDefaultColors();

 private:
  void Paint(engine::ui::Image* image, Part part, int index) const;

  std::array<engine::Handle<engine::ui::Image>, kPartCount> m_images;
  engine::Handle<engine::ui::Image> m_priceBack2;
  std::array<engine::GameObject*, 2> m_topContainers{nullptr, nullptr};
  std::array<std::vector<engine::Color>, kPartCount> m_colors;
  int m_currentIndex = -1;
};

}  // namespace Vantor::Scene::MainScene::UI
