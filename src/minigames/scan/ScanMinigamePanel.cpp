#include "minigames/scan/ScanMinigamePanel.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/scan/ScanMinigameManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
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
// Under the in-case bar of step numbers.
constexpr Vec2 kTitlePosition{0.0f, -300.0f};
constexpr Vec2 kTitleSize{960.0f, 170.0f};
constexpr const char* kRing = "sprites/scan/progress_ring.svg";
constexpr const char* kBack = "sprites/scan/progress_back.svg";

std::string UpperCase(const std::string& text) {
  const engine::Localization* texts = engine::Localization::Instance();
  const icu::Locale locale(texts != nullptr ? texts->Language().c_str() : "en");
  std::string upper;
  icu::UnicodeString::fromUTF8(text).toUpper(locale).toUTF8String(upper);
  return upper;
}

}  // namespace

ScanMinigamePanel& ScanMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  RectTransform& rect = ViewBuilder::AddStretched(parent, "ScanMinigamePanel");
  // Screens go below the popups.
  if (engine::Transform* popups = parent.Find("Popups"); popups != nullptr && popups->Parent() == &parent)
    rect.SetSiblingIndex(popups->GetSiblingIndex());
  auto& panel = rect.GetGameObject().AddComponent<ScanMinigamePanel>(assets);
  ScanMinigameManager::attachedUI = &panel;
  return panel;
}

void ScanMinigamePanel::OnDestroy() {
  if (ScanMinigameManager::attachedUI == this) ScanMinigameManager::attachedUI = nullptr;
}

void ScanMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  BuildProgressDisplay(root);

  RectTransform& box = ViewBuilder::AddRect(root, "TitleBox", kTop, kTitlePosition, kTitleSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(box, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  m_titleSizeLerp = &box.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetSizes({Vec2{0.0f, 0.0f}, box.SizeDelta()});
  RectTransform& label = ViewBuilder::AddStretched(box.GetTransform(), "Title");
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceM, -2.0f * UIStyle::kSpaceS});
  m_title = &ViewBuilder::AddText(label, "", UIStyle::kHeadlineSize, GamePalette::kInk, true);
  UIStyle::StyleHeadline(*m_title, GamePalette::kInk);
  m_title->SetAlignment(engine::ui::Alignment::MiddleCenter);
  // One line, shrunk to fit: a long translation stays inside the box.
  m_title->SetWrap(false);
  m_title->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  m_title->SetRaycastTarget(false);

  RectTransform& hint = ViewBuilder::AddRect(root, "ScanHint", kBottom, {0.0f, 90.0f}, {900.0f, 110.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.85f));
  RectTransform& hintLabel = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  auto& hintText =
      ViewBuilder::AddText(hintLabel, ViewBuilder::Term(kHintTerm, "Sweep the scanner over the scene"),
                           UIStyle::kBodySize, GamePalette::kPaper);
  UIStyle::StyleBody(hintText, GamePalette::kPaper);
  hintText.SetAlignment(engine::ui::Alignment::MiddleCenter);
  hintText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  hintText.SetRaycastTarget(false);
  m_hint = &hint.GetGameObject();
}

void ScanMinigamePanel::BuildProgressDisplay(engine::Transform& root) {
  // Under the title and the hint: the scanner carries it over the surface.
  m_progressionGO =
      &ViewBuilder::AddRect(root, "Progression", {0.0f, 0.0f}, {0.0f, 0.0f}, {kDisplaySize, kDisplaySize});
  m_progressionCG = &m_progressionGO->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  m_progressionCG->SetBlocksRaycasts(false);
  auto& back = ViewBuilder::AddImage(ViewBuilder::AddStretched(m_progressionGO->GetTransform(), "Back"),
                                     GamePalette::kInk, false);
  if (std::optional<engine::Sprite> sprite = ScenePicture::TryLoad(m_assets, kBack)) {
    back.SetSprite(*sprite);
    back.SetColor(engine::Color::White());
  }
  m_progressionImage = &ViewBuilder::AddImage(
      ViewBuilder::AddStretched(m_progressionGO->GetTransform(), "Ring"), GamePalette::kGold, false);
  if (std::optional<engine::Sprite> sprite = ScenePicture::TryLoad(m_assets, kRing)) {
    m_progressionImage->SetSprite(*sprite);
    m_progressionImage->SetColor(engine::Color::White());
  }
  m_progressionImage->SetType(engine::ui::Image::Type::Filled);
  m_progressionImage->SetFillMethod(engine::ui::FillMethod::Radial360);
  m_progressionImage->SetFillOrigin(engine::ui::FillOrigin::Top);
  m_progressionImage->SetFillClockwise(true);
  // The full scan: the ring's authored fill, which the scanner reads when it starts.
  m_progressionImage->SetFillAmount(1.0f);
  RectTransform& figure = ViewBuilder::AddStretched(m_progressionGO->GetTransform(), "Percent");
  m_progressionText = &ViewBuilder::AddText(figure, "0%", UIStyle::kBodySize, GamePalette::kPaper, true);
  m_progressionText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_progressionText->SetWrap(false);
  m_progressionText->SetRaycastTarget(false);
  m_progressionCG->SetAlpha(0.0f);
}

void ScanMinigamePanel::Init(const std::string& title) {
  m_title->SetText(UpperCase(title));
  // The ring is back to its authored fill, the full scan, before the step's
  // scanner reads it; the display waits, hidden, for the first evidence.
  m_progressionImage->SetFillAmount(1.0f);
  m_progressionText->SetText("0%");
  m_progressionCG->SetAlpha(0.0f);
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void ScanMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool ScanMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& ScanMinigamePanel::TitleText() const { return m_title->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
