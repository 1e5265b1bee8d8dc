#include "minigames/line_up/LineUpMinigamePanel.h"


#include <algorithm>
#include <optional>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/common/TapRingEffect.h"
#include "minigames/line_up/LineUpMinigameManager.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"
#include "ui/motion/TutoTextBlink.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// The layout, in reference units from the screen's centre; the top 180 units
// stay free for the in-case screen's bar. Edges fall on even units so the
// rounded panels join without a seam at 540 x 960.
constexpr engine::Vec2 kTitlePos{0.0f, 680.0f};
constexpr engine::Vec2 kTitleSize{1000.0f, 150.0f};
constexpr engine::Vec2 kCardPos{0.0f, 360.0f};
constexpr engine::Vec2 kCardSize{960.0f, 420.0f};
// The suspects stand in the lit band of the height chart, their heads
// between its lines and their boards above the floor.
constexpr float kSuspectsY = -350.0f;
constexpr float kSuspectHeight = 480.0f;
constexpr float kSuspectRowWidth = 1000.0f;
constexpr float kSuspectGap = 16.0f;
// A face's share of its place's width, its height for its width (the face
// kit's 256 x 320), and the band of the place's height it may take.
constexpr float kFaceWidth = 0.94f;
constexpr float kFaceAspect = 1.25f;
constexpr float kFaceFoot = 0.19f;
constexpr float kFaceTop = 0.99f;
constexpr engine::Vec2 kHintPos{0.0f, -800.0f};
constexpr engine::Vec2 kHintSize{960.0f, 120.0f};
constexpr float kMinTitleSize = 64.0f;

engine::ui::RectTransform& AddChild(engine::Transform& parent, const char* name) {
  engine::GameObject& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
  return object.AddComponent<engine::ui::RectTransform>();
}

// A child spanning the fractions `min`..`max` of its parent, so it follows the
// parent's size as the entrance grows it.
engine::ui::RectTransform& AddFraction(engine::Transform& parent, const char* name, engine::Vec2 min,
                                       engine::Vec2 max) {
  auto& rect = AddChild(parent, name);
  rect.SetAnchors(min, max);
  rect.SetSizeDelta({0.0f, 0.0f});
  return rect;
}

engine::ui::Image& AddPicture(engine::ui::RectTransform& rect) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  return image;
}

engine::ui::Image& AddPanel(engine::ui::RectTransform& rect, engine::AssetManager* assets,
                            engine::Color color) {
  auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
  image.SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(image, assets, color);
  return image;
}

engine::ui::Text& AddLabel(engine::ui::RectTransform& rect, engine::Color color) {
  auto& text = rect.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleButtonLabel(text, color);
  text.SetAlignment(engine::ui::Alignment::MiddleCenter);
  text.SetRaycastTarget(false);
  return text;
}

// Panels sit below the manager's popups: before the first child of the parent
// that is not a panel.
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

float SuspectWidth(int count) {
  const int n = std::max(count, 1);
  return (kSuspectRowWidth - kSuspectGap * static_cast<float>(n - 1)) / static_cast<float>(n);
}

}  // namespace

LineUpMinigamePanel& LineUpMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "LineUpMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<LineUpMinigamePanel>();
  PlaceUnderPopups(parent, rect);
  panel.m_assets = assets;
  panel.BuildLayout(assets);
  panel.m_choiceFX = [assets](engine::Transform& canvasRoot, engine::Vec2 canvasPoint) {
    TapRingEffect::Spawn(canvasRoot, canvasPoint, assets, "LineUpFX");
  };
  return panel;
}

void LineUpMinigamePanel::BuildLayout(engine::AssetManager* assets) {
  engine::Transform& root = GetTransform();
  // The line-up room covers the case's scene: the suspects stand against its chart.
  auto& wall = AddChild(root, "HeightChart");
  wall.Stretch();
  auto& wallImage = wall.GetGameObject().AddComponent<engine::ui::Image>();
  wallImage.SetRaycastTarget(false);
  wallImage.SetColor(GamePalette::kSlate);
  if (auto sprite = ScenePicture::TryLoad(
          assets, kBackdrop, assets != nullptr ? static_cast<int>(1080 * assets->RasterScale()) : 0)) {
    wallImage.SetSprite(*sprite);
    wallImage.SetColor(engine::Color::White());
  }

  auto& title = AddChild(root, "Title");
  title.SetAnchoredPosition(kTitlePos);
  m_titleText = &title.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleTitle(*m_titleText, GamePalette::kPaper);
  m_titleText->SetAlignment(engine::ui::Alignment::MiddleCenter);
  m_titleText->SetWrap(false);
  m_titleText->SetRaycastTarget(false);
  // Long translations shrink rather than run off the screen.
  m_titleText->SetBestFit(true, kMinTitleSize, UIStyle::kTitleSize);
  AddSizeLerp(title.GetGameObject(), kTitleSize);

  BuildClueCard(root, assets);
  BuildSuspects(root, assets);
  BuildHint(root, assets);
}

