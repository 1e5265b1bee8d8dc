#include "minigames/choice/ChoiceMinigamePanel.h"


#include <algorithm>
#include <optional>

#include "cases/FXManager.h"
#include "cases/GamePanel.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWait.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/choice/ChoiceMinigameManager.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/common/TapRingEffect.h"
#include "ui/GamePalette.h"
#include "ui/ScenePicture.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"
#include "ui/motion/SizeLerp.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

using Vantor::UI::UIStyle;

// The layout, in reference units from the screen's centre. The top 208 units
// stay free for the in-case screen's bar and the bottom 250 for its skip
// button. Edges fall on even units, whole pixels at 540 x 960, where the
// rounded panels' slices join without a seam.
constexpr engine::Vec2 kTitlePos{0.0f, 690.0f};
constexpr engine::Vec2 kTitleSize{1000.0f, 120.0f};
constexpr engine::Vec2 kModelPos{0.0f, 430.0f};
constexpr engine::Vec2 kModelSize{420.0f, 400.0f};
// Two rows of two: 480 wide with 40 between and at the edges.
constexpr engine::Vec2 kChoiceSize{480.0f, 420.0f};
constexpr float kChoiceColumnX = 260.0f;
constexpr float kChoiceRowY[2] = {-20.0f, -480.0f};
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

// Under the in-case screen: its bar and skip button are drawn over the dim and
// stay readable and tappable; nothing of the panel lies where they are. The
// panel goes just before it, or before the first child that is not a panel
// (the popups) when there is no in-case screen.
void PlaceUnderCaseScreen(engine::Transform& parent, engine::Transform& panel) {
  const auto& children = parent.Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == &panel) continue;
    const engine::GameObject& child = children[i]->GetGameObject();
    if (child.GetComponent<GamePanel>() != nullptr || child.GetComponent<Vantor::UI::AUIPanel>() == nullptr) {
      // Indices past our own place shift by one once we leave it.
      panel.SetSiblingIndex(panel.GetSiblingIndex() < i ? i - 1 : i);
      return;
    }
  }
}

}  // namespace

ChoiceMinigamePanel& ChoiceMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  engine::ui::RectTransform& rect = Vantor::UI::ViewBuilder::AddStretched(parent, "ChoiceMinigamePanel");
  auto& panel = rect.GetGameObject().AddComponent<ChoiceMinigamePanel>();
  PlaceUnderCaseScreen(parent, rect);
  panel.m_assets = assets;
  panel.BuildLayout(assets);
  panel.m_choiceFX = [assets](engine::Transform& canvasRoot, engine::Vec2 canvasPoint) {
    TapRingEffect::Spawn(canvasRoot, canvasPoint, assets, "ChoiceFX");
  };
  return panel;
}

