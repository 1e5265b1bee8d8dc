/*
 * Builds and resets the screen that lies over the scanned surface. Awake creates the progress
 * display, the title card and the hint card once; Init then prepares them for each step and needs
 * those widgets to exist. The panel does not advance the progress itself: the manager passes the
 * ring, the figure and their group to the scanner, which works on them directly. The manager also
 * switches the hint off at the first movement.
 */
#include "minigames/scan/ScanMinigamePanel.h"


#include <optional>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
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

}  // namespace

ScanMinigamePanel& ScanMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<ScanMinigamePanel, ScanMinigameManager>(
      parent, "ScanMinigamePanel", assets);
}

void ScanMinigamePanel::OnDestroy() {
  // Cleared only while it still points here, so destroying an old panel does not detach a newer
  // one that has taken its place.
  if (ScanMinigameManager::attachedUI == this) ScanMinigameManager::attachedUI = nullptr;
}

void ScanMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  BuildProgressDisplay(root);

  const auto title =
      MinigamePanelBuilder::AddTitleCard(root, "TitleBox", "Title", kTitlePosition, kTitleSize, m_assets);
  m_titleSizeLerp = &MinigamePanelBuilder::AddEntrance(title.box);
  m_title = &title.text;

  const auto hint = MinigamePanelBuilder::AddHintCard(
      root, "ScanHint", kBottom, {0.0f, 90.0f}, {900.0f, 110.0f},
      ViewBuilder::Term(kHintTerm, "Sweep the scanner over the scene"), m_assets);
  hint.text.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  m_hint = &hint.box.GetGameObject();
}

void ScanMinigamePanel::BuildProgressDisplay(engine::Transform& root) {
  // Under the title and the hint: the scanner carries it over the surface.
  m_progressionGO =
      &ViewBuilder::AddRect(root, "Progression", {0.0f, 0.0f}, {0.0f, 0.0f}, {kDisplaySize, kDisplaySize});
  m_progressionCG = &m_progressionGO->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
  // The display rides above the finger's target, so it must let touches through to the surface.
  m_progressionCG->SetBlocksRaycasts(false);
  auto& back = ViewBuilder::AddImage(ViewBuilder::AddStretched(m_progressionGO->GetTransform(), "Back"),
                                     GamePalette::kInk, false);
  // The flat ink colour is the fallback when the picture cannot be loaded. A loaded picture is set
  // to white, so that the tint leaves its own colours unchanged.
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
  // The ring fills clockwise from the top: an amount of 0.25 shows the quarter from twelve to
  // three o'clock.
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
  // Transparent from the start, so the display does not show in the middle of the screen before
  // the scanner uses it.
  m_progressionCG->SetAlpha(0.0f);
}

// Called by the manager before it builds the step's scanner. It undoes what an earlier step left
// in the ring, the figure and the alpha, as the same panel can serve several steps.
void ScanMinigamePanel::Init(const std::string& title) {
  m_title->SetText(engine::Localization::ToUpper(title));
  // The ring is back to its authored fill, the full scan, before the step's
  // scanner reads it; the display waits, hidden, for the first evidence.
  m_progressionImage->SetFillAmount(1.0f);
  m_progressionText->SetText("0%");
  m_progressionCG->SetAlpha(0.0f);
  // The first call jumps to the closed size, the second moves on to the open one. In this order
  // the title grows in again at each step, even if the box was already open.
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void ScanMinigamePanel::SetHintVisible(bool visible) {
  // m_hint is null until Awake has built the cards, and the call then does nothing.
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool ScanMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& ScanMinigamePanel::TitleText() const { return m_title->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
