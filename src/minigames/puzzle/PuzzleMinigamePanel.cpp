/*
 * Builds the title box and the drag hint of the torn picture step and plays the title's growth.
 * Awake creates the widgets with empty texts; Init then fills them and restarts the growth. Init
 * uses the widgets without a null check, so Awake must have run first.
 */
#include "minigames/puzzle/PuzzleMinigamePanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/i18n/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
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

// Under the in-case screen's bar (the top 180 units); the hint along the bottom.
constexpr Vec2 kTitlePosition{0.0f, -270.0f};
// Also the end size of the growth set up in Awake. Centred on its position, the box spans 270 - 75
// = 195 to 345 units below the top, which clears the bar.
constexpr Vec2 kTitleSize{960.0f, 150.0f};
// Left of the case's skip button (bottom right, 420 wide, 40 from the edge).
constexpr Vec2 kHintPosition{-228.0f, 140.0f};
constexpr Vec2 kHintSize{560.0f, 130.0f};

}  // namespace

PuzzleMinigamePanel& PuzzleMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<PuzzleMinigamePanel, PuzzleMinigameManager>(
      parent, "PuzzleMinigamePanel", assets);
}

void PuzzleMinigamePanel::OnDestroy() {
  // Lets go of the shared pointer only if it still names this panel, so a panel registered later
  // stays attached.
  if (PuzzleMinigameManager::attachedUI == this) PuzzleMinigameManager::attachedUI = nullptr;
}

void PuzzleMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  RectTransform& title = ViewBuilder::AddRect(root, "Title", {0.5f, 1.0f}, kTitlePosition, kTitleSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(title, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.88f));
  RectTransform& label = ViewBuilder::AddStretched(title.GetTransform(), "Label");
  // The label keeps the panel's margins, whatever the language.
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceL, -UIStyle::kSpaceS});
  m_titleText = &ViewBuilder::AddText(label, "", UIStyle::kHeadlineSize, GamePalette::kGold, true);
  UIStyle::StyleHeadline(*m_titleText, GamePalette::kGold);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  // A long translation shrinks towards the body size instead of spilling out of the box.
  m_titleText->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  m_titleText->SetRaycastTarget(false);
  // The growth acts on the box; the stretched label inside follows its size.
  m_titleSizeLerp = &title.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetRect(&title);
  // Init picks these sizes by index: 0 is nothing, 1 is the full box.
  m_titleSizeLerp->SetSizes({Vec2{0.0f, 0.0f}, kTitleSize});
  m_titleSizeLerp->SetDamp(12.0f);

  RectTransform& hint = ViewBuilder::AddRect(root, "DragHint", {0.5f, 0.0f}, kHintPosition, kHintSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& hintLabel = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  m_hintText = &ViewBuilder::AddText(hintLabel, "", UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(*m_hintText, GamePalette::kPaper);
  m_hintText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  // The texts let the finger through to the pieces beneath.
  m_hintText->SetRaycastTarget(false);
}

void PuzzleMinigamePanel::Init() {
  // Read with each step: the player may have changed language since the scene was built.
  m_titleText->SetText(engine::Localization::ToUpper(ViewBuilder::Term(kTitleTerm, "Piece it back together")));
  // The second argument is the wording shown when the term has no translation.
  m_hintText->SetText(ViewBuilder::Term(kHintTerm, "Drag each piece onto its place"));
  // Back to nothing first, then towards full size, so the growth plays again with each Init; the
  // other order would leave the box closed.
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

}  // namespace Vantor::Scene::MainScene::UI