void LineUpMinigamePanel::BuildClueCard(engine::Transform& root, engine::AssetManager* assets) {
  // The clues pinned on a file card, a gold tab on top.
  auto& card = AddChild(root, "ClueCard");
  card.SetAnchoredPosition(kCardPos);
  AddPanel(AddFraction(card, "Shadow", {0.0f, -0.025f}, {1.01f, 0.99f}), assets, GamePalette::kPanelShadow);
  AddPanel(AddFraction(card, "Paper", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kPanel);
  for (int i = 0; i < kMaxClues; ++i) {
    auto& frame = AddFraction(card, "ClueFrame", {0.0f, 0.0f}, {1.0f, 1.0f});
    AddPanel(frame, assets, GamePalette::kMist);
    m_clues.push_back(&AddPicture(AddFraction(frame, "Clue", {0.07f, 0.07f}, {0.93f, 0.93f})));
    m_clueFrames.push_back(&frame.GetGameObject());
  }
  auto& tab = AddFraction(card, "Tab", {0.3f, 0.86f}, {0.7f, 0.98f});
  AddPanel(tab, assets, GamePalette::kGold);
  m_cluesLabel = &AddLabel(AddFraction(tab, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), GamePalette::kInk);
  m_cluesLabel->SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kCaptionSize + 8.0f);
  AddSizeLerp(card.GetGameObject(), kCardSize);
}

void LineUpMinigamePanel::BuildSuspects(engine::Transform& root, engine::AssetManager* assets) {
  for (int i = 0; i < kMaxSuspects; ++i) {
    const std::string name = "Suspect" + std::to_string(i);
    const engine::Vec2 size{SuspectWidth(kMaxSuspects), kSuspectHeight};
    Vantor::UI::PushButton& button =
        UIStyle::CreateButton(root, name, "", UIStyle::ButtonKind::Primary, assets, size);
    // A darker place on the wall for each, so the line reads as separate people.
    if (auto* face = button.GetGameObject().GetComponent<engine::ui::Image>())
      face->SetColor(GamePalette::kInk.WithAlpha(0.35f));
    if (engine::ui::Text* label = button.Label()) label->GetGameObject().SetActive(false);
    auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
    m_faces.push_back(&AddPicture(AddFraction(rect, "Face", {0.03f, kFaceFoot}, {0.97f, kFaceTop})));
    auto& board = AddFraction(rect, "Board", {0.18f, 0.03f}, {0.82f, 0.17f});
    AddPanel(board, assets, GamePalette::kPaper);
    m_numbers.push_back(
        &AddLabel(AddFraction(board, "Number", {0.0f, 0.0f}, {1.0f, 1.0f}), GamePalette::kInk));
    m_numbers.back()->SetText(std::to_string(i + 1));
    for (const char* part : {"ShineClip", "Disable"}) {
      for (engine::Transform* child : rect.Children()) {
        if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
      }
    }
    m_suspects.push_back(&button);
    m_suspectLerps.push_back(&AddSizeLerp(button.GetGameObject(), size));
  }
}

