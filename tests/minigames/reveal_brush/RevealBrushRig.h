#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/reveal_brush/RevealBrushAutoplay.h"
#include "minigames/reveal_brush/RevealBrushKind.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"

namespace brushtest {

using Vantor::RevealBrushMinigameManager;
using Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel;

// A brush step on the real root with the main scene's parts it needs: a
// camera at the step's place, a canvas with the touch surface and the panel,
// the effects director (its haptic pacing on a recording motor), tweens and,
// for screenshots, the software renderer.
class RevealBrushRig : public harness::MinigameRig {
 protected:
  RevealBrushRig() : MinigameRig("reveal-brush-shots") {}

  // A glass with one print at its centre, or the given settings.
  static nlohmann::json OnePrint() {
    return {{"type", "Fingerprint"},
            {"object", "sprites/reveal_brush/glass.svg"},
            {"traces", {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {0.0, 0.0}}}}}};
  }

  RevealBrushMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    return Start(harness::StepScene::AuthoredStep<Vantor::RevealBrushSettings>(
        Vantor::MiniGameType::RevealBrush, "RevealBrush", settings, place));
  }

  // A step as a case file gives it, started as the case runner starts it,
  // with the camera at its place.
  RevealBrushMinigameManager& Start(const Vantor::MinigameTemplate& authored) {
    step = authored;
    StartScene({step.position.x, step.position.y}, [this](engine::Transform& canvas) {
      panel = &RevealBrushMinigamePanel::Create(canvas, assets.get());
    });
    CreateFX(&gameSettings).SetHaptics(&motor);
    manager = &MakeStep<RevealBrushMinigameManager>(Vantor::RevealBrushKind(), "RevealBrush");
    return *manager;
  }

  // The screen point of the finger that puts the brush's tip on `tip`.
  engine::Vec2 FingerAt(engine::Vec3 tip) const {
    return touch.ScreenPointOfWorld(RevealBrushMinigameManager::FingerFor(tip));
  }
  // Presses with the tip on `tip` and keeps it there for `seconds`.
  void HoldTipAt(engine::Vec3 tip, float seconds) {
    touch.Press(FingerAt(tip));
    Run(1);
    RunSeconds(seconds);
  }
  void Lift() {
    touch.Release();
    Run(1);
  }

  RevealBrushMinigamePanel* panel = nullptr;
  RevealBrushMinigameManager* manager = nullptr;
};

}  // namespace brushtest
