/*
 * Recolours a card by skin index. SetImage and SetColors fill tables keyed by part, and LoadIndex
 * walks them, painting each image with its colour at that index and switching the two headers.
 * Filling a table repaints nothing, so images, headers and colours have to be set before LoadIndex
 * for them to show.
 */
#include "menus/OfferCardSkinChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/GamePalette.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

constexpr engine::Color kFrost = engine::Color::FromRgba8(0x9e, 0xc9, 0xe8);
constexpr engine::Color kNight = engine::Color::FromRgba8(0x23, 0x3a, 0x5e);
constexpr engine::Color kNightLight = engine::Color::FromRgba8(0x35, 0x55, 0x82);
constexpr engine::Color kWine = engine::Color::FromRgba8(0x7a, 0x2e, 0x3b);
constexpr engine::Color kWineLight = engine::Color::FromRgba8(0x9c, 0x3e, 0x4c);
constexpr engine::Color kGoldDeep = engine::Color::FromRgba8(0xc9, 0x97, 0x2b);

}  // namespace

void OfferCardSkinChanger::SetImage(Part part, engine::ui::Image* image) { m_images[part] = image; }

void OfferCardSkinChanger::SetSecondPriceBack(engine::ui::Image* image) { m_priceBack2 = image; }

void OfferCardSkinChanger::SetTopContainers(engine::GameObject* coldTop, engine::GameObject* famousTop) {
  m_topContainers = {coldTop, famousTop};
}

void OfferCardSkinChanger::SetColors(Part part, std::vector<engine::Color> colors) {
  m_colors[part] = std::move(colors);
}

void OfferCardSkinChanger::Paint(engine::ui::Image* image, Part part, int index) const {
  const auto& colors = m_colors[part];
  // A part with two colours accepts indices 0 and 1; index 2, a negative index or a missing image
  // leaves the colour untouched.
  if (image == nullptr || index < 0 || index >= static_cast<int>(colors.size())) return;
  image->SetColor(colors[static_cast<std::size_t>(index)]);
}

void OfferCardSkinChanger::LoadIndex(int index) {
  // Kept even if no list reaches this index, so CurrentIndex tells what was last asked for, not
  // what was painted.
  m_currentIndex = index;
  for (int part = 0; part < kPartCount; ++part) {
    Paint(m_images[static_cast<std::size_t>(part)].Get(), static_cast<Part>(part), index);
  }
  Paint(m_priceBack2.Get(), PriceBack, index);
  for (int top = 0; top < 2; ++top) {
    if (engine::GameObject* container = m_topContainers[static_cast<std::size_t>(top)]) {
      // Index 0 shows the cold header and hides the famous one; an index other than 0 or 1 hides
      // both.
      container->SetActive(top == index);
    }
  }
}

void OfferCardSkinChanger::UseDefaultColors() {
  SetColors(OutlineBack, {kFrost, GamePalette::kGold});
  SetColors(Back, {kNight, kWine});
  SetColors(BackGradient, {kNightLight, kWineLight});
  SetColors(BackShine, {kFrost.WithAlpha(0.35f), GamePalette::kGold.WithAlpha(0.35f)});
  SetColors(CloseBack, {kNightLight, kWineLight});
  SetColors(PriceBack, {GamePalette::kInk, GamePalette::kInk});
  SetColors(ButtonBack, {kFrost, kGoldDeep});
}

}  // namespace Vantor::Scene::MainScene::UI
