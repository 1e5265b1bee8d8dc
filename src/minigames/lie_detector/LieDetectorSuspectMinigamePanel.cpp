/*
 * Asks which of two suspects is lying and reports whether the player was right. Create builds a
 * title box and two tall, nearly transparent buttons over the suspects' columns, then registers
 * the panel with the manager through attachedUI. Init must run for each step, as it stores which
 * side lies, refreshes the texts and replays the title's entrance. A tap first spawns its effect
 * and then goes to ValidateChoice, which drops it or sends the verdict through onChoiceDone.
 */
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"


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
#include "minigames/lie_detector/LieDetectorSuspectMinigameManager.h"
#include "minigames/lie_detector/LieDetectorTapEffect.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// The layout, in reference units from the screen's centre. The top 180 units
// stay free for the in-case screen's bar. Each button covers its suspect's
// column, from the top of the chair to under the detector, where its tag sits.
constexpr engine::Vec2 kTitleBoxPos{0.0f, 686.0f};
// Centred at 686, the box spans 568 to 804, which leaves 116 units above the buttons, whose top is
// at -134 + 586 = 452.
constexpr engine::Vec2 kTitleBoxSize{1000.0f, 236.0f};
// Has to keep matching the manager's own kColumnX, which places the suspects in world units; if
// only one of them changes, the buttons slide off the people they stand for. At 500 wide, the two
// buttons leave 44 units between them.
constexpr float kColumnX = 272.0f;
constexpr engine::Vec2 kButtonSize{500.0f, 1172.0f};
constexpr float kButtonY = -134.0f;
constexpr engine::Vec2 kTagSize{440.0f, 140.0f};
constexpr float kTagBottom = 24.0f;
constexpr float kMinTitleSize = 64.0f;

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

// The child takes its whole size from the parent's, so the band and both texts open together with
// the title box.
engine::ui::RectTransform& AddFraction(engine::Transform& parent, const char* name, engine::Vec2 min,
                                       engine::Vec2 max) {
  auto& rect = AddChild(parent, name);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return rect;
}

// Panels sit below the manager's popups: before the first child of the parent
// that is not a panel.
void PlaceUnderPopups(engine::Transform& parent, engine::Transform& panel) {
  // Looks for the first sibling without an AUIPanel and goes in front of it. If all the siblings
  // are panels, the order stays as it is.
  const auto& children = parent.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == &panel) continue;
    if (children[i]->GetGameObject().GetComponent<Vantor::UI::AUIPanel>() == nullptr) {
      // Putting the panel at i pushes that sibling up by one, which holds when the panel comes
      // from further back in the list.
      panel.SetSiblingIndex(i);
      return;
    }
  }
}

}  // namespace

