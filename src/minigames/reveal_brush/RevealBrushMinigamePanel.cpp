#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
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
constexpr Vec2 kBottom{0.5f, 0.0f};
// Under the in-case bar (its top 208 units).
constexpr Vec2 kTitlePosition{0.0f, -318.0f};
// Under the brush at rest and left of the case's skip button (bottom right,
// 420 wide, 40 from the edge), so the hint covers neither.
constexpr Vec2 kHintPosition{-228.0f, 90.0f};
constexpr Vec2 kHintSize{560.0f, 130.0f};
constexpr Vec2 kTitleSize{960.0f, 190.0f};

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

RevealBrushMinigamePanel& RevealBrushMinigamePanel::Create(engine::Transform& parent,
                                                           engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "RevealBrushMinigamePanel");
  // Screens go below the popups.
  if (engine::Transform* popups = parent.Find("Popups"); popups != nullptr && popups->Parent() == &parent)
    rect.SetSiblingIndex(popups->GetSiblingIndex());
  auto& panel = rect.GetGameObject().AddComponent<RevealBrushMinigamePanel>(assets);
  RevealBrushMinigameManager::attachedUI = &panel;
  return panel;
}

void RevealBrushMinigamePanel::OnDestroy() {
  if (RevealBrushMinigameManager::attachedUI == this) RevealBrushMinigameManager::attachedUI = nullptr;
}

void RevealBrushMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  RectTransform& box = ViewBuilder::AddRect(root, "TitleBox", kTop, kTitlePosition, kTitleSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(box, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  m_titleSizeLerp = &box.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetSizes({Vec2{0.0f, 0.0f}, box.SizeDelta()});
  RectTransform& label = ViewBuilder::AddStretched(box.GetTransform(), "Title");
  // The label keeps the button margins of the look inside its box.
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceM, -2.0f * UIStyle::kSpaceS});
  m_titleText = &ViewBuilder::AddText(label, "", UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(*m_titleText, GamePalette::kInk);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  // One line, shrunk to fit: a long translation stays inside the box.
  m_titleText->SetWrap(false);
  m_titleText->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  m_titleText->SetRaycastTarget(false);

  RectTransform& hint = ViewBuilder::AddRect(root, "BrushHint", kBottom, kHintPosition, kHintSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& hintLabel = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  auto& hintText =
      ViewBuilder::AddText(hintLabel, ViewBuilder::Term("revealbrush_hint", "Rub the brush over the object"),
                           UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(hintText, GamePalette::kPaper);
  hintText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  hintText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  hintText.SetRaycastTarget(false);
  m_hint = &hint.GetGameObject();
}

void RevealBrushMinigamePanel::Init(const std::string& title) {
  if (!title.empty()) m_titleText->SetText(UpperCase(title));
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void RevealBrushMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool RevealBrushMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& RevealBrushMinigamePanel::TitleText() const { return m_titleText->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