void ChoiceMinigamePanel::BuildLayout(engine::AssetManager* assets) {
  engine::Transform& root = GetTransform();
  // The room stays in sight behind, dimmed so the cards read.
  auto& dim = AddChild(root, "Dim");
  dim.Stretch();
  auto& dimImage = dim.GetGameObject().AddComponent<engine::ui::Image>();
  dimImage.SetColor(GamePalette::kInk.WithAlpha(0.55f));
  dimImage.SetRaycastTarget(false);

  auto& title = AddChild(root, "Title");
  title.SetAnchoredPosition(kTitlePos);
  auto& titleFace = title.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleTitle(titleFace, GamePalette::kPaper);
  titleFace.SetAlignment(engine::ui::Alignment::MiddleCenter);
  titleFace.SetWrap(false);
  titleFace.SetRaycastTarget(false);
  // Long translations shrink rather than run off the screen.
  titleFace.SetBestFit(true, kMinTitleSize, UIStyle::kTitleSize);
  m_titleText = &titleFace;
  AddSizeLerp(title.GetGameObject(), kTitleSize);

  // The model: a photo of the evidence pinned on a card, a gold tab on top.
  auto& card = AddChild(root, "ModelCard");
  card.SetAnchoredPosition(kModelPos);
  auto& shadow = AddFraction(card, "Shadow", {0.0f, -0.025f}, {1.02f, 0.9875f});
  shadow.GetGameObject().AddComponent<engine::ui::Image>().SetRaycastTarget(false);
  UIStyle::StyleRoundedPanel(*shadow.GetGameObject().GetComponent<engine::ui::Image>(), assets,
                             GamePalette::kPanelShadow);
  AddPanel(AddFraction(card, "Paper", {0.0f, 0.0f}, {1.0f, 1.0f}), assets, GamePalette::kPanel);
  AddPanel(AddFraction(card, "Photo", {0.06f, 0.05f}, {0.94f, 0.85f}), assets, GamePalette::kMist);
  m_model = &AddPicture(AddFraction(card, "Model", {0.12f, 0.1f}, {0.88f, 0.81f}));
  auto& tab = AddFraction(card, "Tab", {0.2f, 0.875f}, {0.8f, 0.975f});
  AddPanel(tab, assets, GamePalette::kGold);
  auto& tabLabel = AddFraction(tab, "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto& tabText = tabLabel.GetGameObject().AddComponent<engine::ui::Text>();
  UIStyle::StyleButtonLabel(tabText, GamePalette::kInk);
  m_modelLabel = &tabText;
  tabText.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kCaptionSize + 8.0f);
  AddSizeLerp(card.GetGameObject(), kModelSize);

  for (int i = 0; i < kChoiceCount; ++i) {
    const engine::Vec2 at{i % 2 == 0 ? -kChoiceColumnX : kChoiceColumnX, kChoiceRowY[i / 2]};
    const std::string name = "Choice" + std::to_string(i);
    Vantor::UI::PushButton& button =
        UIStyle::CreateButton(root, name, "", UIStyle::ButtonKind::Primary, assets, kChoiceSize);
    auto& rect = static_cast<engine::ui::RectTransform&>(button.GetTransform());
    rect.SetAnchoredPosition(at);
    // A paper card rather than a gold bar: the pictures are what the player reads.
    if (auto* face = button.GetGameObject().GetComponent<engine::ui::Image>())
      face->SetColor(GamePalette::kPanel);
    if (engine::ui::Text* label = button.Label()) label->GetGameObject().SetActive(false);
    // The card's parts scale with it while it grows in.
    AddPanel(AddFraction(rect, "Photo", {0.05f, 0.42f}, {0.95f, 0.94f}), assets, GamePalette::kMist);
    button.SetIconImage(&AddPicture(AddFraction(rect, "Evidence", {0.1f, 0.45f}, {0.9f, 0.92f})));
    AddPanel(AddFraction(rect, "Strip", {0.05f, 0.04f}, {0.95f, 0.38f}), assets, GamePalette::kSteel);
    m_supsects.push_back(&AddPicture(AddFraction(rect, "Suspect", {0.1f, 0.05f}, {0.9f, 0.37f})));
    // The veil and sweep stay on top of the pictures.
    for (const char* part : {"ShineClip", "Disable"}) {
      for (engine::Transform* child : rect.Children()) {
        if (child->GetGameObject().Name() == part) child->SetAsLastSibling();
      }
    }
    m_choices.push_back(&button);
    AddSizeLerp(button.GetGameObject(), kChoiceSize);
  }
}

Vantor::UI::SizeLerp& ChoiceMinigamePanel::AddSizeLerp(engine::GameObject& object, engine::Vec2 size) {
  auto& rect = *object.GetComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  auto& lerp = object.AddComponent<Vantor::UI::SizeLerp>();
  lerp.SetRect(&rect);
  lerp.SetSizes({{0.0f, 0.0f}, size});
  // Fast enough that the last card is in before the player reaches for it.
  lerp.SetDamp(12.0f);
  m_sizeLerps.push_back(&lerp);
  return lerp;
}

void ChoiceMinigamePanel::Start() {
  AUIPanel::Start();
  for (int i = 0; i < static_cast<int>(m_choices.size()); ++i)
    m_clicks.push_back(m_choices[i]->AddOnClick([this, i] { ValidateChoice(i); }));
}

