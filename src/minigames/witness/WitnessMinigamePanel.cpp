/*
 * Shows the questioning of a witness: a portrait to tap and a speech bubble that presents one clue
 * per tap. Create adds the component and builds the layout, after which Init can take a step's
 * clues and reset the view. Start ties the portrait's button to NextClue, which moves
 * m_currentClue through m_clues, hands each clue to ShowClue and raises onWitnessDone after the
 * last. The title's growth is held back by m_entrancePending while the panel is hidden, and
 * OnEnable picks it up. Update keeps the hint's background in step with its blinking text.
 */
#include "minigames/witness/WitnessMinigamePanel.h"


#include <algorithm>
#include <optional>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/witness/WitnessMinigameManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/AutoScaleLoop.h"
#include "ui/motion/ScaleBounce.h"
#include "ui/motion/SizeLerp.h"
#include "ui/motion/TutoTextBlink.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// The layout, in reference units from the screen's centre; the top 180 units
// stay free for the in-case screen's bar.
constexpr engine::Vec2 kTitlePos{0.0f, 680.0f};
// Centred at 680, the title covers 605 to 755, just above the bubble's upper edge at 572.
constexpr engine::Vec2 kTitleSize{1000.0f, 150.0f};
// The bubble's picture is 600 x 560; its tail points down-left at the witness.
constexpr engine::Vec2 kBubblePos{60.0f, 236.0f};
// This is the picture's 600 x 560 times 1.2, so its proportions hold. Centred at 236, the bubble
// covers -100 to 572.
constexpr engine::Vec2 kBubbleSize{720.0f, 672.0f};
// The clue, on the assembly canvas's 4 : 5, in the bubble's body.
constexpr engine::Vec2 kClueSize{384.0f, 480.0f};
constexpr float kClueCentreY = 0.575f;  // of the bubble's height, from its foot
constexpr float kStripGap = 6.0f;       // the cuts between the strips
constexpr engine::Vec2 kWitnessPos{-40.0f, -440.0f};
// Covers -740 to -140, which leaves 40 units below the bubble and 30 above the hint, whose upper
// edge is at -770.
constexpr engine::Vec2 kWitnessSize{600.0f, 600.0f};
constexpr engine::Vec2 kArrowPos{300.0f, -150.0f};
constexpr engine::Vec2 kArrowSize{130.0f, 156.0f};
constexpr engine::Vec2 kHintPos{0.0f, -830.0f};
constexpr engine::Vec2 kHintSize{960.0f, 120.0f};
constexpr float kMinTitleSize = 64.0f;

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

// Sizes the child by its anchors alone: with a zero size delta it spans min to max as fractions of
// the parent. This is why the title's box and label grow with the title when only the title's own
// size is animated.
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

// A decoration picture, or a flat colour where there is no picture loader.
engine::ui::Image& AddDecor(engine::ui::RectTransform& rect, engine::AssetManager* assets,
                            const char* picture, float width, engine::Color fallback) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  // The fallback goes on first and stays if no picture loads. A loaded picture resets the colour
  // to white so that the fallback does not tint it.
  image.SetColor(fallback);
  // The width is turned into raster pixels for the loader, with a floor of 16. With no asset
  // manager it is 0, so 16 is what gets passed.
  const int pixels = assets != nullptr ? static_cast<int>(width * assets->RasterScale()) : 0;
  if (auto sprite = ScenePicture::TryLoad(assets, picture, std::max(pixels, 16))) {
    image.SetSprite(*sprite);
    image.SetColor(engine::Color::White());
  }
  return image;
}

// Moves the panel to the index of the first sibling that has no AUIPanel, so it sits after the
// leading panels and before that sibling. With children A, B, Popup, panel, where only Popup lacks
// an AUIPanel, the result is A, B, panel, Popup. If no such sibling exists, the order stays. The
// return right after the move matters, because children refers to the list being reordered.
void PlaceUnderPopups(engine::Transform& parent, engine::Transform& panel) {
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

WitnessMinigamePanel& WitnessMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "WitnessMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<WitnessMinigamePanel>();
  PlaceUnderPopups(parent, rect);
  panel.m_assets = assets;
  // Init, Start and Update reach the objects built here through member pointers, so the layout has
  // to exist before the panel is handed out.
  panel.BuildLayout(assets);
  return panel;
}