// The order of steps counts: BuildLayout reads m_assets, so that is set first, and attachedUI is
// set last, so the manager finds a panel that is already complete. The assets must outlive the
// panel, because the tap effect keeps the pointer.
LieDetectorSuspectMinigamePanel& LieDetectorSuspectMinigamePanel::Create(engine::Transform& parent,
                                                                         engine::AssetManager* assets) {
  engine::ui::RectTransform& rect =
      Vantor::UI::ViewBuilder::AddStretched(parent, "LieDetectorSuspectMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<LieDetectorSuspectMinigamePanel>();
  PlaceUnderPopups(parent, rect);
  panel.m_assets = assets;
  panel.BuildLayout();
  panel.m_choiceFX = [assets](engine::Transform& canvasRoot, engine::Vec2 canvasPoint) {
    LieDetectorTapEffect::Spawn(canvasRoot, canvasPoint, assets);
  };
  Vantor::LieDetectorSuspectMinigameManager::attachedUI = &panel;
  return panel;
}

void LieDetectorSuspectMinigamePanel::BuildLayout() {
  engine::Transform& root = GetTransform();
  // The question on a dark band, so it reads over any room.
  auto& box = AddChild(root, "TitleBox");
  box.SetAnchoredPosition(kTitleBoxPos);
  box.SetSizeDelta(kTitleBoxSize);
  auto& band = AddFraction(box, "Band", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto& bandImage = band.GetGameObject().AddComponent<engine::ui::Image>();
  // Decoration only; it must not catch touches.
  bandImage.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(bandImage, m_assets, GamePalette::kInk.WithAlpha(0.78f));

  // The question takes the upper 54 percent of the box, about 127 units, and the hint the 90 or so
  // below it; they meet at 0.44.
  auto& title = AddFraction(box, "Title", {0.04f, 0.44f}, {0.96f, 0.98f});
  m_titleText = &title.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleTitle(*m_titleText, GamePalette::kPaper);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_titleText->SetWrap(false);
  m_titleText->SetRaycastTarget(false);
  // A long translation shrinks as far as kMinTitleSize instead of wrapping onto the hint.
  m_titleText->SetBestFit(true, kMinTitleSize, UIStyle::kTitleSize);

  auto& hint = AddFraction(box, "Hint", {0.04f, 0.06f}, {0.96f, 0.44f});
  m_hintText = &hint.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleBody(*m_hintText, GamePalette::kMist);
  m_hintText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_hintText->SetWrap(false);
  m_hintText->SetRaycastTarget(false);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);

  // Only the title box is animated; the buttons have their full size from the start. Index 0 is
  // the closed box and index 1 the open one, and Init moves it from the first to the second.
  m_titleSizeLerp = &box.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetRect(&box);
  m_titleSizeLerp->SetSizes({{0.0f, 0.0f}, kTitleBoxSize});
  m_titleSizeLerp->SetDamp(12.0f);

  // The first suspect is the left one, at negative x. Start and the two click handlers rely on
  // this pairing.
  m_firstSuspectButton = &BuildSuspectButton("FirstSuspect", -kColumnX);
  m_secondSuspectButton = &BuildSuspectButton("SecondSuspect", kColumnX);
}

// Makes one column's button with its tag. The caller keeps the returned reference for the click
// subscription and for placing the effect.
Vantor::UI::PushButton& LieDetectorSuspectMinigamePanel::BuildSuspectButton(const char* name, float x) {
  Vantor::UI::PushButton& button =
      UIStyle::CreateButton(GetTransform(), name, "", UIStyle::ButtonKind::Primary, m_assets, kButtonSize);
  auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
  rect.SetAnchoredPosition({x, kButtonY});
  // A faint card over the column: the suspect and the detector stay in view,
  // and the whole column takes the tap.
  if (auto* face = button.GetGameObject().GetComponent<engine::ui::Image>())
    face->SetColor(GamePalette::kPaper.WithAlpha(0.08f));
  // The button's own caption would sit in the middle of the column, over the suspect; the tag
  // carries the words instead.
  if (engine::ui::Text* label = button.Label()) label->GetGameObject().SetActive(false);

  // The tag at the column's foot says what a tap does.
  auto& tag = AddChild(rect, "Tag");
  // Anchor and pivot both sit at the bottom centre, so kTagBottom is the gap between the button's
  // lower edge and the tag's, whatever the tag's height.
  tag.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  tag.SetPivot({0.5f, 0.0f});
  tag.SetAnchoredPosition({0.0f, kTagBottom});
  tag.SetSizeDelta(kTagSize);
  auto& tagImage = tag.GetGameObject().AddComponent<engine::ui::Image>();
  // Like its text, the tag lets touches through, so a tap on it counts as a tap on the column.
  tagImage.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(tagImage, m_assets, GamePalette::kGold);
  auto& label = AddFraction(tag, "Label", {0.06f, 0.1f}, {0.94f, 0.9f});
  auto& text = label.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleButtonLabel(text, GamePalette::kInk);
  text.SetRaycastTarget(false);
  // Left without words here; Init writes the same term into each of these labels.
  m_pickLabels.push_back(&text);
  // The veil and the sweep stay on top.
  for (const char* part : {"ShineClip", "Disable"}) {
    for (engine::Transform* child : rect.Children()) {
      if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
    }
  }
  return button;
}

// The buttons already exist, since Create builds them. The subscriptions are kept in a member, so
// they last as long as the panel.
void LieDetectorSuspectMinigamePanel::Start() {
  AUIPanel::Start();
  m_clicks.push_back(m_firstSuspectButton->AddOnClick([this] { OnFirstSuspectChoosed(); }));
  m_clicks.push_back(m_secondSuspectButton->AddOnClick([this] { OnSecondSuspectChoosed(); }));
}

// Lets go of the manager's pointer only while it is still this panel, so one registered later is
// not detached.
void LieDetectorSuspectMinigamePanel::OnDestroy() {
  if (Vantor::LieDetectorSuspectMinigameManager::attachedUI == this)
    Vantor::LieDetectorSuspectMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

// Prepares the panel for a step and can be called again for the next one. The counters of choices
// and effects are not reset and run on over the panel's life.
void LieDetectorSuspectMinigamePanel::Init(bool isLeftSuspect) {
  m_isLeftSuspect = isLeftSuspect;
  // Read with each step: the player may have changed language since the scene was built.
  m_titleText->SetText(engine::Localization::ToUpper(Vantor::UI::ViewBuilder::Term(kTitleTerm, "Who is lying?")));
  m_hintText->SetText(Vantor::UI::ViewBuilder::Term(kHintTerm, "Watch the pens, then tap the liar"));
  for (engine::ui::Text* label : m_pickLabels)
    label->SetText(engine::Localization::ToUpper(Vantor::UI::ViewBuilder::Term(kPickTerm, "Lying!")));
  // Closing the box first makes the entrance play on every step; a box left open by the last one
  // would have nowhere to grow.
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

// Both tests are needed: the first says the box was sent to its open size, the second that it has
// stopped moving.
bool LieDetectorSuspectMinigamePanel::EntranceDone() const {
  return m_titleSizeLerp->CurrentIndex() == 1 && !m_titleSizeLerp->IsInLerp();
}

// The effect comes before the check, so even a tap that ValidateChoice drops gets a visible
// response.
void LieDetectorSuspectMinigamePanel::OnFirstSuspectChoosed() {
  SpawnChoiceFX(*m_firstSuspectButton);
  ValidateChoice(true);
}

void LieDetectorSuspectMinigamePanel::OnSecondSuspectChoosed() {
  SpawnChoiceFX(*m_secondSuspectButton);
  ValidateChoice(false);
}

void LieDetectorSuspectMinigamePanel::ValidateChoice(bool isLeft) {
  // A tap during a fade is neither counted nor reported, and the player can tap again afterwards.
  if (FXManager::IsFading()) return;
  // A second tap before the case moves on has nothing left to decide.
  if (Level::minigameFinished) return;
  ++m_reportedChoices;
  // True when the tapped side is the liar's. With the liar on the right, a tap on the left
  // compares true with false and reports a wrong answer.
  onChoiceDone.Invoke(isLeft == m_isLeftSuspect);
}

void LieDetectorSuspectMinigamePanel::SpawnChoiceFX(const Vantor::UI::PushButton& button) {
  // The answer to a touch comes even while the screen fades.
  ++m_effectsSpawned;
  // The count above goes up even if no effect can be shown, so it tells how many taps arrived, not
  // how many rings were drawn.
  if (!m_choiceFX) return;
  // The tag is found by the name BuildSuspectButton gives it. Renaming it there alone would make
  // the effect vanish without an error.
  for (engine::Transform* child : button.GetTransform().Children()) {
    if (child->GetGameObject().Name() != "Tag") continue;
    // The cast holds because the tag was created through AddChild, which gives it a RectTransform.
    const engine::Rect area = static_cast<engine::ui::RectTransform*>(child)->CanvasRect();
    // Aims at the middle of the tag rather than at the touch or the middle of the tall column: a
    // tag from x 50 with width 440 gives 270.
    m_choiceFX(EffectParent(), {area.x + area.width / 2.0f, area.y + area.height / 2.0f});
    return;
  }
}

engine::Transform& LieDetectorSuspectMinigamePanel::EffectParent() const {
  return MinigamePanelBuilder::EffectLayer(GetTransform());
}

}  // namespace Vantor::Scene::MainScene::UI
