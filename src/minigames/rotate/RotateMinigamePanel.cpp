/*
 * Builds and drives the texts over the turned object: an objective card and a drag hint. Awake()
 * creates both and keeps pointers to them, which the other methods then use, so Init() and
 * ShowFound() need it to have run. The manager calls in through its static attachedUI pointer,
 * which this panel clears when it is destroyed.
 */
#include "minigames/rotate/RotateMinigamePanel.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigamePanelBuilder.h"
#include "minigames/rotate/RotateMinigameManager.h"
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
// Below the case's top bar (menu and steps), so neither hides the other.
constexpr Vec2 kTitlePosition{0.0f, -300.0f};
constexpr Vec2 kTitleSize{960.0f, 190.0f};

}  // namespace

RotateMinigamePanel& RotateMinigamePanel::Create(engine::Transform& parent, engine::AssetManager* assets) {
  return MinigamePanelBuilder::CreateScreen<RotateMinigamePanel, RotateMinigameManager>(
      parent, "RotateMinigamePanel", assets);
}

void RotateMinigamePanel::OnDestroy() {
  // The pointer is cleared only if it still names this panel, so destroying an old one does not
  // detach a newer one that has taken its place.
  if (RotateMinigameManager::attachedUI == this) RotateMinigameManager::attachedUI = nullptr;
}

void RotateMinigamePanel::Awake() {
  engine::Transform& root = GetTransform();
  const auto title = MinigamePanelBuilder::AddTitleCard(root, "ObjectiveBox", "Objective", kTitlePosition,
                                                        kTitleSize, m_assets);
  // Kept for two uses: Init() runs the card's entrance through it, and ShowFound() reaches the
  // card's transform by it.
  m_titleSizeLerp = &MinigamePanelBuilder::AddEntrance(title.box);
  m_objectiveText = &title.text;

  // Above the case's skip button.
  m_hint = &MinigamePanelBuilder::AddHintCard(root, "RotateHint", kBottom, {0.0f, 300.0f}, {900.0f, 110.0f},
                                              ViewBuilder::Term("rotate_hint", "Drag to turn the object"),
                                              m_assets)
                .box.GetGameObject();
}

void RotateMinigamePanel::Init(const std::string& objectiveText) {
  m_objectiveText->SetText(engine::Localization::ToUpper(objectiveText));
  // Jumps to the first size and then moves to the second, so the entrance plays afresh on a
  // repeated Init().
  m_titleSizeLerp->SetPos(0, true);
  m_titleSizeLerp->SetPos(1, false);
}

void RotateMinigamePanel::ShowFound() {
  engine::Transform& box = m_titleSizeLerp->GetTransform();
  engine::Tween::PunchScale(box, {0.12f, 0.12f, 0.0f}, 0.4f).SetTarget(*this);
}

void RotateMinigamePanel::SetHintVisible(bool visible) {
  // The hint does not exist before Awake(); a call that early is ignored.
  if (m_hint != nullptr) m_hint->SetActive(visible);
}

bool RotateMinigamePanel::HintVisible() const { return m_hint != nullptr && m_hint->ActiveSelf(); }

const std::string& RotateMinigamePanel::ObjectiveText() const { return m_objectiveText->GetText(); }

}  // namespace Vantor::Scene::MainScene::UI
