/*
 * Builds and runs the screen for the three-liquid tube game: title, hint, a gauge of target bands,
 * three colour buttons, a button that empties the tube and a hidden picture frame. Awake creates
 * the widgets, Init fills them with the round's colours, heights and face, and a routine then
 * brings them in one by one. Presses pass a shared guard and leave as events, so the pouring
 * itself happens elsewhere; hints, pointing and the final reveal come back as calls on the panel.
 * An emptying lock and the level-wide finished flag decide whether a press counts.
 */
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/i18n/Localization.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "ui/GamePalette.h"
#include "ui/PushButton.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using Vantor::UI::PushButton;
using Vantor::UI::UIStyle;
using Vantor::UI::ViewBuilder;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTitlePosition{0.0f, -290.0f};
constexpr Vec2 kTitleSize{900.0f, 150.0f};
constexpr float kGaugeX = -400.0f;
constexpr float kGaugeWidth = 110.0f;
constexpr Vec2 kButtonSize{230.0f, 230.0f};
constexpr float kButtonY = -610.0f;
// Centre to centre: with buttons 230 wide, a spacing of 320 leaves a gap of 90 between neighbours.
constexpr float kButtonSpacing = 320.0f;
constexpr Vec2 kRetryPosition{400.0f, 250.0f};
constexpr Vec2 kRetrySize{190.0f, 190.0f};
constexpr Vec2 kHintPosition{0.0f, -430.0f};
constexpr Vec2 kHintSize{900.0f, 100.0f};
constexpr Vec2 kRevealSize{540.0f, 540.0f};

// The same index picks the picture for a gauge band and for its button, so the two can be matched
// by shape as well as by colour. Index 2 gives shape_2.svg.
std::string ShapePicture(int index) { return "sprites/analyse_dna/shape_" + std::to_string(index) + ".svg"; }

}  // namespace

AnalyseDNAMinigamePanel& AnalyseDNAMinigamePanel::Create(engine::Transform& parent,
                                                         engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<AnalyseDNAMinigamePanel, AnalyseDNAMinigameManager>(
      parent, "AnalyseDNAMinigamePanel", assets);
}

// The build order is also the entrance order, because each builder appends to m_sizeLerps: title,
// gauge, colour buttons from left to right, then the retry button. The retry button must exist
// before its click is hooked up here.
void AnalyseDNAMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  BuildTitle(root);
  BuildGauge(root);
  BuildButtons(root);
  BuildReveal(root);
  m_emptyingFinished =
      AnalyseDNAMinigameManager::onEmptyingFinished.Subscribe([this] { OnEmptyingFinished(); });
  m_clicks.push_back(m_retryButton->AddOnClick([this] { OnRetryButtonClick(); }));
}

void AnalyseDNAMinigamePanel::Start() {
  AUIPanel::Start();
  // The index is captured by value, so each handler keeps its own colour after the loop has moved
  // on.
  for (int i = 0; i < 3; ++i)
    m_clicks.push_back(
        m_colorsButtons[static_cast<std::size_t>(i)]->AddOnClick([this, i] { OnClickColorButton(i); }));
}

