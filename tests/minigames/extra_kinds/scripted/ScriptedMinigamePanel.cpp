/*
 * Adds a stretched panel object under the given parent; Awake then fills it with a card of 860 by
 * 300 anchored at the middle and one caption. It adds no buttons, so a step ends through its
 * manager.
 */
#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamePalette.h"
#include "ui/UIStyle.h"
#include "ui/ViewBuilder.h"

namespace Vantor {

ScriptedMinigamePanel& ScriptedMinigamePanel::Create(engine::Transform& parent) {
  auto& rect = UI::ViewBuilder::AddStretched(parent, "ScriptedMinigamePanel");
  return rect.GetGameObject().AddComponent<ScriptedMinigamePanel>();
}

void ScriptedMinigamePanel::Awake() {
  auto& card = UI::ViewBuilder::AddRect(GetTransform(), "Card", {0.5f, 0.5f}, {0, 0}, {860, 300});
  UI::ViewBuilder::AddImage(card, GamePalette::kPaper.WithAlpha(0.9f), false);
  UI::ViewBuilder::AddText(card, "Find the clue", UI::UIStyle::kHeadlineSize, GamePalette::kInk, true);
}

}  // namespace Vantor
