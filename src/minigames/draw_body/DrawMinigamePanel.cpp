/*
 * Builds the chalk step's screen and keeps it in step with the drawing. Awake creates the title
 * card, the gauge and the hint once, and keeps pointers to the parts that change later. Init then
 * rewinds the entrance and empties the gauge, so it needs the widgets Awake built and can be
 * called again for another step. After that UpdateGauge and SetHintVisible change what is shown,
 * and the getters at the end read it back. The title and gauge share the list of entrance
 * elements; the hint stays out of it and is simply switched on or off.
 */
#include "minigames/draw_body/DrawMinigamePanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/i18n/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/draw_body/DrawMinigameManager.h"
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
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
// Under the in-case bar (208 high at the top).
constexpr Vec2 kTitlePosition{0.0f, -284.0f};
constexpr Vec2 kTitleSize{900.0f, 120.0f};
// Bottom left, in the row of the in-case skip button (bottom right, 96 up, 128 high).
constexpr Vec2 kGaugeSize{520.0f, 128.0f};
// Half the size is added because the position is that of the centre: (300, 160) puts the gauge's
// left edge at 40 and its bottom at 96.
constexpr Vec2 kGaugePosition{40.0f + kGaugeSize.x / 2.0f, 96.0f + kGaugeSize.y / 2.0f};
constexpr Vec2 kTrackSize{290.0f, 48.0f};
constexpr Vec2 kPercentSize{190.0f, 100.0f};
// Just above that row.
constexpr Vec2 kHintSize{1000.0f, 110.0f};
// The centre is at 303, so the hint's lower edge is at 248, 24 above the gauge's top at 224.
// Changing the gauge's height or offset means changing the 96 and 128 here too.
constexpr Vec2 kHintPosition{0.0f, 96.0f + 128.0f + 24.0f + kHintSize.y / 2.0f};
// The chalk's own white on the gauge: it fills as the line grows.
constexpr engine::Color kChalk = engine::Color::FromRgba8(0xf7, 0xf5, 0xee);

}  // namespace

DrawMinigamePanel& DrawMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<DrawMinigamePanel, DrawMinigameManager>(
      parent, "DrawMinigamePanel", assets);
}

// The shared pointer is cleared only while it still names this panel, so destroying an old panel
// can't detach a newer one that has taken its place.
void DrawMinigamePanel::OnDestroy() {
  m_entrance.Stop();
  if (DrawMinigameManager::attachedUI == this) DrawMinigameManager::attachedUI = nullptr;
}

void DrawMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  BuildTitle(root);
  BuildGauge(root);
  BuildHint(root);
}

// The order of calls is the order of growth: Entrance walks the list from the front, so the title
// comes before the gauge.
Vantor::UI::SizeLerp& DrawMinigamePanel::AddEntrance(RectTransform& rect) {
  auto& lerp = MinigamePanelBuilder::AddEntrance(rect);
  m_sizeLerps.push_back(&lerp);
  return lerp;
}

void DrawMinigamePanel::BuildTitle(engine::Transform& root) {
  const auto title =
      MinigamePanelBuilder::AddTitleCard(root, "TitleBox", "Title", kTitlePosition, kTitleSize, m_assets,
                                         engine::Localization::ToUpper(ViewBuilder::Term("drawbody_title", "Trace the outline")));
  AddEntrance(title.box);
  m_title = &title.text;
}

