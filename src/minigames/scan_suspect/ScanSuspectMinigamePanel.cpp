/*
 * Shows the question, the weapon card and the two suspect tags, and turns a tap on a tag into a
 * verdict. Create builds the layout once and attaches the panel to the manager; Start connects the
 * tags; Init then fills in the texts, the weapon and the culprit's side for each step and replays
 * the title's entrance. A tap draws its ring first and then goes to ValidateChoice, which drops it
 * during a fade or after the level has finished, and otherwise counts it and raises onChoiceDone.
 * The panel does not end the step itself; that is left to the event's listeners.
 */
#include "minigames/scan_suspect/ScanSuspectMinigamePanel.h"


#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/common/TapRingEffect.h"
#include "minigames/scan_suspect/ScanSuspectMinigameManager.h"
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

// From the screen's centre, reference units; the top 210 stay free for the in-case bar.
constexpr Vec2 kTitleBoxPos{0.0f, 640.0f};
constexpr Vec2 kTitleBoxSize{1000.0f, 210.0f};
// The title box reaches down to 640 - 105 = 535 and the card up to 425 + 95 = 520, which leaves 15
// units between them.
constexpr Vec2 kWeaponCardPos{0.0f, 425.0f};
constexpr Vec2 kWeaponCardSize{250.0f, 190.0f};
constexpr float kMinTitleSize = 64.0f;

RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<RectTransform>();
}

// With a zero size delta the rect is exactly the anchored share of its parent and follows it as it
// resizes. The title's contents depend on this, since their box grows from nothing to full size.
RectTransform& AddFraction(engine::Transform& parent, const char* name, Vec2 min, Vec2 max) {
  auto& rect = AddChild(parent, name);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return rect;
}

// Panels sit below the manager's popups: before the first child of the parent that is not a panel.
void PlaceUnderPopups(engine::Transform& parent, engine::Transform& panel) {
  // From [panel A, popup, this panel] the popup is found at index 1, and this panel moves there,
  // pushing the popup to 2. If every sibling is a panel, nothing moves. The loop ends right after
  // the move, because the move changes the order it was walking.
  const auto& children = parent.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == &panel) continue;
    if (children[i]->GetGameObject().GetComponent<Vantor::UI::AUIPanel>() == nullptr) {
      panel.SetSiblingIndex(i);
      return;
    }
  }
}

}  // namespace

ScanSuspectMinigamePanel& ScanSuspectMinigamePanel::Create(engine::Transform& parent,
                                                           engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "ScanSuspectMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<ScanSuspectMinigamePanel>();
  PlaceUnderPopups(parent, rect);
  // Needed before BuildLayout, which hands the assets to the styling of the band, the card and the
  // tags.
  panel.m_assets = assets;
  panel.BuildLayout();
  // Attached only once the layout is complete, as the manager's Init writes straight into its
  // widgets.
  Vantor::ScanSuspectMinigameManager::attachedUI = &panel;
  return panel;
}

