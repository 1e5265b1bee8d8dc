#include "minigames/rotate/RotateMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/rotate/RotateMinigameManager.h"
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
// Below the case's top bar (menu and steps), so neither hides the other.
constexpr Vec2 kTitlePosition{0.0f, -300.0f};
constexpr Vec2 kTitleSize{960.0f, 190.0f};

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

RotateMinigamePanel& RotateMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "RotateMinigamePanel");
  // Screens go below the popups.
  if (engine::Transform* popups = parent.Find("Popups"); popups != nullptr && popups->Parent() == &parent)
    rect.SetSiblingIndex(popups->GetSiblingIndex());
  auto& panel = rect.GetGameObject().AddComponent<RotateMinigamePanel>(assets);
  RotateMinigameManager::attachedUI = &panel;
  return panel;
}

void RotateMinigamePanel::OnDestroy() {
  if (RotateMinigameManager::attachedUI == this) RotateMinigameManager::attachedUI = nullptr;
}

void RotateMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  RectTransform& box = ViewBuilder::AddRect(root, "ObjectiveBox", kTop, kTitlePosition, kTitleSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(box, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  m_titleSizeLerp = &box.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetSizes({Vec2{0.0f, 0.0f}, box.SizeDelta()});
  RectTransform& label = ViewBuilder::AddStretched(box.GetTransform(), "Objective");
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceM, -2.0f * UIStyle::kSpaceS});
  m_objectiveText = &ViewBuilder::AddText(label, "", UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(*m_objectiveText, GamePalette::kInk);
  m_objectiveText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  // One line, shrunk to fit: a long translation stays inside the card.
  m_objectiveText->SetWrap(false);
  m_objectiveText->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  m_objectiveText->SetRaycastTarget(false);

  // Above the case's skip button.
  RectTransform& hint = ViewBuilder::AddRect(root, "RotateHint", kBottom, {0.0f, 300.0f}, {900.0f, 110.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& hintLabel = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  auto& hintText =
      ViewBuilder::AddText(hintLabel, ViewBuilder::Term("rotate_hint", "Drag to turn the object"),
                           UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(hintText, GamePalette::kPaper);
  hintText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  hintText.SetRaycastTarget(false);
  m_hint = &hint.GetGameObject();
}

void RotateMinigamePanel::Init(const std::string& objectiveText) {
  m_objectiveText->SetText(UpperCase(objectiveText));
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void RotateMinigamePanel::ShowFound() {
  engine::Transform& box = m_titleSizeLerp->GetTransform();
  engine::Tween::PunchScale(box, {0.12f, 0.12f, 0.0f}, 0.4f).SetTarget(*this);
}

void RotateMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool RotateMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& RotateMinigamePanel::ObjectiveText() const { return m_objectiveText->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
