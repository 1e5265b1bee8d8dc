/*
 * Builds and runs the text shown over the brush step: a title card and a hint card. Create makes
 * the panel through the shared builder, which ties it to the manager type; Awake then builds both
 * cards and keeps pointers to the parts that change later. Init and TitleText use those pointers
 * unchecked, so they need Awake to have run, while the hint calls tolerate a missing hint.
 */
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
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
// Under the in-case bar (its top 208 units).
constexpr Vec2 kTitlePosition{0.0f, -318.0f};
// Under the brush at rest and left of the case's skip button (bottom right,
// 420 wide, 40 from the edge), so the hint covers neither.
constexpr Vec2 kHintPosition{-228.0f, 90.0f};
// With the card centred on its x of -228, half this width (280) puts its right edge at 52, so
// widening it moves that edge towards the skip button.
constexpr Vec2 kHintSize{560.0f, 130.0f};
constexpr Vec2 kTitleSize{960.0f, 190.0f};

}  // namespace

RevealBrushMinigamePanel& RevealBrushMinigamePanel::Create(engine::Transform& parent,
                                                           engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<RevealBrushMinigamePanel, RevealBrushMinigameManager>(
      parent, "RevealBrushMinigamePanel", assets);
}

void RevealBrushMinigamePanel::OnDestroy() {
  // Clears the pointer only if it still names this panel, so destroying an old panel cannot detach
  // one registered after it.
  if (RevealBrushMinigameManager::attachedUI == this) RevealBrushMinigameManager::attachedUI = nullptr;
}

void RevealBrushMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  const auto title =
      MinigamePanelBuilder::AddTitleCard(root, "TitleBox", "Title", kTitlePosition, kTitleSize, m_assets);
  m_titleSizeLerp = &MinigamePanelBuilder::AddEntrance(title.box);
  m_titleText = &title.text;

  const auto hint = MinigamePanelBuilder::AddHintCard(
      root, "BrushHint", kBottom, kHintPosition, kHintSize,
      ViewBuilder::Term("revealbrush_hint", "Rub the brush over the object"), m_assets);
  // Lets a longer translation shrink towards the caption size to fit the fixed card.
  hint.text.SetBestFit(true, UIStyle::kCaptionSize, UIStyle::kBodySize);
  // Keeps the box, not the text, so hiding the hint hides its card too.
  m_hint = &hint.box.GetGameObject();
}

void RevealBrushMinigamePanel::Init(const std::string& title) {
  // TitleText() then returns the upper-case form, not the string passed in.
  if (!title.empty()) m_titleText->SetText(engine::Localization::ToUpper(title));
  // Going back to 0 before heading for 1 restarts the entrance on each Init.
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void RevealBrushMinigamePanel::SetHintVisible(bool visible) {
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool RevealBrushMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& RevealBrushMinigamePanel::TitleText() const { return m_titleText->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