void WitnessMinigamePanel::BuildLayout(engine::AssetManager* assets) {
  engine::Transform& root = GetTransform();
  // The interview room covers the case's scene behind.
  auto& room = AddChild(root, "InterviewRoom");
  room.Stretch();
  AddDecor(room, assets, kBackdrop, 1080.0f, GamePalette::kSlate);

  // The title box.
  auto& title = AddChild(root, "Title");
  title.SetAnchoredPosition(kTitlePos);
  title.SetSizeDelta(kTitleSize);
  AddPanel(AddFraction(title, "Box", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kInk.WithAlpha(0.85f));
  auto& titleLabel = AddFraction(title, "Label", {0.03f, 0.0f}, {0.97f, 1.0f});
  m_title = &titleLabel.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleHeadline(*m_title, GamePalette::kPaper);
  m_title->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_title->SetWrap(false);
  m_title->SetRaycastTarget(false);
  // Wrapping is off, so a long title shrinks on its single line instead, down to 64 x 0.75 = 48.
  m_title->SetBestFit(true, kMinTitleSize * 0.75f, UIStyle::kHeadlineSize);
  m_titleSizeLerp = &title.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  m_titleSizeLerp->SetRect(&title);
  // Position 0 is an empty title and position 1 the full one. Init, StartEntrance and EntranceDone
  // depend on these two indices.
  m_titleSizeLerp->SetSizes({{0.0f, 0.0f}, kTitleSize});
  m_titleSizeLerp->SetDamp(12.0f);

  // The bubble is built after the witness and the arrow, so it comes later among the siblings and
  // lies over them where they overlap.
  BuildWitness(root, assets);
  BuildBubble(root, assets);
  BuildHint(root, assets);
}

void WitnessMinigamePanel::BuildBubble(engine::Transform& root, engine::AssetManager* assets) {
  auto& bubble = AddChild(root, "Bubble");
  bubble.SetAnchoredPosition(kBubblePos);
  bubble.SetSizeDelta(kBubbleSize);
  AddDecor(bubble, assets, kBubblePicture, kBubbleSize.x, GamePalette::kPaper);
  m_bubbleBounce = &bubble.GetGameObject().AddComponent<Vantor::UI::ScaleBounce>();
  m_bubbleBounce->SetForce(0.12f);
  // The clue's five strips, top first, with a thin cut between them.
  static constexpr const char* kNames[] = {"CluePartTop", "CluePartMiddleTop", "CluePartMiddle",
                                           "CluePartMiddleBottom", "CluePartBottom"};
  const float stripHeight = kClueSize.y / kStripCount;
  // kClueCentreY counts from the bubble's foot but positions count from its middle, hence the 0.5:
  // 672 x 0.075 puts the clue's centre 50.4 units above the middle.
  const float centreY = kBubbleSize.y * (kClueCentreY - 0.5f);
  for (int i = 0; i < kStripCount; ++i) {
    auto& strip = AddChild(bubble, kNames[i]);
    // With five strips of 96 units the offsets run 192, 96, 0, -96, -192, so the centres fall at
    // 242.4, 146.4, 50.4, -45.6 and -141.6.
    const float y =
        centreY + (static_cast<float>(kStripCount - 1) / 2.0f - static_cast<float>(i)) * stripHeight;
    strip.SetAnchoredPosition({0.0f, y});
    // Only the drawn height loses the gap, 96 - 6 = 90; the strips stay spaced by 96, so the cuts
    // do not shift the clue.
    strip.SetSizeDelta({kClueSize.x, stripHeight - kStripGap});
    auto& image = strip.GetGameObject().AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(false);
    m_cluePart[static_cast<std::size_t>(i)] = &image;
  }
  // Which clue of how many, in the bubble's corner.
  auto& counter = AddChild(bubble, "Counter");
  // Works out to x = 272, y = 260.4. At 130 wide the counter starts at 207, clear of the clue's
  // right edge at 192.
  counter.SetAnchoredPosition({kClueSize.x / 2.0f + 80.0f, centreY + kClueSize.y / 2.0f - 30.0f});
  counter.SetSizeDelta({130.0f, 60.0f});
  m_counter = &counter.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleCaption(*m_counter, GamePalette::kSlate);
  m_counter->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_counter->SetRaycastTarget(false);
  m_bubble = &bubble.GetGameObject();
}

void WitnessMinigamePanel::BuildWitness(engine::Transform& root, engine::AssetManager* assets) {
  m_witnessButton =
      &UIStyle::CreateButton(root, "Witness", "", UIStyle::ButtonKind::Primary, assets, kWitnessSize);
  auto& rect = static_cast<engine::ui::RectTransform&>(m_witnessButton->GetTransform());
  rect.SetAnchoredPosition(kWitnessPos);
  // A photo on paper, the way the file shows people.
  if (auto* face = m_witnessButton->GetGameObject().GetComponent<engine::ui::Image>())
    face->SetColor(GamePalette::kPanel);
  if (engine::ui::Text* label = m_witnessButton->Label()) label->GetGameObject().SetActive(false);
  auto& portrait = AddFraction(rect, "Portrait", {0.05f, 0.05f}, {0.95f, 0.95f});
  m_witnessRenderer = &portrait.GetGameObject().AddComponent<engine::ui::Image>();
  m_witnessRenderer->SetRaycastTarget(false);
  m_witnessRenderer->SetPreserveAspect(true);
  // The portrait was added after the button's own children and would cover them. Moving these two
  // to the end puts them over it again, with "Disable" last and so on top.
  for (const char* part : {"ShineClip", "Disable"}) {
    for (engine::Transform* child : rect.Children()) {
      if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
    }
  }

  auto& arrow = AddChild(root, "TutoArrow");
  arrow.SetAnchoredPosition(kArrowPos);
  arrow.SetSizeDelta(kArrowSize);
  // AddDecor leaves a loaded picture white, so gold is set again here; the picture and the flat
  // fallback then come out in the same colour.
  AddDecor(arrow, assets, kArrowPicture, kArrowSize.x, GamePalette::kGold).SetColor(GamePalette::kGold);
  arrow.SetLocalEulerAngles({0.0f, 0.0f, -35.0f});
  m_arrowPulse = &arrow.GetGameObject().AddComponent<Vantor::UI::AutoScaleLoop>();
  m_arrowPulse->SetScales({1.0f, 1.0f, 1.0f}, {1.18f, 1.18f, 1.0f});
  m_arrowPulse->SetSpeed(2.0f);
  m_tutoArrow = &arrow.GetGameObject();
}

void WitnessMinigamePanel::BuildHint(engine::Transform& root, engine::AssetManager* assets) {
  auto& hint = AddChild(root, "Hint");
  hint.SetAnchoredPosition(kHintPos);
  hint.SetSizeDelta(kHintSize);
  m_hintPill = &AddPanel(AddFraction(hint, "Pill", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kInk);
  auto& label = AddFraction(hint, "Label", {0.03f, 0.0f}, {0.97f, 1.0f});
  m_hintText = &label.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleBody(*m_hintText, GamePalette::kPaper);
  m_hintText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  m_hintText->SetRaycastTarget(false);
  m_hint = &hint.GetGameObject().AddComponent<Vantor::UI::TutoTextBlink>();
  m_hint->SetText(m_hintText);
}

void WitnessMinigamePanel::Start() {
  AUIPanel::Start();
  // Tied here and not in Init, which runs for each step: a handler added per step would make one
  // tap advance several clues.
  m_click = m_witnessButton->AddOnClick([this] { NextClue(); });
}

void WitnessMinigamePanel::OnEnable() {
  AUIPanel::OnEnable();
  if (m_entrancePending) StartEntrance();
}

void WitnessMinigamePanel::OnDestroy() {
  if (WitnessMinigameManager::attachedUI == this) WitnessMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

// Resets whatever the last step left behind: the arrow returns, the strips and bubble are hidden
// until the first tap, and counting restarts at 0. The panel can thus be reused for step after
// step.
void WitnessMinigamePanel::Init(const std::vector<Clue>& clues, const std::string& witness,
                                const std::string& title) {
  m_tutoArrow->SetActive(true);
  m_title->SetText(engine::Localization::ToUpper(title));
  for (engine::ui::Image* part : m_cluePart) part->GetGameObject().SetActive(false);
  m_bubble->SetActive(false);
  m_currentClue = 0;
  m_clues = clues;
  const int pixels = m_assets != nullptr ? static_cast<int>(kWitnessSize.x * m_assets->RasterScale()) : 0;
  std::optional<engine::Sprite> portrait = ScenePicture::TryLoad(m_assets, witness, std::max(pixels, 16));
  m_witnessRenderer->SetSprite(portrait ? *portrait : engine::Sprite{});
  // An image without a sprite would show as a plain block, so a missing portrait is made fully
  // transparent.
  m_witnessRenderer->SetAlpha(portrait ? 1.0f : 0.0f);
  // Read with each step: the player may have changed language since the scene was built.
  m_hintText->SetText(Vantor::UI::ViewBuilder::Term(kHintTerm, "Tap to hear what they remember"));
  m_hint->Show();
  // Snaps the title to nothing before StartEntrance, so that it grows from zero even if an earlier
  // step left it at full size.
  m_titleSizeLerp->SetPos(0, true);
  StartEntrance();
}

// Called by Init, and again by OnEnable if the panel was hidden at the time. The flag is worked
// out afresh on each call, so the call that finds the panel active also clears it, and later
// enables do not replay the entrance.
void WitnessMinigamePanel::StartEntrance() {
  // A panel filled while hidden grows its title in when it is shown.
  m_entrancePending = !GetGameObject().ActiveInHierarchy();
  if (m_entrancePending) return;
  m_titleSizeLerp->SetPos(1, false);
  m_arrowPulse->StartLoop();
}

bool WitnessMinigamePanel::EntranceDone() const {
  // Both tests are needed: the index tells that the title is headed for full size, and the second
  // that it has arrived.
  return m_titleSizeLerp->CurrentIndex() == 1 && !m_titleSizeLerp->IsInLerp();
}

bool WitnessMinigamePanel::HintShown() const { return m_hint != nullptr && m_hint->IsLooping(); }

void WitnessMinigamePanel::Update() {
  AUIPanel::Update();
  // The hint's pill comes and goes with its blinking text.
  m_hintPill->SetAlpha(kHintPillAlpha * m_hint->Alpha());
}

// Takes one tap. With three clues, the first tap shows clue 0 and "1 / 3"; the third shows clue 2
// and "3 / 3", hides the hint and raises onWitnessDone. The event comes only with the last clue,
// so the list needs at least one.
void WitnessMinigamePanel::NextClue() {
  // A tap during a fade is dropped whole: the arrow stays and no clue is used up.
  if (FXManager::IsFading()) return;
  // The witness's button gives the tap its medium pulse, click and pop.
  m_tutoArrow->SetActive(false);
  // Taps after the last clue stop here, which keeps onWitnessDone from being raised twice for one
  // step.
  if (m_currentClue >= static_cast<int>(m_clues.size())) return;
  ShowClue(m_clues[static_cast<std::size_t>(m_currentClue)]);
  // Advancing before the text is written makes the counter one-based, and lets the test below
  // recognise the last clue.
  ++m_currentClue;
  m_counter->SetText(std::to_string(m_currentClue) + " / " + std::to_string(m_clues.size()));
  if (m_currentClue < static_cast<int>(m_clues.size())) return;
  // All told: nothing is left to ask.
  m_hint->Hide();
  onWitnessDone.Invoke(m_secondsUntilNext);
}

// Cuts the clue's picture into bands, one per strip, and tints those the witness does not
// remember. If the picture does not load, the strips get an empty sprite but are still coloured
// and shown, so the tap counts all the same.
void WitnessMinigamePanel::ShowClue(const Clue& clue) {
  const int pixels = m_assets != nullptr ? static_cast<int>(kClueSize.x * m_assets->RasterScale()) : 0;
  std::optional<engine::Sprite> picture = ScenePicture::TryLoad(m_assets, clue.image, std::max(pixels, 16));
  // A list shorter than kStripCount, an empty one included, counts as fully remembered. The same
  // test guards the index into partsActive below. With flags 1, 0, 1, 1, 1 only the second strip
  // is tinted.
  const bool allClear = clue.partsActive.size() < static_cast<std::size_t>(kStripCount);
  for (int i = 0; i < kStripCount; ++i) {
    engine::ui::Image& strip = *m_cluePart[static_cast<std::size_t>(i)];
    engine::Sprite band = picture ? *picture : engine::Sprite{};
    if (band.texture) {
      // The band is measured on the loaded texture, whatever size that came in: 480 pixels high
      // gives bands of 96, and strip 1 covers 96 to 192.
      const float height = static_cast<float>(band.texture->Height()) / kStripCount;
      band.rect = {0.0f, height * static_cast<float>(i), static_cast<float>(band.texture->Width()), height};
    }
    strip.SetSprite(band);
    const bool remembered = allClear || clue.partsActive[static_cast<std::size_t>(i)];
    strip.SetColor(remembered ? engine::Color::White() : kForgottenTint);
    strip.GetGameObject().SetActive(true);
  }
  // Shown only after the strips are filled, so the first clue does not appear with empty strips.
  m_bubble->SetActive(true);
  // The witness "speaks": the bubble pops up with each clue.
  m_bubbleBounce->Bounce();
}

}  // namespace Vantor::Scene::MainScene::UI
