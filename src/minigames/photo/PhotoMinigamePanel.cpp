/*
 * Builds and drives the overlay of a photo step: a text card above, a film strip below. Create
 * lays everything out once with the full number of slots; Init then only resets, centres and hides
 * slots, so it can run again for another step. The opening animation walks m_sizeLerps in the
 * order they were added, header first, and waits for OnEnable while the panel is inactive.
 * CollectEvidence fills one slot from EvidenceSnapshots. The slot vectors run in parallel, one
 * index meaning the same slot in each, and m_slotTweens keeps the running tweens so that a reset
 * can stop them.
 */
#include "minigames/photo/PhotoMinigamePanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/EvidenceSnapshots.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// In reference units from the screen's centre; the top 180 stay for the in-case bar.
constexpr engine::Vec2 kHeaderPos{0.0f, 650.0f};
constexpr engine::Vec2 kHeaderSize{980.0f, 220.0f};
// The strip stands clear of the in-case screen's skip button below it.
constexpr engine::Vec2 kStripPos{0.0f, -600.0f};
constexpr engine::Vec2 kStripSize{1080.0f, 260.0f};
constexpr engine::Vec2 kSlotSize{200.0f, 200.0f};
// Centre to centre: slots 200 wide leave gaps of 36, and four of them span 3 * 236 + 200 = 908 of
// the strip's 1080.
constexpr float kSlotPitch = 236.0f;
constexpr const char* kCheckPicture = "sprites/photo/check.svg";

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

// Covers a fraction of the parent: with a zero size delta the anchors alone give the size. That is
// why the contents of the header and the slots grow along when a SizeLerp changes only the outer
// rectangle.
engine::ui::RectTransform& AddFraction(engine::Transform& parent, const char* name, engine::Vec2 min,
                                       engine::Vec2 max) {
  auto& rect = AddChild(parent, name);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return rect;
}

engine::ui::Image& AddPanel(engine::ui::RectTransform& rect, engine::AssetManager* assets,
                            engine::Color color) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(image, assets, color);
  return image;
}

engine::ui::Text& AddLine(engine::ui::RectTransform& rect, float size, engine::Color color) {
  auto& text = rect.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleBody(text, color);
  text.SetFontSize(size);
  text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  text.SetRaycastTarget(false);
  // A longer translation shrinks towards the caption size; `size` is the upper bound.
  text.SetBestFit(true, UIStyle::kCaptionSize, size);
  return text;
}

// Panels sit below the manager's popups: before its first child that is not a panel.
void PlaceUnderPopups(engine::Transform& parent, engine::Transform& panel) {
  // Example: for children [panel A, popup, this panel] the popup at index 1 is the first
  // non-panel, so this panel moves to 1 and the popup ends up above it. If there is no such child
  // the order stays as it is. The loop must end after the move, since the move reorders the list
  // it walks.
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

// AddComponent may enable the panel before its layout exists; that does no harm because
// m_entrancePending is still false, so OnEnable starts nothing. Init must follow to set the texts
// and start the entrance.
PhotoMinigamePanel& PhotoMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "PhotoMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<PhotoMinigamePanel>();
  PlaceUnderPopups(parent, rect);
  panel.m_assets = assets;
  panel.BuildLayout(assets);
  return panel;
}

