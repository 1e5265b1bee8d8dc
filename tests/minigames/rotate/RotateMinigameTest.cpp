#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RotateRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace rotatetest {
namespace {

using engine::Quat;
using engine::Vec3;

float AngleBetween(const Quat& a, const Quat& b) {
  return glm::degrees(2.0f * std::acos(std::clamp(std::fabs(glm::dot(a, b)), 0.0f, 1.0f)));
}

class RotateMinigameTest : public RotateRig {
 protected:
  Quat ObjectRotation() const { return manager->Object().GetTransform().Rotation(); }

  // Drags from the middle of the screen by `units` of the main camera, over a
  // few frames. Each frame moves past the touch surface's drag threshold, which
  // swallows a first move shorter than itself.
  void DragBy(engine::Vec2 units, int frames = 3) {
    const engine::Vec2 pixels{units.x * PixelsPerUnit(), -units.y * PixelsPerUnit()};
    touch.Drag(Middle(), Middle() + pixels, frames / 60.0f);
    Run(frames + 3);
  }

  // A wall between the camera and the object.
  engine::GameObject& Wall() {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({3.0f, 3.0f, 0.2f});
    return wall;
  }
};

TEST_F(RotateMinigameTest, StartsWithTheObjectiveTheHintAndTheTraceFacingAway) {
  Start(Bottle());
  EXPECT_EQ(manager->GetMinigameType(), "Rotate");
  EXPECT_EQ(manager->Type(), RotateMinigameManager::EvidenceType::Fingerprint);
  EXPECT_EQ(panel->ObjectiveText(), "FIND THE FINGERPRINT");
  EXPECT_FALSE(panel->OnBackAction());
  EXPECT_TRUE(manager->TutoVisible());
  EXPECT_TRUE(panel->HintVisible());
  EXPECT_FALSE(manager->StepCamera().orthographic);
  EXPECT_FALSE(manager->TraceRenderer().twoSided);
  EXPECT_FALSE(manager->ObjectRenderer().mesh.triangles.empty());
  // The label of the bottle turned round: its picture looks away from the camera.
  EXPECT_GT(manager->TraceFacing().z, 0.99f);
  RunSeconds(0.5f);
  EXPECT_FALSE(manager->InTimer());
  EXPECT_FALSE(manager->Founded());

  TearDown();
  SetUp();
  nlohmann::json dna = Bottle();
  dna["evidenceType"] = "DNA";
  dna["trace"] = "sprites/dna/dna_03.svg";
  Start(dna);
  EXPECT_EQ(panel->ObjectiveText(), "FIND THE DNA TRACE");
}

TEST_F(RotateMinigameTest, ADragTurnsTheObject45DegreesPerUnitAboutTheScreenAxes) {
  struct Case {
    const char* name;
    engine::Vec2 drag;  // world units, x right, y up
    Vec3 turn;          // the turn expected, Euler degrees about the pivot's axes
  };
  const Case cases[] = {
      {"right", {1.0f, 0.0f}, {0.0f, -45.0f, 0.0f}},
      {"left", {-1.0f, 0.0f}, {0.0f, 45.0f, 0.0f}},
      {"up", {0.0f, 1.0f}, {45.0f, 0.0f, 0.0f}},
      {"down half", {0.0f, -0.5f}, {-22.5f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start(Bottle());
    const Quat before = ObjectRotation();
    DragBy(c.drag);
    const Quat expected = engine::Transform::EulerToQuat(c.turn) * before;
    EXPECT_LT(AngleBetween(ObjectRotation(), expected), 0.5f);
    // The pivot ends every frame at rest.
    EXPECT_LT(AngleBetween(manager->Pivot().GetTransform().LocalRotation(), Quat(1, 0, 0, 0)), 1e-3f);
  }
}

TEST_F(RotateMinigameTest, TurnsAddUpWhateverWayTheObjectFaces) {
  Start(Bottle());
  // A quarter turn left, then a quarter turn up: the second is about the
  // screen's horizontal axis, not the object's own.
  const Quat before = ObjectRotation();
  DragBy({-2.0f, 0.0f}, 12);
  DragBy({0.0f, 2.0f}, 12);
  const Quat expected = engine::Transform::EulerToQuat({90.0f, 0.0f, 0.0f}) *
                        engine::Transform::EulerToQuat({0.0f, 90.0f, 0.0f}) * before;
  EXPECT_LT(AngleBetween(ObjectRotation(), expected), 1.0f);
}

TEST_F(RotateMinigameTest, ATraceInViewAndFacingTheCameraIsFoundAfterTwoTenthsOfASecond) {
  Start(Bottle());
  FaceTheCamera();
  Run(1);
  EXPECT_TRUE(manager->InTimer());
  EXPECT_FALSE(manager->Founded());
  const int startedAt = frame;
  RunSeconds(0.15f);
  EXPECT_FALSE(manager->Founded());
  while (!manager->Founded() && frame < startedAt + 60) Run(1);
  const float confirmed = (frame - startedAt) / 60.0f;
  EXPECT_NEAR(confirmed, RotateMinigameManager::kConfirmSeconds, 2.5f / 60.0f);
  // Found: it pulses towards green and the camera turns to it and zooms in.
  RunSeconds(0.3f);
  EXPECT_GT(manager->Fingerprint().GetTransform().LocalScale().x, 1.01f);
  EXPECT_LT(manager->TraceRenderer().color.r, 0.99f);
  RunSeconds(1.0f);
  EXPECT_NEAR(manager->StepCamera().fieldOfView, RotateMinigameManager::kZoomFieldOfView, 1e-3f);
  const engine::Transform& eye = manager->StepCamera().GetTransform();
  const Vec3 toTrace = glm::normalize(manager->Fingerprint().GetTransform().Position() - eye.Position());
  EXPECT_GT(glm::dot(eye.Forward(), toTrace), 0.9999f);
  EXPECT_EQ(finishedCount, 0);
  // The win reaches the case runner 3.4 seconds after the trace first showed.
  while (finishedCount == 0 && frame < startedAt + 400) Run(1);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_NEAR((finishedAtFrame - startedAt) / 60.0f, 3.4f, 3.0f / 60.0f);
}

TEST_F(RotateMinigameTest, ABlockedViewCancelsTheWaitAndALaterClearViewStartsItAfresh) {
  Start(Bottle());
  FaceTheCamera();
  Run(6);  // a tenth of a second of the wait
  ASSERT_TRUE(manager->InTimer());
  engine::GameObject& wall = Wall();
  Run(1);
  EXPECT_FALSE(manager->InTimer());
  RunSeconds(0.5f);
  EXPECT_FALSE(manager->Founded());
  EXPECT_EQ(manager->TimerStarts(), 1);

  wall.SetActive(false);
  Run(1);
  EXPECT_TRUE(manager->InTimer());
  EXPECT_EQ(manager->TimerStarts(), 2);
  // The whole wait again, not what was left of the first.
  RunSeconds(0.15f);
  EXPECT_FALSE(manager->Founded());
  RunSeconds(0.1f);
  EXPECT_TRUE(manager->Founded());
}

TEST_F(RotateMinigameTest, ATraceInClearViewThatFacesAwayStartsNothingAndStopsNothing) {
  Start(Bottle());
  FaceTheCamera();
  // Turned 40 degrees away: still in plain view, but the picture looks past the camera.
  engine::Transform& object = manager->Object().GetTransform();
  const Quat facing = object.Rotation();
  object.SetRotation(engine::Transform::EulerToQuat({0.0f, 40.0f, 0.0f}) * facing);
  RunSeconds(0.5f);
  EXPECT_EQ(manager->TimerStarts(), 0);
  EXPECT_FALSE(manager->InTimer());

  // A wait already running survives a glance away.
  object.SetRotation(facing);
  Run(3);
  ASSERT_TRUE(manager->InTimer());
  object.SetRotation(engine::Transform::EulerToQuat({0.0f, 40.0f, 0.0f}) * facing);
  RunSeconds(0.25f);
  EXPECT_TRUE(manager->Founded());
  EXPECT_EQ(manager->TimerStarts(), 1);
}

TEST_F(RotateMinigameTest, TheObjectItselfHidesATraceOnItsFarSide) {
  Start(Bottle());
  FaceTheCamera();
  // Turned right round, the picture faces away and the bottle stands between.
  engine::Transform& object = manager->Object().GetTransform();
  object.SetRotation(engine::Transform::EulerToQuat({0.0f, 180.0f, 0.0f}) * object.Rotation());
  Run(1);
  engine::RaycastHit hit;
  const Vec3 eye = manager->StepCamera().GetTransform().Position();
  EXPECT_TRUE(engine::Physics::Linecast(eye, manager->Fingerprint().GetTransform().Position(), hit));
  EXPECT_FALSE(manager->InTimer());
}

TEST_F(RotateMinigameTest, OnceFoundDragsTurnNothing) {
  Start(Bottle());
  FaceTheCamera();
  RunSeconds(0.3f);
  ASSERT_TRUE(manager->Founded());
  const Quat found = ObjectRotation();
  DragBy({1.5f, 1.0f});
  EXPECT_LT(AngleBetween(ObjectRotation(), found), 1e-3f);
}

TEST_F(RotateMinigameTest, TheHintGoesAtTheFirstTouchForGood) {
  Start(Bottle());
  RunSeconds(0.5f);
  EXPECT_TRUE(manager->TutoVisible());
  touch.Press(Middle());
  Run(2);
  EXPECT_FALSE(manager->TutoVisible());
  EXPECT_FALSE(panel->HintVisible());
  touch.Release();
  RunSeconds(2.0f);
  EXPECT_FALSE(manager->TutoVisible());
  EXPECT_FALSE(panel->HintVisible());
}

TEST_F(RotateMinigameTest, ACollectedClueWinsAtOnce) {
  Start(Bottle());
  manager->OnClueCollected();
  Run(2);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(RotateMinigameTest, TheBuiltInPlayerTurnsEveryShippedObjectUntilItsTraceIsFound) {
  struct Case {
    const char* object;
    const char* spot;
    Vec3 start;
  };
  const Case cases[] = {
      {"rotate/bottle.json", "label", {0.0f, 180.0f, 0.0f}},
      {"rotate/bottle.json", "base", {20.0f, 30.0f, 0.0f}},
      {"rotate/phone.json", "back", {10.0f, 0.0f, 0.0f}},
      {"rotate/box.json", "side", {0.0f, -60.0f, 0.0f}},
      {"rotate/box.json", "top", {-10.0f, 40.0f, 0.0f}},
      {"rotate/mug.json", "back", {0.0f, 30.0f, 0.0f}},
      {"rotate/mug.json", "rim", {30.0f, 150.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " " + c.spot);
    TearDown();
    SetUp();
    nlohmann::json settings = Bottle();
    settings["object"] = c.object;
    settings["spot"] = c.spot;
    settings["startRotation"] = {c.start.x, c.start.y, c.start.z};
    Start(settings, {40.0f, 0.0f, 0.0f});
    Vantor::RotateAutoplay player;
    for (int i = 0; i < 60 * 20 && !manager->Founded(); ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    EXPECT_TRUE(manager->Founded());
  }
}

TEST_F(RotateMinigameTest, EveryShippedRotateStepIsFoundByTheBuiltInPlayerFromItsStart) {
  int steps = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CASEFILE_ASSETS_DIR "/cases")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const nlohmann::json level = nlohmann::json::parse(file);
    for (const nlohmann::json& minigame : level.at("minigames")) {
      if (minigame.at("kind") != "Rotate") continue;
      SCOPED_TRACE(entry.path().filename().string() + " " + minigame.at("settings").dump());
      ++steps;
      TearDown();
      SetUp();
      Start(minigame.at("settings"), {20.0f, 0.0f, 0.0f});
      Vantor::RotateAutoplay player;
      for (int i = 0; i < 60 * 20 && !manager->Founded(); ++i) {
        player.Play(*manager, touch, false);
        Run(1);
      }
      EXPECT_TRUE(manager->Founded());
    }
  }
  EXPECT_GE(steps, 4);
}

}  // namespace
}  // namespace rotatetest
