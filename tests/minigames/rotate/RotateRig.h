#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/rotate/RotateAutoplay.h"
#include "minigames/rotate/RotateKind.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/rotate/RotateSettings.h"

namespace rotatetest {

using Vantor::RotateMinigameManager;
using Vantor::Scene::MainScene::UI::RotateMinigamePanel;

// A step's settings as a case file gives them.
inline std::shared_ptr<const Vantor::RotateSettings> ReadSettings(const nlohmann::json& settings) {
  return Vantor::RotateSettings::Read(
      engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
}

// A rotate step on the real root with the main scene's parts it needs: the
// main camera at the step's place (whose world units the finger is read in),
// a canvas with the touch surface and the panel, the effects director, tweens
// and, for screenshots, the software renderer.
class RotateRig : public harness::MinigameRig {
 protected:
  RotateRig() : MinigameRig("rotate-shots") {}

  // A print on the bottle's label, the bottle turned its back to the camera.
  static nlohmann::json Bottle() {
    return {{"evidenceType", "Fingerprint"},
            {"object", "rotate/bottle.json"},
            {"trace", "sprites/fingerprints/fingerprint_04.svg"},
            {"spot", "label"},
            {"startRotation", {0.0, 180.0, 0.0}}};
  }

  RotateMinigameManager& Start(const nlohmann::json& settings, engine::Vec3 place = {0.0f, 0.0f, 0.0f}) {
    StartRoot();
    // The finger's world units follow the window, whatever screen an earlier test drew on.
    engine::Camera::SetScreenSize({540, 960});
    step.kind = Vantor::MiniGameType::Rotate;
    step.kindName = "Rotate";
    step.position = place;
    step.settings = ReadSettings(settings);
    StartScene({place.x, place.y}, [this](engine::Transform& canvas) {
      panel = &RotateMinigamePanel::Create(canvas, assets.get());
    });
    CreateFX(&gameSettings);
    manager = &MakeStep<RotateMinigameManager>(Vantor::RotateKind(), "Rotate");
    return *manager;
  }

  // Screen pixels per world unit of the main camera: the finger's scale.
  float PixelsPerUnit() const { return engine::Camera::Main()->PixelsPerUnit(); }
  engine::Vec2 Middle() const { return {270.0f, 480.0f}; }

  // Turns the object so its trace faces the camera square on.
  void FaceTheCamera() {
    engine::Transform& object = manager->Object().GetTransform();
    const engine::Vec3 facing = manager->TraceFacing();
    const engine::Vec3 target{0.0f, 0.0f, -1.0f};
    engine::Vec3 axis = glm::cross(facing, target);
    if (glm::length(axis) < 1e-5f) axis = {0.0f, 1.0f, 0.0f};  // turned right round
    const float angle = std::acos(std::clamp(glm::dot(facing, target), -1.0f, 1.0f));
    object.SetRotation(glm::angleAxis(angle, glm::normalize(axis)) * object.Rotation());
  }

  RotateMinigamePanel* panel = nullptr;
  RotateMinigameManager* manager = nullptr;
};

}  // namespace rotatetest