// The handlers capture this, and onEmptyingFinished is static and outlives the panel, so the
// subscriptions are dropped here before the base class tears down. The static pointer is cleared
// only if it still names this panel; otherwise another panel's registration would be lost.
void AnalyseDNAMinigamePanel::OnDestroy() {
  m_clicks.clear();
  m_emptyingFinished.Reset();
  if (AnalyseDNAMinigameManager::attachedUI == this) AnalyseDNAMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

// Turns a size in layout units into a raster size in pixels, with a floor of 16: size 64 at a
// raster scale of 2 asks for 128, and without an asset manager the request falls to 16. If no
// sprite comes back the result is an empty one, so callers need no check of their own.
engine::Sprite AnalyseDNAMinigamePanel::Icon(const std::string& path, float size) const {
  const int pixels = m_assets != nullptr ? static_cast<int>(size * m_assets->RasterScale()) : 0;
  const std::optional<engine::Sprite> sprite =
      Vantor::ScenePicture::TryLoad(m_assets, path, std::max(pixels, 16));
  return sprite ? *sprite : engine::Sprite{};
}

void AnalyseDNAMinigamePanel::BuildTitle(engine::Transform& root) {
  const auto title =
      MinigamePanelBuilder::AddTitleCard(root, "TitleBox", "Title", kTitlePosition, kTitleSize, m_assets);
  m_sizeLerps.push_back(&MinigamePanelBuilder::AddEntrance(title.box));
  m_titleText = &title.text;

  const auto hint =
      MinigamePanelBuilder::AddHintCard(root, "Hint", kCentre, kHintPosition, kHintSize, "", m_assets);
  static_cast<RectTransform&>(hint.text.GetTransform()).SetSizeDelta({-2.0f * UIStyle::kSpaceS, 0.0f});
  m_hintText = &hint.text;
  m_hintText->SetWrap(false);
  m_hintText->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
}

// The frame is 24 units larger than the band area in both directions, which leaves a 12 unit rim
// around the bands. The bands get a provisional height of 10 and a paper colour here; Init sets
// the real values.
void AnalyseDNAMinigamePanel::BuildGauge(engine::Transform& root) {
  RectTransform& gauge = ViewBuilder::AddRect(root, "Recipe", kCentre, {kGaugeX, kGaugeCentreY},
                                              {kGaugeWidth + 24.0f, kGaugeHeight + 24.0f});
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(gauge, GamePalette::kInk, false), m_assets,
                             GamePalette::kInk);
  auto& lerp = gauge.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&gauge);
  lerp.SetSizes({Vec2{0.0f, 0.0f}, gauge.SizeDelta()});
  m_sizeLerps.push_back(&lerp);
  m_liquidImagesContainer = &ViewBuilder::AddRect(gauge.GetTransform(), "Bands", kCentre, {0.0f, 0.0f},
                                                  {kGaugeWidth, kGaugeHeight});
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    RectTransform& band =
        ViewBuilder::AddRect(m_liquidImagesContainer->GetTransform(), "Band" + std::to_string(i),
                             {0.5f, 0.0f}, {0.0f, 0.0f}, {kGaugeWidth, 10.0f});
    // With the pivot on the bottom edge, the anchored y is the band's lower edge and a change of
    // height grows it upwards only. Init and Band both rely on this.
    band.SetPivot({0.5f, 0.0f});
    m_liquidImages[index] = &ViewBuilder::AddImage(band, GamePalette::kPaper, false);
    m_liquidImagesRectT[index] = &band;
    RectTransform& shape =
        ViewBuilder::AddRect(band.GetTransform(), "Shape", kCentre, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto& icon = shape.GetGameObject().AddComponent<engine::ui::Image>();
    icon.SetSprite(Icon(ShapePicture(i), 64.0f));
    icon.SetColor(GamePalette::kInk);
    icon.SetRaycastTarget(false);
  }
}

void AnalyseDNAMinigamePanel::BuildButtons(engine::Transform& root) {
  for (int i = 0; i < 3; ++i) {
    PushButton& button = UIStyle::CreateButton(root, "ColorButton" + std::to_string(i), "",
                                               UIStyle::ButtonKind::Secondary, m_assets, kButtonSize);
    auto& rect = static_cast<RectTransform&>(button.GetTransform());
    // Centres the row on the middle button: indices 0, 1 and 2 land at x = -320, 0 and 320.
    rect.SetAnchoredPosition({(i - 1) * kButtonSpacing, kButtonY});
    if (auto* face = button.GetGameObject().GetComponent<engine::ui::Image>())
      face->SetColor(GamePalette::kPaper);
    if (engine::ui::Text* label = button.Label()) label->GetGameObject().SetActive(false);
    // Holding the button repeats the press, so a layer can be filled without tapping once per
    // droplet.
    button.SetRepeatOnHold(true, kHoldDelay, kHoldFrequency);
    RectTransform& inner =
        ViewBuilder::AddRect(rect.GetTransform(), "Inner", kCentre, {0.0f, 0.0f}, {176.0f, 176.0f});
    auto& innerImage = inner.GetGameObject().AddComponent<engine::ui::Image>();
    innerImage.SetSprite(Icon("sprites/analyse_dna/drop_button.svg", 176.0f));
    // The drop picture covers most of the button, so it must not take the pointer from the button
    // beneath it.
    innerImage.SetRaycastTarget(false);
    RectTransform& shape =
        ViewBuilder::AddRect(inner.GetTransform(), "Shape", kCentre, {0.0f, -18.0f}, {80.0f, 80.0f});
    auto& icon = shape.GetGameObject().AddComponent<engine::ui::Image>();
    icon.SetSprite(Icon(ShapePicture(i), 80.0f));
    icon.SetColor(GamePalette::kInk);
    icon.SetRaycastTarget(false);
    // The veil and the sweep stay on top.
    for (const char* part : {"ShineClip", "Disable"}) {
      for (engine::Transform* child : rect.Children()) {
        if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
      }
    }
    auto& lerp = button.GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
    lerp.SetRect(&rect);
    lerp.SetSizes({Vec2{0.0f, 0.0f}, kButtonSize});
    m_sizeLerps.push_back(&lerp);
    // Both lists are filled in colour order, since Start, Init and PointAt use the colour index as
    // the position in them.
    m_colorsButtons.push_back(&button);
    m_colorsButtonsInnerImage.push_back(&innerImage);
  }
  m_retryButton =
      &UIStyle::CreateButton(root, "RetryButton", "", UIStyle::ButtonKind::Primary, m_assets, kRetrySize);
  auto& rect = static_cast<RectTransform&>(m_retryButton->GetTransform());
  rect.SetAnchoredPosition(kRetryPosition);
  if (engine::ui::Text* label = m_retryButton->Label()) label->GetGameObject().SetActive(false);
  RectTransform& icon =
      ViewBuilder::AddRect(rect.GetTransform(), "Icon", kCentre, {0.0f, 14.0f}, {110.0f, 110.0f});
  auto& iconImage = icon.GetGameObject().AddComponent<engine::ui::Image>();
  iconImage.SetSprite(Icon("sprites/analyse_dna/retry.svg", 110.0f));
  iconImage.SetRaycastTarget(false);
  RectTransform& caption =
      ViewBuilder::AddRect(rect.GetTransform(), "Caption", {0.5f, 0.0f}, {0.0f, 30.0f}, {180.0f, 50.0f});
  auto& text = ViewBuilder::AddText(caption, ViewBuilder::Term("analysedna_retry", "Empty"),
                                    UIStyle::kCaptionSize, GamePalette::kInk, true);
  text.SetBestFit(true, 24.0f, UIStyle::kCaptionSize);
  text.SetRaycastTarget(false);
  auto& lerp = m_retryButton->GetGameObject().AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({Vec2{0.0f, 0.0f}, kRetrySize});
  m_sizeLerps.push_back(&lerp);
}

