#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "harness/MinigameRig.h"
#include "minigames/snapface/SnapfaceAutoplay.h"
#include "minigames/snapface/SnapfaceKind.h"
#include "minigames/snapface/SnapfaceMinigameManager.h"
#include "minigames/snapface/SnapfaceMinigamePanel.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "root/GameRandom.h"

namespace snapfacetest {

using Vantor::SnapfaceMinigameManager;
using Vantor::Scene::MainScene::UI::SnapfaceMinigamePanel;
using SnapfaceType = SnapfaceMinigameManager::SnapfaceType;

// Numbers start at 1 and are padded to two digits: the stem "sprites/dna/dna_" with a count of 8
// gives dna_01.svg to dna_08.svg, and from 10 on the extra zero is dropped. A count of 0 gives an
// empty list.
inline std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> pictures;
  for (int i = 1; i <= count; ++i) {
    pictures.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i) + ".svg");
  }
  return pictures;
}

// A face-assembly step on the real root, with the main scene's parts it
// needs: a camera at the step's place, a canvas with the touch surface and the
// panel, pointer routing, 2D touch areas, tweens and the software renderer.
// The pools are the band-cut pictures of docs/art.md.
class SnapfaceRig : public harness::MinigameRig {
 protected:
  SnapfaceRig() : MinigameRig("snapface-shots") {}
  explicit SnapfaceRig(harness::HeadlessHarness::Options options) : MinigameRig("snapface-shots", options) {}

  void SetUp() override {
    MinigameRig::SetUp();
    content.assets.faceSprites = Numbered("sprites/faces/face_", 8);
    content.assets.weaponSprites = {"sprites/weapons/knife.svg",      "sprites/weapons/revolver.svg",
                                    "sprites/weapons/hammer.svg",     "sprites/weapons/crowbar.svg",
                                    "sprites/weapons/wrench.svg",     "sprites/weapons/axe.svg",
                                    "sprites/weapons/candlestick.svg"};
    content.assets.dnaSprites = Numbered("sprites/dna/dna_", 8);
    content.assets.fingerprintSprites = Numbered("sprites/fingerprints/fingerprint_", 8);
    services.haptics = &motor;
    Vantor::GameRandom::Seed(7);
  }

  static nlohmann::json Authored(SnapfaceType type) {
    switch (type) {
      case SnapfaceType::Weapon:
        return {{"type", "Weapon"}, {"targetSprite", "sprites/weapons/hammer.svg"}};
      case SnapfaceType::DNA:
        return {{"type", "DNA"}, {"targetSprite", "sprites/dna/dna_03.svg"}};
      case SnapfaceType::Fingerprint:
        return {{"type", "Fingerprint"}, {"targetSprite", "sprites/fingerprints/fingerprint_05.svg"}};
      case SnapfaceType::Face:
        break;
    }
    // Strips 0, 1 and 3 are flagged active, 2 and 4 are not. otherPartCount is left out, so the
    // reader's default applies.
    return {{"type", "Face"},
            {"targetSprite", "sprites/faces/face_04.svg"},
            {"activeParts", {true, true, false, true, false}},
            {"finalFaceSprite", "sprites/suspects/portrait_04.svg"}};
  }

  // The step at world (x, y) = `place`, started as the case runner starts it.
  SnapfaceMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    StartScene(place, [this](engine::Transform& canvas) {
      panel = &SnapfaceMinigamePanel::Create(canvas, assets.get());
    });
    step = harness::StepScene::AuthoredStep<Vantor::SnapfaceSettings>(Vantor::MiniGameType::Snapface,
                                                                      "Snapface", settings, place);
    manager = &MakeStep<SnapfaceMinigameManager>(Vantor::SnapfaceKind(), "Snapface");
    return *manager;
  }

  void PastStartDelay() { RunSeconds(SnapfaceMinigameManager::kStartDelay + 0.05f); }

  engine::Vec2 RowPoint(int row, float worldOffsetX = 0.0f) const {
    return touch.ScreenPointOfWorld(manager->RowCentre(row) + engine::Vec3{worldOffsetX, 0.0f, 0.0f});
  }
  // Press on a row, move by `worldDx`, release; then the slide plays out.
  void Swipe(int row, float worldDx) {
    touch.Drag(RowPoint(row), RowPoint(row, worldDx), 0.1f);
    while (touch.Busy()) Run(1);
    // The drag is over once Busy turns false; two more frames let the release be handled before
    // the slide's own time is counted.
    Run(2);
    RunSeconds(SnapfaceMinigameManager::kSlideSeconds + 0.05f);
  }
  // One pixel is this many world units on this screen.
  float WorldPerPixel() const { return 10.0f / static_cast<float>(engine::Camera::ScreenSize().y); }

  SnapfaceMinigamePanel* panel = nullptr;
  SnapfaceMinigameManager* manager = nullptr;
};

}  // namespace snapfacetest
