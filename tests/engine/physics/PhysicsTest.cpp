/*
 * Casts rays and line segments at a turned box and a scaled sphere and checks the collider,
 * distance, point and normal of each hit against values worked out by hand. SetUp builds the same
 * two objects for each test, the crate on layer 0 and the ball on layer 2. The casts are static
 * calls and no physics step is run, so they work from the objects' current transforms and enabled
 * states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A crate turned 45 degrees about Y, 5 units ahead.
    auto& crate = m_scene.CreateObject("crate");
    crate.GetTransform().SetPosition({0, 0, 5});
    crate.GetTransform().SetEulerAngles({0, 45, 0});
    m_box = &crate.AddComponent<BoxCollider>();
    m_box->SetSize({2, 2, 2});
    // A ball scaled twice: radius 1 in the world.
    auto& ball = m_scene.CreateObject("ball");
    ball.GetTransform().SetPosition({4, 0, 5});
    ball.GetTransform().SetLocalScale({2, 2, 2});
    ball.SetLayer(2);
    ball.AddComponent<SphereCollider>();
  }

  SceneManager m_scenes;
  Scene& m_scene = m_scenes.CreateScene("casts");
  BoxCollider* m_box = nullptr;
};

}  // namespace

TEST_F(PhysicsTest, RaycastAndLinecastHitsAndMisses) {
  // Rays 0.3 off the crate's centre line meet one of its turned faces:
  // the face plane is 1 unit (half the size) from the centre along its normal.
  const float r2 = std::sqrt(2.0f);
  // The x and z parts of a unit normal at 45 degrees, about 0.707.
  const float s = std::sqrt(0.5f);
  struct Case {
    const char* name;
    Vec3 origin, direction;
    float maxDistance;
    std::uint32_t mask;
    std::string collider;  // empty: no hit
    float distance;
    Vec3 normal;
  };
  // For the first ray the face has the normal (s, 0, -s), so s * 0.3 - s * (z - 5) = 1 and z = 5.3
  // - r2, about 3.886. The short ray ends 0.1 before that; its direction has length 2, so it would
  // reach the face if the limit were counted in direction lengths instead of units. A ray that
  // starts inside a collider does not hit it, and a zero direction is a plain miss.
  const std::vector<Case> cases = {
      {"crate face ahead", {0.3f, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, "crate", 5.3f - r2, {s, 0, -s}},
      {"too short", {0.3f, 0, 0}, {0, 0, 2}, 5.2f - r2, Physics::kAllLayers, "", 0, {}},
      {"ball from the side", {10, 0, 5}, {-1, 0, 0}, 100, Physics::kAllLayers, "ball", 5, {1, 0, 0}},
      {"ball masked out", {10, 0, 5.3f}, {-2, 0, 0}, 100, 1u << 0, "crate", 10.3f - r2, {s, 0, s}},
      {"nearest of two",
       {-10, 0, 5.3f},
       {1, 0, 0},
       100,
       Physics::kAllLayers,
       "crate",
       10.3f - r2,
       {-s, 0, s}},
      {"above everything", {0, 3, 0}, {0, 0, 1}, 100, Physics::kAllLayers, "", 0, {}},
      {"from inside the crate", {0, 0, 5}, {0, 0, 1}, 100, Physics::kAllLayers, "", 0, {}},
      {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, Physics::kAllLayers, "", 0, {}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, "", 0, {}},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit, c.mask);
    ASSERT_EQ(found, !c.collider.empty()) << c.name;
    // Leaves before the direction is normalised below, which has no meaning for the zero
    // direction.
    if (!found) continue;
    EXPECT_EQ(hit.collider->Name(), c.collider) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0, 1e-4f)
        << c.name;
    EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-4f) << c.name;
  }

  RaycastHit hit;
  EXPECT_TRUE(Physics::Linecast({10, 0, 5}, {0, 0, 5}, hit));
  EXPECT_EQ(hit.collider->Name(), "ball");
  EXPECT_NEAR(hit.point.x, 5, 1e-4f);
  // The ball's surface is at x = 4 + 1 = 5, so a segment that stops at 5.1 does not reach it. The
  // one above runs on through the crate as well and must report the nearer ball.
  EXPECT_FALSE(Physics::Linecast({10, 0, 5}, {5.1f, 0, 5}, hit));
}

TEST_F(PhysicsTest, DisabledColliderIsNotHit) {
  RaycastHit hit;
  m_box->SetEnabled(false);
  // The ball at x = 4 is out of this ray's way, so a miss means that the crate is gone.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  m_box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  // The collider stays enabled here; deactivating its object has to hide it as well.
  m_box->GetGameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
}
