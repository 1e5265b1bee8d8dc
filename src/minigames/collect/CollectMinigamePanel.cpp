/*
 * Builds the Collect step's header and slot tray and shows which clues have been found. Awake
 * creates the header and all kMaxSlots frames once; Init then resets them for a step, hides the
 * spare ones, loads the pictures and lets PlaceSlots fit the row to the free width. Entrance grows
 * the pieces in one by one, driven by m_sizeLerps, whose order is the header first and then the
 * frames. Each accepted CollectClue lights a slot and destroys the clue's object, and the one that
 * completes the count raises onCluesCollected.
 */
#include "minigames/collect/CollectMinigamePanel.h"

#include <algorithm>
#include <optional>

#include "cases/FXManager.h"
#include "engine/i18n/Localization.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/collect/CollectMinigameManager.h"
#include "minigames/common/MinigamePanelBuilder.h"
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
// The header sits under the in-case screen's bar (the top 180 units); the
// tray along the bottom edge. Even units: whole pixels at 540 x 960.
constexpr Vec2 kHeaderPosition{0.0f, -290.0f};
constexpr Vec2 kHeaderSize{960.0f, 200.0f};
constexpr float kTrayY = 170.0f;
constexpr float kTrayHeight = 236.0f;
constexpr float kFrameSize = 180.0f;
// The tray keeps to the left of the case's skip button (bottom right, 420 wide,
// 40 from the edge): it starts this far from the left edge and leaves this much
// of the right side free; with many clues the frames shrink to fit.
constexpr float kTrayLeft = 32.0f;
// The button's width, its distance from the edge and 24 units of air: 484 in all.
constexpr float kSkipReserve = 420.0f + 40.0f + 24.0f;
constexpr float kReferenceWidth = 1080.0f;
// 56 units, 28 above and 28 below a frame; PlaceSlots adds it to the frame size, so the tray gets
// lower when the frames shrink.
constexpr float kTrayMargin = kTrayHeight - kFrameSize;
constexpr float kFrameGap = 24.0f;

// A text that took raycasts would catch taps meant for the room's objects beneath it.
void Quiet(engine::ui::Text& text) { text.SetRaycastTarget(false); }

}  // namespace

CollectMinigamePanel& CollectMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<CollectMinigamePanel, CollectMinigameManager>(
      parent, "CollectMinigamePanel", assets);
}

void CollectMinigamePanel::OnDestroy() {
  // Clears the pointer only while it still names this panel, so a panel registered later keeps its
  // place.
  if (CollectMinigameManager::attachedUI == this) CollectMinigameManager::attachedUI = nullptr;
}

void CollectMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  // The header has to be the first AddEntrance call: PlaceSlots counts on frame i having its lerp
  // at index i + 1.
  RectTransform& header =
      AddEntrance(ViewBuilder::AddRect(root, "Header", kTop, kHeaderPosition, kHeaderSize));
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(header, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk.WithAlpha(0.88f));
  RectTransform& title = ViewBuilder::AddRect(header.GetTransform(), "Title", {0.5f, 1.0f}, {0.0f, -70.0f},
                                              {kHeaderSize.x - 2.0f * UIStyle::kSpaceM, 100.0f});
  m_titleText = &ViewBuilder::AddText(title, "", UIStyle::kHeadlineSize, GamePalette::kGold, true);
  UIStyle::StyleHeadline(*m_titleText, GamePalette::kGold);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_titleText->SetBestFit(true, UIStyle::kBodySize, UIStyle::kHeadlineSize);
  Quiet(*m_titleText);
  RectTransform& hint = ViewBuilder::AddRect(header.GetTransform(), "Hint", {0.5f, 0.0f}, {0.0f, 52.0f},
                                             {kHeaderSize.x - 2.0f * UIStyle::kSpaceM, 64.0f});
  m_hintText = &ViewBuilder::AddText(hint, "", UIStyle::kCaptionSize, GamePalette::kMist);
  UIStyle::StyleCaption(*m_hintText, GamePalette::kMist);
  m_hintText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  Quiet(*m_hintText);

  m_tray = &ViewBuilder::AddRect(root, "Tray", {0.0f, 0.0f}, {kTrayLeft, kTrayY}, {960.0f, kTrayHeight});
  // With the pivot at the left middle, a new width moves only the right edge, and the tray stays
  // centred on kTrayY. The 960 above lasts until PlaceSlots sets the real width.
  m_tray->SetPivot({0.0f, 0.5f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(*m_tray, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  for (int i = 0; i < kMaxSlots; ++i) {
    RectTransform& frame =
        AddEntrance(ViewBuilder::AddRect(m_tray->GetTransform(), "Frame" + std::to_string(i), {0.5f, 0.5f},
                                         {0.0f, 0.0f}, {kFrameSize, kFrameSize}));
    UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(frame, GamePalette::kMist, false), m_assets,
                               GamePalette::kMist);
    // The slot follows its frame's size while the frame grows in.
    RectTransform& slot = ViewBuilder::AddStretched(frame.GetTransform(), "Slot");
    // Anchored to fractions of the frame, the picture takes 76% of it at any size, about 137 units
    // in a frame of 180.
    slot.SetAnchors({0.12f, 0.12f}, {0.88f, 0.88f});
    slot.SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image& image = ViewBuilder::AddImage(slot, kShadowColor, false);
    image.SetPreserveAspect(true);
    m_frames[static_cast<std::size_t>(i)] = &frame;
    m_clueSlots[static_cast<std::size_t>(i)] = &image;
  }
}

// Takes the rect's present size as the full size to grow to, so the size must be set before the
// call. The order of calls is the order of appearance.
RectTransform& CollectMinigamePanel::AddEntrance(RectTransform& rect) {
  auto& lerp = rect.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({Vec2{0.0f, 0.0f}, rect.SizeDelta()});
  lerp.SetDamp(12.0f);
  m_sizeLerps.push_back(&lerp);
  return rect;
}

void CollectMinigamePanel::Init(const std::vector<std::string>& cluePictures) {
  m_collectedCount = 0;
  // Pictures beyond the fifth get no slot, and CollectClue turns their indices away.
  m_slotCount = std::min<int>(kMaxSlots, static_cast<int>(cluePictures.size()));
  m_titleText->SetText(engine::Localization::ToUpper(ViewBuilder::Term(kTitleTerm, "Find the clues")));
  m_hintText->SetText(ViewBuilder::Term(kHintTerm, "Tap the objects whose shadows are below"));
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  const int pixels = m_assets != nullptr ? static_cast<int>(kFrameSize * m_assets->RasterScale()) : 0;
  for (int i = 0; i < kMaxSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Tweens left from an earlier step end first, or they could write over the scale and colour
    // set below.
    m_frameTweens[at].Kill();
    m_slotTweens[at].Kill();
    m_lit[at] = false;
    m_frames[at]->SetLocalScale({1.0f, 1.0f, 1.0f});
    m_frames[at]->GetGameObject().SetActive(i < m_slotCount);
    if (i >= m_slotCount) continue;
    engine::ui::Image& slot = *m_clueSlots[at];
    slot.SetColor(kShadowColor);
    std::optional<engine::Sprite> sprite =
        ScenePicture::TryLoad(m_assets, cluePictures[at], std::max(pixels, 16));
    // A picture that fails to load leaves an empty sprite, so a reused slot does not keep the
    // previous step's clue.
    slot.SetSprite(sprite ? *sprite : engine::Sprite{});
  }
  PlaceSlots();
  if (IsActiveAndEnabled()) {
    StartRoutine(Entrance());
  } else {
    // The panel is not active yet, so OnEnable starts the entrance later.
    m_entrancePending = true;
  }
}

void CollectMinigamePanel::PlaceSlots() {
  const float room = kReferenceWidth - kTrayLeft - kSkipReserve;
  // At least 1, so that a step without pictures does not divide by zero.
  const int count = std::max(1, m_slotCount);
  // The free room is 1080 - 32 - 484 = 564 units, with a gap on both sides of each frame. Five
  // slots give (564 - 6 * 24) / 5 = 84; two would allow 246 and are held at 180.
  const float frame = std::min(kFrameSize, (room - (count + 1) * kFrameGap) / count);
  const float width = count * frame + (count + 1) * kFrameGap;
  m_tray->SetSizeDelta({width, frame + kTrayMargin});
  for (int i = 0; i < m_slotCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Offsets run from the tray's centre: three slots of 156 stand at -180, 0 and 180.
    const float x = (i - (m_slotCount - 1) / 2.0f) * (frame + kFrameGap);
    m_frames[at]->SetAnchoredPosition({x, 0.0f});
    m_frames[at]->SetSizeDelta({frame, frame});
    // The frames' lerps follow them after the header's (the first entrance).
    if (at + 1 < m_sizeLerps.size()) m_sizeLerps[at + 1]->SetSizes({Vec2{0.0f, 0.0f}, Vec2{frame, frame}});
  }
}

void CollectMinigamePanel::OnEnable() {
  if (!m_entrancePending) return;
  // Cleared so that hiding and showing the panel again does not replay the entrance.
  m_entrancePending = false;
  StartRoutine(Entrance());
}

engine::Routine CollectMinigamePanel::Entrance() {
  // The header, then the slots one after the other.
  for (std::size_t i = 0; i < m_sizeLerps.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(kEntranceInterval);
    m_sizeLerps[i]->SetPos(1, false);
  }
}

void CollectMinigamePanel::CollectClue(engine::SpriteRenderer& clue, int index) {
  // A pick during a screen fade changes nothing: the clue stays and the count is kept.
  if (FXManager::IsFading()) return;
  if (index < 0 || index >= m_slotCount) return;
  const auto at = static_cast<std::size_t>(index);
  m_frameTweens[at].Kill(true);
  m_slotTweens[at].Kill(true);
  RectTransform& frame = *m_frames[at];
  // The punch starts from full scale, even when the previous one was cut short.
  frame.SetLocalScale({1.0f, 1.0f, 1.0f});
  m_frameTweens[at] = engine::Tween::PunchScale(frame, {0.5f, 0.5f, 0.5f}, kLightSeconds, 1, 0.5f);
  m_frameTweens[at].SetTarget(frame.GetGameObject());
  m_slotTweens[at] = engine::Tween::Color(*m_clueSlots[at], engine::Color::White(), kLightSeconds);
  m_lit[at] = true;
  clue.GetGameObject().Destroy();
  // Counts accepted calls, so a clue must be passed once only. With no slots the index check above
  // returns first and the event is not raised.
  if (++m_collectedCount == m_slotCount) onCluesCollected.Invoke(m_endDelay);
}

bool CollectMinigamePanel::IsSlotLit(int index) const {
  return index >= 0 && index < m_slotCount && m_lit[static_cast<std::size_t>(index)];
}

}  // namespace Vantor::Scene::MainScene::UI
