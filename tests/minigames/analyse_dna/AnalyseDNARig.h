#pragma once

#include <memory>
#include <string>

#include "cases/LoseRVPopup.h"
#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/analyse_dna/AnalyseDNAKind.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"
#include "ui/PushButton.h"

namespace dnatest {

using Vantor::AnalyseDNAMinigameManager;
using Vantor::Scene::MainScene::UI::AnalyseDNAMinigamePanel;

// A DNA step on the real root with what the main scene gives it: a camera at
// the step's place, a canvas with the panel, the effects director, tweens,
// the 2D physics the droplets fall by and, for pictures, the software renderer.
class AnalyseDNARig : public harness::MinigameRig {
 protected:
  AnalyseDNARig() : MinigameRig("analyse-dna-shots") {}

  void SetUp() override {
    MinigameRig::SetUp();
    UsePhysics(0);
  }

  static nlohmann::json Recipe(std::vector<float> heights = {0.3f, 0.55f, 0.8f}) {
    return {{"recipe", heights},
            {"sample", "sprites/analyse_dna/sample_cup.svg"},
            {"dna", "sprites/dna/dna_04.svg"},
            {"face", "sprites/suspects/portrait_06.svg"}};
  }

  AnalyseDNAMinigameManager& Start(const nlohmann::json& settings = Recipe()) {
    step = harness::StepScene::AuthoredStep<Vantor::AnalyseDNASettings>(Vantor::MiniGameType::AnalyseDNA,
                                                                        "AnalyseDNA", settings);
    StartScene(
        {0.0f, 0.0f},
        [this](engine::Transform& canvas) { panel = &AnalyseDNAMinigamePanel::Create(canvas, assets.get()); },
        /*withTouchSurface=*/false);
    CreateFX(&gameSettings).SetHaptics(&motor);

    host = &engine::GameObject::Create("AnalyseDNA");
    manager = &static_cast<AnalyseDNAMinigameManager&>(Vantor::AnalyseDNAKind().CreateManager()(*host, step));
    Frames(1);
    manager->Init(0);
    Frames(1);
    return *manager;
  }

  // Ticked while the step's host is on, as the case runner ticks it.
  void TickStep() override {
    if (host->ActiveInHierarchy()) manager->UpdateManager();
  }

  engine::Vec2 ButtonPoint(Vantor::UI::PushButton& button) const {
    return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform()));
  }
  // One tap on a colour button, then the frames until its droplet could land.
  void TapColor(int index) {
    touch.Tap(ButtonPoint(panel->ColorButton(index)));
    Run(3);
  }
  // Presses accepted one by one at the drop rate, each through the button.
  void Pour(int index, int drops) {
    for (int i = 0; i < drops; ++i) {
      touch.Tap(ButtonPoint(panel->ColorButton(index)));
      Run(7);
    }
  }
  void Settle() { RunSeconds(1.0f); }

  engine::GameObject* host = nullptr;
  AnalyseDNAMinigamePanel* panel = nullptr;
  AnalyseDNAMinigameManager* manager = nullptr;
};

}  // namespace dnatest
