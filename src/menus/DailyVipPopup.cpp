/*
 * Builds the daily gift card in code and shows the two amounts on it. Create puts the component on
 * a stretched rect, and Awake then lays out the dimmed backdrop, the card, its pictures and its
 * labels. Awake keeps pointers to the two amount labels, which SetAmounts fills later, so the
 * amounts have to be set once the card is built. The collect button is registered as the popup's
 * close button, which makes collecting and closing the same act; no currency is touched here.
 */
#include "menus/DailyVipPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GamePalette.h"
#include "ui/MathHelper.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

using engine::ui::RectTransform;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kCardSize{900, 1080};

engine::ui::Text& AddLabel(engine::Transform& parent, const char* name, engine::Vec2 position,
                           engine::Vec2 size) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  return ViewBuilder::AddText(rect, "", UIStyle::kBodySize, GamePalette::kInk);
}

void AddPicture(engine::Transform& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                const char* path, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddRect(parent, name, kCentre, position, size);
  engine::ui::Image& image = ViewBuilder::AddImage(rect, engine::Color{1, 1, 1, 1}, false);
  image.SetPreserveAspect(true);
  // When no sprite comes back the image simply goes without one, and the rest of the card is still
  // built.
  if (auto sprite = ScenePicture::TryLoad(assets, path)) image.SetSprite(*sprite);
}

}  // namespace

DailyVipPopup& DailyVipPopup::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "DailyVipPopup");
  return rect.GetGameObject().AddComponent<DailyVipPopup>(assets);
}

void DailyVipPopup::Awake() {
  engine::Transform& root = GetTransform();
  ViewBuilder::AddImage(ViewBuilder::AddStretched(root, "Dim"), GamePalette::kInk.WithAlpha(0.75f), true);
  RectTransform& card = ViewBuilder::AddRect(root, "Card", kCentre, {0, 0}, kCardSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kPaper, true), m_assets,
                             GamePalette::kPaper);
  engine::Transform& inside = card.GetTransform();
  // Offsets inside the card count from its centre with y up: the card is 1080 high, so its top
  // edge lies at +540 and the band at +430 sits just under it. The band is 900 - 60 = 840 wide.
  RectTransform& band = ViewBuilder::AddRect(inside, "Band", kCentre, {0, 430}, {kCardSize.x - 60, 150});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(band, GamePalette::kGold, false), m_assets,
                             GamePalette::kGold);
  engine::ui::Text& title = AddLabel(band.GetTransform(), "Title", {0, 0}, {kCardSize.x - 120, 130});
  UIStyle::StyleTitle(title, GamePalette::kInk);
  title.SetWrap(false);
  // With wrapping off, a long translation stays on one line and is fitted by size instead, between
  // the headline and the title size.
  title.SetBestFit(true, UIStyle::kHeadlineSize, UIStyle::kTitleSize);
  title.SetText(ViewBuilder::Term("daily_gift_title", "Daily gift"));

  AddPicture(inside, "Gift", {0, 170}, {300, 300}, "sprites/ui/gift.svg", m_assets);
  engine::ui::Text& body = AddLabel(inside, "Body", {0, -40}, {kCardSize.x - 120, 110});
  UIStyle::StyleBody(body, GamePalette::kSlate);
  body.SetText(ViewBuilder::Term("daily_gift_body", "The chief's bonus for today, detective!"));

  AddPicture(inside, "GemIcon", {-300, -180}, {96, 96}, "sprites/ui/gem_icon.svg", m_assets);
  // Created with an empty text; the number appears only when SetAmounts is called.
  m_gemsTxt = &AddLabel(inside, "Gems", {-140, -180}, {220, 100});
  UIStyle::StyleHeadline(*m_gemsTxt, GamePalette::kInk);
  AddPicture(inside, "CoinIcon", {60, -180}, {96, 96}, "sprites/fx/coin.svg", m_assets);
  m_coinsTxt = &AddLabel(inside, "Coins", {230, -180}, {260, 100});
  UIStyle::StyleHeadline(*m_coinsTxt, GamePalette::kInk);

  Vantor::UI::PushButton& collect =
      UIStyle::CreateButton(inside, "CollectButton", ViewBuilder::Term("collect", "Collect"),
                            UIStyle::ButtonKind::Primary, m_assets);
  static_cast<RectTransform&>(collect.GetTransform()).SetAnchoredPosition({0, -400});
  SetCloseButton(&collect);
}

// Both labels are null until Awake has run, and amounts passed before that are dropped without an
// error. The plus sign is added here, so callers pass the bare amount.
void DailyVipPopup::SetAmounts(std::uint64_t gems, std::uint64_t coins) {
  if (m_gemsTxt != nullptr)
    m_gemsTxt->SetText("+" + Vantor::UI::MathHelper::ConvertToEngineeringNotation(gems, 3, 3));
  if (m_coinsTxt != nullptr)
    m_coinsTxt->SetText("+" + Vantor::UI::MathHelper::ConvertToEngineeringNotation(coins, 3, 3));
}

}  // namespace Vantor::Scene::MainScene::UI
