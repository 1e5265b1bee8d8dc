/*
 * Plays the DNA step through the panel's buttons, making at most one touch per call of Play. Each
 * call reads the tube afresh, so progress lives in the manager; only the staged mistake of the
 * losing path needs flags here. Once that mistake is done, the losing path pours by the same rules
 * as the winning one.
 */
#include "minigames/analyse_dna/AnalyseDNAAutoplay.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "ui/PushButton.h"

namespace Vantor {

namespace {

using Panel = Scene::MainScene::UI::AnalyseDNAMinigamePanel;

engine::Vec2 PointOf(IAutoplayTouch& touch, const UI::PushButton& button) {
  return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform()));
}

bool AnyPending(const AnalyseDNAMinigameManager& dna) {
  return dna.PendingPours(0) + dna.PendingPours(1) + dna.PendingPours(2) > 0 || dna.DropletsInFlight() > 0;
}

}  // namespace

void AnalyseDNAAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) {
  auto* dna = dynamic_cast<AnalyseDNAMinigameManager*>(&manager);
  Panel* panel = AnalyseDNAMinigameManager::attachedUI;
  // A touch still under way is left to finish before the next is chosen.
  if (dna == nullptr || panel == nullptr || touch.Busy()) return;
  if (dna->IsWon() || dna->IsEmptying() || panel->IsEmptying()) return;

  if (lose && !m_emptiedAfterOverfill) {
    if (!dna->IsFull() && !m_overfilled) {
      touch.Hold(PointOf(touch, panel->ColorButton(2)), kOverfillHoldSeconds);
      return;
    }
    m_overfilled = true;
    if (!m_refusedPressDone) {
      m_refusedPressDone = true;
      touch.Tap(PointOf(touch, panel->ColorButton(0)));
      return;
    }
    if (AnyPending(*dna)) return;
    m_emptiedAfterOverfill = true;
    touch.Tap(PointOf(touch, panel->RetryButton()));
    return;
  }

  // Drops on their way are not in the poured heights yet; deciding now would pour too many.
  if (AnyPending(*dna)) return;
  const auto& poured = dna->TargetLiquidHeights();
  const auto& recipe = dna->StepsHeight();
  float below = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const float wanted = recipe[index] + kAimAbove - below;
    const float missing = wanted - poured[index];
    const float top = below + poured[index];
    // Past the window above its line: this tube cannot be right any more.
    if (top > recipe[index] + AnalyseDNAMinigameManager::kTolerance || dna->IsFull()) {
      touch.Tap(PointOf(touch, panel->RetryButton()));
      return;
    }
    if (missing > AnalyseDNAMinigameManager::kDropHeight * 0.5f) {
      const int drops = static_cast<int>(std::ceil(missing / AnalyseDNAMinigameManager::kDropHeight));
      const engine::Vec2 point = PointOf(touch, panel->ColorButton(i));
      // Ten missing drops give a hold of kHoldDelay plus six intervals.
      if (drops >= 8) {
        // Held: the button pours at the drop rate after its hold delay; a few short, finished by taps.
        touch.Hold(point, Panel::kHoldDelay + static_cast<float>(drops - 4) * Panel::kHoldFrequency);
      } else {
        touch.Tap(point);
      }
      return;
    }
    below += poured[index];
  }
}

}  // namespace Vantor