void DrawMinigamePanel::BuildGauge(engine::Transform& root) {
  RectTransform& gauge = ViewBuilder::AddRect(root, "Gauge", kBottomLeft, kGaugePosition, kGaugeSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(gauge, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.9f));
  AddEntrance(gauge);
  engine::Transform& inside = gauge.GetTransform();
  RectTransform& track =
      ViewBuilder::AddRect(inside, "Track", {0.0f, 0.5f}, {28.0f + kTrackSize.x / 2.0f, 0.0f}, kTrackSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(track, GamePalette::kSlate, false), m_assets,
                             GamePalette::kSlate);
  // 16 less than the track each way, 274 by 32, which leaves a rim of 8 of the track showing all
  // round.
  RectTransform& fill = ViewBuilder::AddRect(track.GetTransform(), "Fill", {0.5f, 0.5f}, {0.0f, 0.0f},
                                             kTrackSize - Vec2{16.0f, 16.0f});
  m_fill = &ViewBuilder::AddImage(fill, kChalk, false);
  m_fill->SetType(engine::ui::Image::Type::Filled);
  m_fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  m_fill->SetFillOrigin(engine::ui::FillOrigin::Left);
  m_fill->SetFillAmount(0.0f);

  // Anchored to the gauge's right edge, so the offset is negative: the centre lies 111 to the left
  // of it, leaving a margin of 16.
  RectTransform& percent = ViewBuilder::AddRect(inside, "Completion", {1.0f, 0.5f},
                                                {-16.0f - kPercentSize.x / 2.0f, 0.0f}, kPercentSize);
  m_completion = &ViewBuilder::AddText(percent, "0%", UIStyle::kHeadlineSize, GamePalette::kPaper, true);
  UIStyle::StyleHeadline(*m_completion, kChalk);
  m_completion->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_completion->SetWrap(false);
  m_completion->SetBestFit(true, UIStyle::kBodySize, UIStyle::kButtonLabelSize);
  m_completion->SetRaycastTarget(false);
}

void DrawMinigamePanel::BuildHint(engine::Transform& root) {
  RectTransform& hint = ViewBuilder::AddRect(root, "DrawHint", kBottom, kHintPosition, kHintSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(hint, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper.WithAlpha(0.95f));
  RectTransform& label = ViewBuilder::AddStretched(hint.GetTransform(), "Label");
  // On a stretched rect the size delta is relative to the parent, so the negative width insets the
  // label by kSpaceM on either side.
  label.SetSizeDelta({-2.0f * UIStyle::kSpaceM, 0.0f});
  auto& text = ViewBuilder::AddText(
      label, ViewBuilder::Term("drawbody_hint", "Keep your finger on the screen to draw"), UIStyle::kBodySize,
      GamePalette::kInk);
  UIStyle::StyleBody(text, GamePalette::kInk);
  text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  text.SetWrap(false);
  text.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  text.SetRaycastTarget(false);
  m_hint = &hint.GetGameObject();
}

void DrawMinigamePanel::Init() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  UpdateGauge(0.0f);
  // A run still going from an earlier Init has to end first, or two routines would grow the same
  // elements at once.
  m_entrance.Stop();
  m_entrance = StartRoutine(Entrance());
}

// The wait comes before each element but the first: the title starts at once, the gauge 0.1 s
// later.
engine::Routine DrawMinigamePanel::Entrance() {
  for (std::size_t i = 0; i < m_sizeLerps.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(kEntranceStep);
    m_sizeLerps[i]->SetPos(1, false);
  }
}

// Out-of-range input is clamped first, so 1.2 reads as a full bar and 100%. The bar takes the
// exact fraction while the text drops the rest: 0.376 fills 37.6% of the width and shows 37%.
void DrawMinigamePanel::UpdateGauge(float completion) {
  const float clamped = std::clamp(completion, 0.0f, 1.0f);
  if (m_fill != nullptr) m_fill->SetFillAmount(clamped);
  // Whole percent, rounded down: 100% only once the last point is drawn.
  const int percent = static_cast<int>(std::floor(clamped * 100.0f));
  if (m_completion != nullptr) m_completion->SetText(std::to_string(percent) + "%");
}

// Acts only on a change, so repeating the same value costs nothing.
void DrawMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr && m_hint->ActiveSelf() != visible) m_hint->SetActive(visible);
}

bool DrawMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

float DrawMinigamePanel::GaugeFill() const { return m_fill != nullptr ? m_fill->FillAmount() : 0.0f; }

// Call only after Awake has built the label; unlike GaugeFill, there is no fallback value.
const std::string& DrawMinigamePanel::CompletionText() const { return m_completion->GetText(); }

const std::string& DrawMinigamePanel::TitleText() const { return m_title->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
