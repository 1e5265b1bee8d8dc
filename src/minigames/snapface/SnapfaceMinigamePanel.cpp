/*
 * Draws the card and the swipe hint that frame the strip-assembly board, and shows the target
 * picture cut into bands with the unknown ones dimmed. Awake builds the objects and keeps pointers
 * to them; Init fills them for a step, so it must come after Awake. The card and the hint both
 * pass through AddEntrance, which gives them a size animation and queues it in m_sizeLerps. Init
 * snaps that list to zero size, and Entrance then grows it item by item, straight away if the
 * panel is active or from OnEnable if it was not.
 */
#include "minigames/snapface/SnapfaceMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};
// The card above the board (the board's frame starts 730 units from the top).
constexpr Vec2 kCardPosition{0.0f, -480.0f};
// Centred 480 units below the top edge, the card spans 280 to 680 and so ends 50 units short of
// the board's frame.
constexpr Vec2 kCardSize{960.0f, 400.0f};
constexpr Vec2 kPreviewSize{272.0f, 340.0f};
constexpr float kPreviewInset = 12.0f;
// The hint shares the bottom row with the in-case screen's skip button, on its
// left: the board's frame leaves no room above that row, and the button must
// stay clear to read and tap.
constexpr Vec2 kHintSize{1080.0f - 3.0f * UIStyle::kSpaceM - UIStyle::kSmallButtonSize.x,
                         UIStyle::kSmallButtonSize.y};
// The hint's width leaves three kSpaceM gaps across 1080 units: left of the hint, between it and
// the button, and right of the button. The centre is measured from the bottom-left corner, the
// anchor Awake gives the hint, so half the size is added to each margin.
constexpr Vec2 kHintCentre{UIStyle::kSpaceM + kHintSize.x / 2.0f, UIStyle::kSpaceXL + kHintSize.y / 2.0f};

void Quiet(engine::ui::Text& text) { text.SetRaycastTarget(false); }

}  // namespace

SnapfaceMinigamePanel& SnapfaceMinigamePanel::Create(engine::Transform& parent,
                                                     engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<SnapfaceMinigamePanel, SnapfaceMinigameManager>(
      parent, "SnapfaceMinigamePanel", assets);
}

void SnapfaceMinigamePanel::OnDestroy() {
  // Clears the link only while it still points here, so destroying an old panel does not detach
  // one that has taken its place.
  if (SnapfaceMinigameManager::attachedUI == this) SnapfaceMinigameManager::attachedUI = nullptr;
}

void SnapfaceMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  // Nothing here takes the finger: the strips under the panel need it.
  RectTransform& card = AddEntrance(ViewBuilder::AddRect(root, "Card", kTop, kCardPosition, kCardSize));
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(card, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);

  RectTransform& preview =
      ViewBuilder::AddRect(card.GetTransform(), "PreviewBackground", {0.0f, 0.5f},
                           {UIStyle::kSpaceM + kPreviewSize.x / 2.0f, 0.0f}, kPreviewSize);
  m_previewBackground = &ViewBuilder::AddImage(preview, kPreviewBackgroundColors[0], false);
  const Vec2 strip{kPreviewSize.x - 2.0f * kPreviewInset,
                   (kPreviewSize.y - 2.0f * kPreviewInset) / SnapfaceMinigameManager::kRowCount};
  static constexpr const char* kNames[] = {"CluePartTop", "CluePartMiddleTop", "CluePartMiddle",
                                           "CluePartMiddleBottom", "CluePartBottom"};
  for (int i = 0; i < SnapfaceMinigameManager::kRowCount; ++i) {
    // Positions count up from the preview's centre, so row 0 is on top. With five rows, each strip
    // is (340 - 24) / 5 = 63.2 high and the centres are 126.4, 63.2, 0, -63.2 and -126.4. kNames
    // needs an entry for every row.
    const float y = (SnapfaceMinigameManager::kRowCount - 1) / 2.0f * strip.y - i * strip.y;
    RectTransform& part = ViewBuilder::AddRect(preview.GetTransform(), kNames[i], kCentre, {0.0f, y}, strip);
    m_cluePart[i] = &ViewBuilder::AddImage(part, engine::Color::White(), false);
  }

  const float textLeft = UIStyle::kSpaceM * 2.0f + kPreviewSize.x;
  // The text gets what the preview leaves: 960 - 272 less three kSpaceM gaps. It is anchored to
  // the card's left edge, so its x is textLeft plus half this width.
  const float textWidth = kCardSize.x - textLeft - UIStyle::kSpaceM;
  RectTransform& objective = ViewBuilder::AddRect(card.GetTransform(), "Objective", {0.0f, 0.5f},
                                                  {textLeft + textWidth / 2.0f, 0.0f}, {textWidth, 300.0f});
  m_objectiveText = &ViewBuilder::AddText(objective, "", UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(*m_objectiveText, GamePalette::kInk);
  m_objectiveText->SetAlignment(engine::ui::Alignment::MiddleLeft);
  m_objectiveText->SetWrap(true);
  m_objectiveText->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  Quiet(*m_objectiveText);

  RectTransform& hint =
      AddEntrance(ViewBuilder::AddRect(root, "SwipeHint", {0.0f, 0.0f}, kHintCentre, kHintSize));
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& hintLabel = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  hintLabel.SetSizeDelta({-UIStyle::kSpaceM, -UIStyle::kSpaceM / 2.0f});
  auto& hintText = ViewBuilder::AddText(
      hintLabel, ViewBuilder::Term("snapface_swipe_hint", "Swipe each strip left or right"),
      UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(hintText, GamePalette::kPaper);
  hintText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  hintText.SetWrap(true);
  Quiet(hintText);
  m_hint = &hint.GetGameObject();
}

// Stores zero as position 0 and the rect's present size as position 1, so the rect must already
// have its final size. The order of calls is the order in which Entrance grows the items: card
// first, then hint.
RectTransform& SnapfaceMinigamePanel::AddEntrance(RectTransform& rect) {
  auto& lerp = rect.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetSizes({Vec2{0.0f, 0.0f}, rect.SizeDelta()});
  m_sizeLerps.push_back(&lerp);
  return rect;
}

void SnapfaceMinigamePanel::Init(const engine::Sprite& targetSprite, const std::string& objectiveText,
                                 const std::vector<bool>& activeParts, SnapfaceType snapfaceType) {
  // Indexes both four-entry colour tables, so the type's value must lie between 0 and 3.
  const int kind = static_cast<int>(snapfaceType);
  m_objectiveText->SetText(engine::Localization::ToUpper(objectiveText));
  m_previewBackground->SetColor(kPreviewBackgroundColors[kind]);
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  for (int i = 0; i < SnapfaceMinigameManager::kRowCount; ++i) {
    engine::Sprite band = targetSprite;
    if (band.texture) {
      // Row 0 takes the band at y = 0. A texture 320 pixels high gives bands of 64, so row 2
      // covers 128 to 192. Without a texture the rect is left as it is.
      const float height = static_cast<float>(band.texture->Height()) / SnapfaceMinigameManager::kRowCount;
      band.rect = {0.0f, height * i, static_cast<float>(band.texture->Width()), height};
    }
    m_cluePart[i]->SetSprite(band);
    // Fewer than kRowCount flags, an empty list included, means every band is known. The size test
    // comes first so that activeParts[i] is not read past its end.
    const bool known =
        activeParts.size() < static_cast<std::size_t>(SnapfaceMinigameManager::kRowCount) || activeParts[i];
    m_cluePart[i]->SetColor(known ? kPreviewColors[kind] : kUnknownPartColor);
  }
  if (IsActiveAndEnabled()) {
    StartRoutine(Entrance());
  } else {
    m_entrancePending = true;
  }
}

void SnapfaceMinigamePanel::OnEnable() {
  if (!m_entrancePending) return;
  m_entrancePending = false;
  StartRoutine(Entrance());
}

engine::Routine SnapfaceMinigamePanel::Entrance() {
  for (std::size_t i = 0; i < m_sizeLerps.size(); ++i) {
    // The first item starts at once and each later one 0.1 seconds after the one before, without
    // waiting for that one to finish growing.
    if (i > 0) co_await engine::WaitForSeconds(kEntranceInterval);
    m_sizeLerps[i]->SetPos(1, false);
  }
}

void SnapfaceMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

const std::string& SnapfaceMinigamePanel::ObjectiveText() const { return m_objectiveText->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