void ChoiceMinigamePanel::OnEnable() {
  AUIPanel::OnEnable();
  if (m_entrancePending) StartEntrance();
}

void ChoiceMinigamePanel::OnDestroy() {
  // The steps must not drive a panel that is gone with its scene.
  if (ChoiceMinigameManager::attachedUI == this) ChoiceMinigameManager::attachedUI = nullptr;
  AUIPanel::OnDestroy();
}

void ChoiceMinigamePanel::Init(int trueIndex, const std::vector<std::string>& data, const std::string& title,
                               const std::vector<std::string>& suspects) {
  std::string shown = title;
  if (shown.empty()) {
    engine::Log::Warning(kMissingTitleLog);
    shown = kFallbackTitle;
  }
  m_titleText->SetText(engine::Localization::ToUpper(shown));
  // Read with each step: the player may have changed language since the scene was built.
  m_modelLabel->SetText(engine::Localization::ToUpper(Vantor::UI::ViewBuilder::Term(kModelLabelTerm, "Evidence")));
  m_shownData = data;
  if (trueIndex >= 0 && trueIndex < static_cast<int>(data.size())) {
    ShowPicture(*m_model, data[static_cast<std::size_t>(trueIndex)], kModelSize.x);
  }
  m_trueChoiceIndex = trueIndex;
  for (std::size_t i = 0; i < m_choices.size() && i < data.size(); ++i) {
    if (engine::ui::Image* icon = m_choices[i]->IconImage()) ShowPicture(*icon, data[i], kChoiceSize.x);
  }
  for (std::size_t i = 0; i < m_supsects.size() && i < suspects.size(); ++i)
    ShowPicture(*m_supsects[i], suspects[i], kChoiceSize.x * 0.4f);
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) lerp->SetPos(0, true);
  StartEntrance();
}

void ChoiceMinigamePanel::StartEntrance() {
  // A routine runs only on a live panel: a panel filled while hidden grows in
  // when it is shown.
  m_entrancePending = !GetGameObject().ActiveInHierarchy();
  if (!m_entrancePending) StartRoutine(Entrance());
}

engine::Routine ChoiceMinigamePanel::Entrance() {
  for (Vantor::UI::SizeLerp* lerp : m_sizeLerps) {
    lerp->SetPos(1, false);
    co_await engine::WaitForSeconds(kEntranceStep);
  }
}

bool ChoiceMinigamePanel::EntranceDone() const {
  return std::all_of(m_sizeLerps.begin(), m_sizeLerps.end(), [](const Vantor::UI::SizeLerp* lerp) {
    return lerp->CurrentIndex() == 1 && !lerp->IsInLerp();
  });
}

void ChoiceMinigamePanel::ValidateChoice(int index) {
  if (FXManager::IsFading()) return;
  if (index < 0 || index >= static_cast<int>(m_choices.size())) return;
  const auto& rect = static_cast<const engine::ui::RectTransform&>(
      m_choices[static_cast<std::size_t>(index)]->GetTransform());
  const engine::Rect area = rect.CanvasRect();
  if (m_choiceFX) m_choiceFX(EffectParent(), {area.x + area.width / 2.0f, area.y + area.height / 2.0f});
  ++m_reportedChoices;
  onChoiceDone.Invoke(index == m_trueChoiceIndex);
}

engine::Transform& ChoiceMinigamePanel::EffectParent() const {
  return MinigamePanelBuilder::EffectLayer(GetTransform());
}

void ChoiceMinigamePanel::ShowPicture(engine::ui::Image& image, const std::string& picture,
                                      float width) const {
  const int pixels = m_assets != nullptr ? static_cast<int>(width * m_assets->RasterScale()) : 0;
  std::optional<engine::Sprite> sprite = ScenePicture::TryLoad(m_assets, picture, std::max(pixels, 16));
  image.SetSprite(sprite ? *sprite : engine::Sprite{});
  // No picture loader (tests without rendering): an empty slot rather than a white box.
  image.SetAlpha(sprite ? 1.0f : 0.0f);
}

}  // namespace Vantor::Scene::MainScene::UI