void PhotoMinigamePanel::BuildLayout(engine::AssetManager* assets) {
  engine::Transform& root = GetTransform();
  // The scene shows through: the panel takes no touches, the finger drives the viewfinder.
  auto& header = AddChild(root, "Header");
  header.SetAnchoredPosition(kHeaderPos);
  // Added before the card so that it lies behind it; the shifted fractions leave about 5 units
  // showing on the right and 9 below.
  AddPanel(AddFraction(header, "Shadow", {0.005f, -0.04f}, {1.005f, 0.97f}), assets,
           GamePalette::kPanelShadow);
  AddPanel(AddFraction(header, "Card", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kPanel);
  m_title = &AddLine(AddFraction(header, "Title", {0.04f, 0.48f}, {0.96f, 0.94f}), UIStyle::kHeadlineSize,
                     GamePalette::kInk);
  m_hint = &AddLine(AddFraction(header, "Hint", {0.04f, 0.08f}, {0.96f, 0.46f}), UIStyle::kBodySize,
                    GamePalette::kSlate);
  // Added before the slots' lerps, which makes the header the first to grow in.
  AddSizeLerp(header.GetGameObject(), kHeaderSize);

  auto& strip = AddChild(root, "FilmStrip");
  strip.SetAnchoredPosition(kStripPos);
  strip.SetSizeDelta(kStripSize);
  auto& film = strip.GetGameObject().AddComponent<engine::ui::Image>();
  film.SetColor(GamePalette::kInk.WithAlpha(0.9f));
  film.SetRaycastTarget(false);
  // Sprocket holes along both edges: it reads as film, not as a bar.
  for (int row = 0; row < 2; ++row) {
    // Twelve holes from x = -495 to 495. At y = 112 and 24 high they cover 100 to 124, just
    // outside the slots, which reach 100, and inside the strip's edge at 130.
    for (int i = 0; i < 12; ++i) {
      auto& hole = AddChild(strip, "Hole");
      hole.SetAnchoredPosition({-495.0f + 90.0f * static_cast<float>(i), row == 0 ? 112.0f : -112.0f});
      hole.SetSizeDelta({44.0f, 24.0f});
      auto& holeImage = hole.GetGameObject().AddComponent<engine::ui::Image>();
      holeImage.SetColor(GamePalette::kPaper.WithAlpha(0.35f));
      holeImage.SetRaycastTarget(false);
    }
  }
  for (int i = 0; i < kSlotCount; ++i) {
    auto& frame = AddChild(strip, "Slot");
    auto& paper = AddFraction(frame, "Frame", {0.0f, 0.0f}, {1.0f, 1.0f});
    AddPanel(paper, assets, GamePalette::kPaper);
    auto& backRect = AddFraction(frame, "Background", {0.07f, 0.07f}, {0.93f, 0.93f});
    auto& back = backRect.GetGameObject().AddComponent<engine::ui::Image>();
    back.SetRaycastTarget(false);
    auto& photoRect = AddFraction(frame, "Photo", {0.07f, 0.07f}, {0.93f, 0.93f});
    auto& photo = photoRect.GetGameObject().AddComponent<engine::ui::RawImage>();
    photo.SetRaycastTarget(false);
    // 108 units square, hanging 24 units over the slot's lower right corner.
    auto& checkRect = AddFraction(frame, "Check", {0.58f, -0.12f}, {1.12f, 0.42f});
    auto& check = checkRect.GetGameObject().AddComponent<engine::ui::Image>();
    check.SetRaycastTarget(false);
    check.SetPreserveAspect(true);
    if (auto sprite = ScenePicture::TryLoad(assets, kCheckPicture, 128)) check.SetSprite(*sprite);
    m_frames.push_back(&frame);
    m_evidenceSlots.push_back(&back);
    m_evidenceRawSlots.push_back(&photo);
    m_checkMarks.push_back(&check);
    AddSizeLerp(frame.GetGameObject(), kSlotSize);
  }
  // Sized only once the slots exist: StopSlot, Init and CollectEvidence index both vectors by slot
  // without growing them.
  m_slotTweens.resize(kSlotCount);
  m_slotSnapshots.assign(kSlotCount, -1);
}

// Size 0 is collapsed and size 1 is the full size; Init and Entrance rely on these two indices.
// The object must already have a RectTransform, as the result is dereferenced unchecked.
Vantor::UI::SizeLerp& PhotoMinigamePanel::AddSizeLerp(engine::GameObject& object, engine::Vec2 size) {
  auto& rect = *object.GetComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  auto& lerp = object.AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({{0.0f, 0.0f}, size});
  lerp.SetDamp(12.0f);
  m_sizeLerps.push_back(&lerp);
  return lerp;
}

void PhotoMinigamePanel::OnEnable() {
  AUIPanel::OnEnable();
  if (m_entrancePending) StartEntrance();
}

void PhotoMinigamePanel::OnDestroy() {
  for (auto& tweens : m_slotTweens)
    for (engine::TweenHandle& tween : tweens) tween.Kill();
  // Cleared only if it still points here, so a newer panel that has taken over stays attached.
  if (PhotoMinigameManager::attachedUI == this) PhotoMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

void PhotoMinigamePanel::StopSlot(std::size_t slot) {
  for (engine::TweenHandle& tween : m_slotTweens[slot]) tween.Kill();
  m_slotTweens[slot].clear();
}

void PhotoMinigamePanel::Init(int slotCount) {
  m_visibleSlots = std::clamp(slotCount, 1, kSlotCount);
  m_title->SetText(Vantor::UI::ViewBuilder::Term(kTitleTerm, "Photograph the evidence"));
  m_hint->SetText(Vantor::UI::ViewBuilder::Term(kHintTerm, "Drag the viewfinder and hold it on each clue"));
  // Collapses everything at once, without animation, so that the entrance starts from nothing.
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  for (std::size_t i = 0; i < m_frames.size(); ++i) {
    // Running tweens go first, or they would keep writing over the colours and scale set below.
    StopSlot(i);
    engine::Transform& frame = *m_frames[i];
    frame.SetLocalScale({1.0f, 1.0f, 1.0f});
    const bool shown = static_cast<int>(i) < m_visibleSlots;
    frame.GetGameObject().SetActive(shown);
    // Centres the visible row: two slots stand at -118 and 118, four at -354, -118, 118 and 354.
    const float x = (static_cast<float>(i) - static_cast<float>(m_visibleSlots - 1) / 2.0f) * kSlotPitch;
    static_cast<engine::ui::RectTransform&>(frame).SetAnchoredPosition({x, 0.0f});
    m_evidenceSlots[i]->SetColor(engine::Color::Black().WithAlpha(0.5f));
    m_checkMarks[i]->SetAlpha(0.0f);
    m_evidenceRawSlots[i]->SetRenderTexture(nullptr);
    // Transparent while there is no texture; CollectEvidence fades the photo in.
    m_evidenceRawSlots[i]->SetColor(engine::Color::White().WithAlpha(0.0f));
    m_slotSnapshots[i] = -1;
  }
  StartEntrance();
}

void PhotoMinigamePanel::StartEntrance() {
  // A routine is started only on an active panel; otherwise the flag leaves the start to OnEnable,
  // which calls this again and so clears it.
  m_entrancePending = !GetGameObject().ActiveInHierarchy();
  if (!m_entrancePending) StartRoutine(Entrance());
}

// The steps overlap: each lerp starts 0.1 seconds after the one before, whether or not that one
// has finished. With the header and four slots the last starts after 0.4 seconds.
engine::Routine PhotoMinigamePanel::Entrance() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) {
    lerp->SetPos(1, false);
    co_await engine::WaitForSeconds(kEntranceStep);
  }
}