void ScanSuspectMinigamePanel::BuildLayout() {
  engine::Transform& root = GetTransform();
  auto& box = AddChild(root, "TitleBox");
  box.SetAnchoredPosition(kTitleBoxPos);
  box.SetSizeDelta(kTitleBoxSize);
  auto& band = AddFraction(box, "Band", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto& bandImage = band.GetGameObject().AddComponent<engine::ui::Image>();
  // The title box and the weapon card take no raycasts, so a finger dragging the glass across them
  // is not caught by the interface.
  bandImage.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(bandImage, m_assets, GamePalette::kInk.WithAlpha(0.8f));
  auto& title = AddFraction(box, "Title", {0.04f, 0.44f}, {0.96f, 0.98f});
  m_titleText = &title.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleTitle(*m_titleText, GamePalette::kPaper);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_titleText->SetWrap(false);
  m_titleText->SetRaycastTarget(false);
  // With wrapping off, a long translation shrinks on its one line, down to kMinTitleSize, instead
  // of breaking into two.
  m_titleText->SetBestFit(true, kMinTitleSize, UIStyle::kTitleSize);
  auto& hint = AddFraction(box, "Hint", {0.04f, 0.06f}, {0.96f, 0.44f});
  m_hintText = &hint.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleBody(*m_hintText, GamePalette::kMist);
  m_hintText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_hintText->SetWrap(false);
  m_hintText->SetRaycastTarget(false);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  m_titleSizeLerp = &box.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetRect(&box);
  // Index 0 is the closed size and index 1 the full one; Init and EntranceDone rely on this order.
  m_titleSizeLerp->SetSizes({{0.0f, 0.0f}, kTitleBoxSize});
  m_titleSizeLerp->SetDamp(12.0f);

  // The weapon on a paper card, as pinned to the case file.
  auto& card = AddChild(root, "WeaponCard");
  card.SetAnchoredPosition(kWeaponCardPos);
  card.SetSizeDelta(kWeaponCardSize);
  auto& cardImage = card.GetGameObject().AddComponent<engine::ui::Image>();
  cardImage.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(cardImage, m_assets, GamePalette::kPaper);
  auto& weapon = AddFraction(card, "Weapon", {0.2f, 0.04f}, {0.8f, 0.96f});
  m_weaponImage = &weapon.GetGameObject().AddComponent<engine::ui::Image>();
  m_weaponImage->SetRaycastTarget(false);

  m_firstSuspectButton = &BuildSuspectButton("FirstSuspect", -kColumnX);
  m_secondSuspectButton = &BuildSuspectButton("SecondSuspect", kColumnX);
}

Vantor::UI::PushButton& ScanSuspectMinigamePanel::BuildSuspectButton(const char* name, float x) {
  // Made with an empty label; Init writes the text, so that it follows the current language.
  Vantor::UI::PushButton& button =
      UIStyle::CreateButton(GetTransform(), name, "", UIStyle::ButtonKind::Primary, m_assets, kTagSize);
  auto& rect = static_cast<RectTransform&>(button.GetTransform());
  // Anchored to the middle of the bottom edge, so x counts from the centre line. At 440 wide and
  // centred on 269, a tag spans 49 to 489, and the pair leaves a gap of 98 between them.
  rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect.SetAnchoredPosition({x, kTagY});
  if (engine::ui::Text* label = button.Label()) {
    m_pickLabels.push_back(label);
  }
  return button;
}

void ScanSuspectMinigamePanel::Start() {
  AUIPanel::Start();
  // The callbacks hold this, so their subscriptions are stored in the panel itself.
  m_clicks.push_back(m_firstSuspectButton->AddOnClick([this] { OnFirstSuspectChoosed(); }));
  m_clicks.push_back(m_secondSuspectButton->AddOnClick([this] { OnSecondSuspectChoosed(); }));
}

void ScanSuspectMinigamePanel::OnDestroy() {
  // Cleared only if it still points here: a panel created later may already have taken the place,
  // and it must stay attached.
  if (Vantor::ScanSuspectMinigameManager::attachedUI == this)
    Vantor::ScanSuspectMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

void ScanSuspectMinigamePanel::Init(bool isLeftSuspect, const engine::Sprite& weaponSprite) {
  m_isLeftSuspect = isLeftSuspect;
  m_weaponImage->SetSprite(weaponSprite);
  // White leaves the picture's own colours as they are. Without a texture the image becomes a
  // plain slate block rather than a white one on the paper card.
  m_weaponImage->SetColor(weaponSprite.texture ? engine::Color::White() : GamePalette::kSlate);
  // Read with each step: the player may have changed language since the scene was built.
  m_titleText->SetText(engine::Localization::ToUpper(ViewBuilder::Term(kTitleTerm, "Who carries the weapon?")));
  m_hintText->SetText(ViewBuilder::Term(kHintTerm, "Scan them with the glass, then tap the one who has it"));
  for (engine::ui::Text* label : m_pickLabels)
    label->SetText(engine::Localization::ToUpper(ViewBuilder::Term(kPickTerm, "It's them!")));
  // Snaps to the closed size, then eases to the full one, so the entrance plays again for each
  // step even if the box was already open.
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

// The index alone is not enough, because it names the target while the box is still growing.
bool ScanSuspectMinigamePanel::EntranceDone() const {
  return m_titleSizeLerp->CurrentIndex() == 1 && !m_titleSizeLerp->IsInLerp();
}

void ScanSuspectMinigamePanel::OnFirstSuspectChoosed() {
  SpawnChoiceFX(*m_firstSuspectButton);
  ValidateChoice(true);
}

void ScanSuspectMinigamePanel::OnSecondSuspectChoosed() {
  SpawnChoiceFX(*m_secondSuspectButton);
  ValidateChoice(false);
}

void ScanSuspectMinigamePanel::ValidateChoice(bool isLeft) {
  if (FXManager::IsFading()) return;
  // A second tap before the case moves on has nothing left to decide.
  if (Level::minigameFinished) return;
  // Dropped taps are not counted, which is how the built-in player can tell that it must tap
  // again.
  ++m_reportedChoices;
  // Two equal sides mean the culprit was picked: a tap on the right with the culprit on the right
  // gives false == false, which is true.
  onChoiceDone.Invoke(isLeft == m_isLeftSuspect);
}

void ScanSuspectMinigamePanel::SpawnChoiceFX(const Vantor::UI::PushButton& button) {
  // The answer to a touch comes even while the screen fades.
  ++m_effectsSpawned;
  // The ring is centred on the tag, not on the finger: an area starting at x 49 and 440 wide gives
  // 49 + 220 = 269.
  const engine::Rect area = static_cast<const RectTransform&>(button.GetTransform()).CanvasRect();
  TapRingEffect::Spawn(EffectParent(), {area.x + area.width / 2.0f, area.y + area.height / 2.0f}, m_assets,
                       "ScanSuspectTap");
}

engine::Transform& ScanSuspectMinigamePanel::EffectParent() const {
  return MinigamePanelBuilder::EffectLayer(GetTransform());
}

}  // namespace Vantor::Scene::MainScene::UI