void LineUpMinigamePanel::BuildHint(engine::Transform& root, engine::AssetManager* assets) {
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

Vantor::UI::SizeLerp& LineUpMinigamePanel::AddSizeLerp(engine::GameObject& object, engine::Vec2 size) {
  auto& rect = *object.GetComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  auto& lerp = object.AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({{0.0f, 0.0f}, size});
  // Fast enough that the last suspect is in before the player reaches for it.
  lerp.SetDamp(12.0f);
  m_sizeLerps.push_back(&lerp);
  return lerp;
}

void LineUpMinigamePanel::Start() {
  AUIPanel::Start();
  for (int i = 0; i < static_cast<int>(m_suspects.size()); ++i)
    m_clicks.push_back(m_suspects[static_cast<std::size_t>(i)]->AddOnClick([this, i] { OnClickCulprit(i); }));
}

void LineUpMinigamePanel::OnEnable() {
  AUIPanel::OnEnable();
  if (m_entrancePending) StartEntrance();
}

void LineUpMinigamePanel::OnDestroy() {
  if (LineUpMinigameManager::attachedUI == this) LineUpMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

void LineUpMinigamePanel::Init(int trueCulpritIndex, const std::vector<std::string>& clues,
                               const std::vector<std::string>& suspects) {
  // Read with each step: the player may have changed language since the scene was built.
  m_titleText->SetText(engine::Localization::ToUpper(Vantor::UI::ViewBuilder::Term(kTitleTerm, "Who did it?")));
  m_cluesLabel->SetText(engine::Localization::ToUpper(Vantor::UI::ViewBuilder::Term(kCluesTerm, "Clues")));
  m_hintText->SetText(Vantor::UI::ViewBuilder::Term(kHintTerm, "Tap the one who matches the clues"));
  m_culprit = trueCulpritIndex;
  m_suspectCount = std::min(static_cast<int>(suspects.size()), kMaxSuspects);
  m_clueCount = std::min(static_cast<int>(clues.size()), kMaxClues);
  for (int i = 0; i < m_clueCount; ++i)
    ShowPicture(*m_clues[static_cast<std::size_t>(i)], clues[static_cast<std::size_t>(i)],
                kCardSize.x / 3.0f);
  for (int i = 0; i < m_suspectCount; ++i)
    ShowPicture(*m_faces[static_cast<std::size_t>(i)], suspects[static_cast<std::size_t>(i)],
                SuspectWidth(m_suspectCount));
  PlaceClues();
  PlaceSuspects();
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  m_hint->Show();
  StartEntrance();
}

void LineUpMinigamePanel::PlaceClues() {
  // Side by side under the tab, as wide as the card allows.
  const float n = static_cast<float>(std::max(m_clueCount, 1));
  constexpr float kMargin = 0.04f;
  const float width = (1.0f - kMargin * (n + 1.0f)) / n;
  for (int i = 0; i < kMaxClues; ++i) {
    engine::GameObject& frame = *m_clueFrames[static_cast<std::size_t>(i)];
    frame.SetActive(i < m_clueCount);
    const float left = kMargin + static_cast<float>(i) * (width + kMargin);
    frame.GetComponent<engine::ui::RectTransform>()->SetAnchors({left, 0.07f}, {left + width, 0.82f});
  }
}

void LineUpMinigamePanel::PlaceSuspects() {
  const float width = SuspectWidth(m_suspectCount);
  for (int i = 0; i < kMaxSuspects; ++i) {
    Vantor::UI::PushButton& button = *m_suspects[static_cast<std::size_t>(i)];
    button.GetGameObject().SetActive(i < m_suspectCount);
    const float x =
        (static_cast<float>(i) - static_cast<float>(m_suspectCount - 1) / 2.0f) * (width + kSuspectGap);
    auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
    // Whole units: the boards' rounded slices meet without a seam.
    rect.SetAnchoredPosition({std::round(x), kSuspectsY});
    m_suspectLerps[static_cast<std::size_t>(i)]->SetSizes(
        {{0.0f, 0.0f}, {std::round(width), kSuspectHeight}});
    // Each face stands on its board; the wall above it shows how tall they are.
    const float faceHeight =
        std::min(kFaceTop - kFaceFoot, width * kFaceWidth * kFaceAspect / kSuspectHeight);
    m_faces[static_cast<std::size_t>(i)]->GetComponent<engine::ui::RectTransform>()->SetAnchors(
        {(1.0f - kFaceWidth) / 2.0f, kFaceFoot}, {(1.0f + kFaceWidth) / 2.0f, kFaceFoot + faceHeight});
  }
}

void LineUpMinigamePanel::StartEntrance() {
  // A routine runs only on a live panel: a panel filled while hidden grows in
  // when it is shown.
  m_entrancePending = !GetGameObject().ActiveInHierarchy();
  if (!m_entrancePending) StartRoutine(Entrance());
}

engine::Routine LineUpMinigamePanel::Entrance() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) {
    if (!lerp->GetGameObject().ActiveSelf()) continue;
    lerp->SetPos(1, false);
    co_await engine::WaitForSeconds(kEntranceStep);
  }
}

bool LineUpMinigamePanel::EntranceDone() const {
  return std::all_of(m_sizeLerps.begin(), m_sizeLerps.end(), [](const Vantor::UI::SizeLerp* lerp) {
    return !lerp->GetGameObject().ActiveSelf() || (lerp->CurrentIndex() == 1 && !lerp->IsInLerp());
  });
}

bool LineUpMinigamePanel::HintShown() const { return m_hint != nullptr && m_hint->IsLooping(); }

void LineUpMinigamePanel::Update() {
  AUIPanel::Update();
  // The hint's pill comes and goes with its blinking text.
  m_hintPill->SetAlpha(kHintPillAlpha * m_hint->Alpha());
}

void LineUpMinigamePanel::OnClickCulprit(int index) {
  if (FXManager::IsFading()) return;
  if (index < 0 || index >= m_suspectCount) return;
  m_hint->Hide();
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      m_suspects[static_cast<std::size_t>(index)]->GetTransform());
  const engine::Rect area = rect.CanvasRect();
  if (m_choiceFX) m_choiceFX(EffectParent(), {area.x + area.width / 2.0f, area.y + area.height * 0.6f});
  ++m_reportedTaps;
  onCulpritFound.Invoke(index == m_culprit);
}

engine::Transform& LineUpMinigamePanel::EffectParent() const {
  return MinigamePanelBuilder::EffectLayer(GetTransform());
}

void LineUpMinigamePanel::ShowPicture(engine::ui::Image& image, const std::string& picture,
                                      float width) const {
  const int pixels = m_assets != nullptr ? static_cast<int>(width * m_assets->RasterScale()) : 0;
  std::optional<engine::Sprite> sprite = ScenePicture::TryLoad(m_assets, picture, std::max(pixels, 16));
  image.SetSprite(sprite ? *sprite : engine::Sprite{});
  // No picture loader (tests without rendering): an empty slot rather than a white box.
  image.SetAlpha(sprite ? 1.0f : 0.0f);
}

}  // namespace Vantor::Scene::MainScene::UI