bool PhotoMinigamePanel::EntranceDone() const {
  return std::all_of(m_sizeLerps.begin(), m_sizeLerps.end(), [](const Vantor::UI::SizeLerp* lerp) {
    // Hidden slots count as done, since a step with fewer pieces would otherwise never report a
    // finished entrance.
    return !lerp->GetGameObject().ActiveInHierarchy() || (lerp->CurrentIndex() == 1 && !lerp->IsInLerp());
  });
}

void PhotoMinigamePanel::CollectEvidence(int index, int renderTextureIndex,
                                         const engine::Sprite& /*sprite*/) {
  // A photo that arrives during a screen fade is dropped, not queued.
  if (FXManager::IsFading()) return;
  if (index < 0 || index >= static_cast<int>(m_frames.size())) return;
  const auto slot = static_cast<std::size_t>(index);
  StopSlot(slot);
  auto& tweens = m_slotTweens[slot];
  engine::Transform& frame = *m_frames[slot];
  // A punch killed halfway leaves the frame at an odd scale; the new one has to start from 1.
  frame.SetLocalScale({1.0f, 1.0f, 1.0f});
  tweens.push_back(engine::Tween::PunchScale(frame, {0.5f, 0.5f, 0.5f}, 0.5f, 1, 0.5f));
  tweens.push_back(engine::Tween::Color(*m_evidenceSlots[slot], engine::Color::White(), 0.5f));
  tweens.push_back(engine::Tween::Color(*m_evidenceRawSlots[slot], engine::Color::White(), 0.5f));
  tweens.push_back(engine::Tween::Fade(*m_checkMarks[slot], 1.0f, 0.8f));
  m_evidenceRawSlots[slot]->SetRenderTexture(EvidenceSnapshots::Get(renderTextureIndex));
  // Kept apart from the texture so that SlotSnapshot can tell which snapshot the slot shows.
  m_slotSnapshots[slot] = renderTextureIndex;
}

}  // namespace Vantor::Scene::MainScene::UI