void AnalyseDNAMinigamePanel::BuildReveal(engine::Transform& root) {
  RectTransform& frame = ViewBuilder::AddRect(root, "Reveal", kCentre, {0.0f, 24.0f}, kRevealSize);
  UIStyle::StyleRoundedPanel(ViewBuilder::AddImage(frame, GamePalette::kPaper, false), m_assets,
                             GamePalette::kPaper);
  RectTransform& face = ViewBuilder::AddRect(frame.GetTransform(), "Face", kCentre, {0.0f, 0.0f},
                                             kRevealSize - Vec2{40.0f, 40.0f});
  m_revealImage = &face.GetGameObject().AddComponent<engine::ui::Image>();
  m_revealImage->SetPreserveAspect(true);
  m_revealImage->SetRaycastTarget(false);
  m_revealAnimator = &frame.GetGameObject();
  // The frame stays hidden until RevealAfterDelay; switching it on or off takes the face inside it
  // along.
  m_revealAnimator->SetActive(false);
}

// Prepares the panel for a round and can be called again for the next. The widgets from Awake must
// already exist. Heights are fractions of the whole gauge measured from the bottom, not the
// thickness of each layer.
void AnalyseDNAMinigamePanel::Init(const std::array<engine::Color, 3>& colorsToUse,
                                   const std::array<float, 3>& liquidHeights,
                                   const engine::Sprite& revealSprite) {
  m_revealAnimator->SetActive(false);
  m_revealImage->SetSprite(revealSprite);
  // This flag is shared across the level; left true from an earlier game, it would make every
  // colour and retry press return early.
  Level::minigameFinished = false;
  m_emptying = false;
  m_firstPourDone = false;
  m_titleText->SetText(engine::Localization::ToUpper(ViewBuilder::Term("analysedna_title", "Analyse the DNA")));
  SetHint("analysedna_hint", "Hold a colour to fill each layer to its line");
  const float H = kGaugeHeight;
  for (std::size_t i = 0; i < 3; ++i) {
    m_colorsButtonsInnerImage[i]->SetColor(colorsToUse[i]);
    m_liquidImages[i]->SetColor(colorsToUse[i]);
    // Each band starts where the one below ends. Heights 0.3, 0.55 and 0.8 give bands starting at
    // 0, 0.3H and 0.55H with thicknesses 0.3H, 0.25H and 0.25H. The heights must not decrease, or
    // a band's thickness turns negative.
    const float offset = i == 0 ? 0.0f : H * liquidHeights[i - 1];
    m_liquidImagesRectT[i]->SetAnchoredPosition({0.0f, offset});
    m_liquidImagesRectT[i]->SetSizeDelta({kGaugeWidth, H * liquidHeights[i] - offset});
  }
  // The first colour calls for a press until the first drop.
  m_colorsButtons[0]->SetIsBouncing(true);
  if (GetGameObject().ActiveInHierarchy()) StartRoutine(Entrance());
}

