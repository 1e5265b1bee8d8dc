#pragma once

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/draw_body/DrawBodyAutoplay.h"
#include "minigames/draw_body/DrawBodyKind.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigameManager.h"
#include "minigames/draw_body/DrawMinigamePanel.h"

namespace drawtest {

using Vantor::DrawMinigameManager;
using Vantor::Scene::MainScene::UI::DrawMinigamePanel;

// A chalk step on the real root with the main scene's parts it needs: a
// camera at the step's place, a canvas with the touch surface and the panel,
// the effects director (its haptic pacing on a recording motor), tweens, the
// content folder (the step's clips) and, for screenshots, the software
// renderer and its pictures.
class DrawBodyRig : public harness::MinigameRig {
 protected:
  DrawBodyRig() : MinigameRig("draw-body-shots") {}

  void SetUp() override {
    MinigameRig::SetUp();
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
  }

  // A square outline of one curve per side, 3 units across, and a knife in
  // the middle.
  static nlohmann::json Square() {
    return {{"floor", "sprites/draw_body/floor_wood.svg"},
            {"shape", "sprites/draw_body/shape_sprawled.svg"},
            {"path",
             {{-1.5, -1.5},
              {-0.5, -1.5},
              {0.5, -1.5},
              {1.5, -1.5},
              {1.5, -0.5},
              {1.5, 0.5},
              {1.5, 1.5},
              {0.5, 1.5},
              {-0.5, 1.5},
              {-1.5, 1.5},
              {-1.5, 0.5},
              {-1.5, -0.5},
              {-1.5, -1.5}}},
            {"weapon", "sprites/weapons/knife.svg"}};
  }

  DrawMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    return Start(harness::StepScene::AuthoredStep<Vantor::DrawBodySettings>(Vantor::MiniGameType::DrawBody,
                                                                            "DrawBody", settings, place));
  }

  // A step as a case file gives it, started as the case runner starts it,
  // with the camera at its place.
  DrawMinigameManager& Start(const Vantor::MinigameTemplate& authored) {
    step = authored;
    StartScene({step.position.x, step.position.y}, [this](engine::Transform& canvas) {
      panel = &DrawMinigamePanel::Create(canvas, assets.get());
    });
    CreateFX(&gameSettings).SetHaptics(&motor);
    manager = &MakeStep<DrawMinigameManager>(Vantor::DrawBodyKind(), "DrawBody");
    return *manager;
  }

  // A finger down in the middle of the screen (any finger anywhere draws).
  void Press() {
    touch.Press({270.0f, 480.0f});
    Run(1);
  }
  void Lift() {
    touch.Release();
    Run(1);
  }
  // Frames with the finger down until `count` points are drawn (or `limit` frames pass).
  void DrawUntil(int count, int limit = 2000) {
    for (int i = 0; i < limit && manager->DrawnCount() < count; ++i) Run(1);
  }

  DrawMinigamePanel* panel = nullptr;
  DrawMinigameManager* manager = nullptr;
};

}  // namespace drawtest
