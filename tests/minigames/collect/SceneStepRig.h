#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/common/MinigameKind.h"

namespace scenesteptest {

// A step of a kind whose scene lives in the world (Collect, Puzzle) on the
// real root, with the main scene's parts it needs: a camera at the step's
// place, a canvas with the touch surface and the kind's panel, pointer
// routing, 2D physics, tweens and, for screenshots, the software renderer.
class SceneStepRig : public harness::MinigameRig {
 protected:
  SceneStepRig() : MinigameRig("scene-step-shots") {}

  void SetUp() override {
    MinigameRig::SetUp();
    services.haptics = &motor;
  }

  // The step made by the kind's own factory and started as the case runner starts it.
  Vantor::AMinigameManager& StartStep(const Vantor::MinigameKind& kind, Vantor::MiniGameType type,
                                      const char* name, const nlohmann::json& settings, engine::Vec2 place) {
    step.kind = type;
    step.kindName = name;
    step.position = {place.x, place.y, 0.0f};
    step.settings = kind.ReadSettings(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    return MakeStep<Vantor::AMinigameManager>(kind, name);
  }

  int Pulses(platform::HapticImpact impact) const {
    return static_cast<int>(std::count(motor.pulses.begin(), motor.pulses.end(), impact));
  }
};

}  // namespace scenesteptest