// Sends each element from its zero size (index 0) to its full size (index 1), with a pause of
// kEntranceStep after each, so they appear in a staggered row.
engine::Routine AnalyseDNAMinigamePanel::Entrance() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) {
    lerp->SetPos(1, false);
    co_await engine::WaitForSeconds(kEntranceStep);
  }
}

void AnalyseDNAMinigamePanel::SetHint(const char* term, const char* english) {
  m_hintText->SetText(ViewBuilder::Term(term, english));
}

const std::string& AnalyseDNAMinigamePanel::HintText() const { return m_hintText->GetText(); }

// Returns the band's lower edge as x and its thickness as y, both in gauge units, not a screen
// position.
engine::Vec2 AnalyseDNAMinigamePanel::Band(int index) const {
  const RectTransform& band = *m_liquidImagesRectT[static_cast<std::size_t>(index)];
  return {band.AnchoredPosition().y, band.SizeDelta().y};
}

engine::Color AnalyseDNAMinigamePanel::BandColor(int index) const {
  return m_liquidImages[static_cast<std::size_t>(index)]->GetColor();
}

bool AnalyseDNAMinigamePanel::RevealShown() const { return m_revealAnimator->ActiveSelf(); }

// Presses are ignored during a fade, after the finish and while the tube empties. The first
// accepted press swaps the opening hint for the one about the lines, and any accepted press stops
// the bouncing on all three colour buttons, whichever of them was pointed at.
void AnalyseDNAMinigamePanel::OnClickColorButton(int index) {
  if (FXManager::IsFading() || Level::minigameFinished || m_emptying) return;
  if (!m_firstPourDone) {
    m_firstPourDone = true;
    SetHint("analysedna_hint_lines", "Stop each colour on its line");
  }
  for (PushButton* button : m_colorsButtons) button->SetIsBouncing(false);
  onColorButtonClicked.Invoke(index);
}

void AnalyseDNAMinigamePanel::ShowFullHint() {
  SetHint("analysedna_full", "The tube is full: empty it and try again");
  m_retryButton->SetIsBouncing(true);
}

// An index outside 0 to 2, such as the -1 that NextMove gives for emptying, points at the retry
// button instead of a colour. The bouncing lasts until a press of that kind is accepted.
void AnalyseDNAMinigamePanel::PointAt(int index) {
  if (index < 0 || index > 2) {
    SetHint("analysedna_overshoot", "A layer is past its line: empty the tube");
    m_retryButton->SetIsBouncing(true);
    return;
  }
  m_colorsButtons[static_cast<std::size_t>(index)]->SetIsBouncing(true);
}

void AnalyseDNAMinigamePanel::OnRetryButtonClick() {
  if (FXManager::IsFading() || Level::minigameFinished || m_emptying) return;
  // The lock is set before the event goes out. If a listener finished emptying during the call,
  // OnEmptyingFinished would clear it, and setting it afterwards would leave the buttons dead.
  m_emptying = true;
  m_retryButton->SetIsBouncing(false);
  SetHint("analysedna_emptying", "Emptying the tube...");
  onRetryButtonClicked.Invoke();
}

void AnalyseDNAMinigamePanel::OnEmptyingFinished() {
  m_emptying = false;
  SetHint("analysedna_hint_lines", "Stop each colour on its line");
}

// Both flags are cleared first because OnRetryButtonClick returns early on either of them. Going
// through that handler gives the same lock, hint and event as a press by the player.
void AnalyseDNAMinigamePanel::OnSecondChanceGranted() {
  Level::minigameFinished = false;
  m_emptying = false;
  m_revealAnimator->SetActive(false);
  OnRetryButtonClick();
}

void AnalyseDNAMinigamePanel::LaunchRevealAnimation() {
  SetHint("analysedna_match", "Match found!");
  StartRoutine(RevealAfterDelay());
}

engine::Routine AnalyseDNAMinigamePanel::RevealAfterDelay() {
  co_await engine::WaitForSeconds(kRevealDelay);
  m_revealAnimator->SetActive(true);
  engine::Transform& frame = m_revealAnimator->GetTransform();
  // The frame starts at a fifth of its size so that the tween has something to grow from; OutBack
  // carries it slightly past full size before it settles at 1.
  frame.SetLocalScale({0.2f, 0.2f, 1.0f});
  engine::Tween::Scale(frame, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetTarget(*this);
}

void AnalyseDNAMinigamePanel::OnValidateButtonClick() {
  // The flag is raised before the event, so listeners already see the game as finished and later
  // colour or retry presses are ignored.
  Level::minigameFinished = true;
  onValidateButtonClicked.Invoke();
}

}  // namespace Vantor::Scene::MainScene::UI
