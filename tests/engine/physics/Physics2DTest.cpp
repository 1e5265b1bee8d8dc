/*
 * Tests point queries, trigger calls and body movement of the 2D physics, without an Application.
 * The fixture owns a scene and a Physics2D; tests place objects through Object(), move them by
 * their transforms and advance time only through Steps(). Queries and the disabling of a collider
 * take effect without a step, whereas new contacts are found during one. TriggerLog keeps the
 * calls in order, so a repeated or missing call shows up in the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Writes down every trigger call its object receives.
class TriggerLog : public Component {
 public:
  std::vector<std::string> calls;
  void OnTriggerEnter2D(Collider2D& other) override { calls.push_back("enter " + other.Name()); }
  void OnTriggerExit2D(Collider2D& other) override { calls.push_back("exit " + other.Name()); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  GameObject& Object(const std::string& name, Vec2 position, int layer = 0) {
    GameObject& object = m_scene.CreateObject(name);
    object.GetTransform().SetPosition(Vec3(position, 0.0f));
    object.SetLayer(layer);
    return object;
  }
  void Steps(int count) {
    // Sixty steps make one second, so Steps(30) stands for half a second.
    for (int i = 0; i < count; ++i) m_physics.Step(1.0f / 60.0f);
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->Name());
    return names;
  }

  SceneManager m_scenes;
  Scene& m_scene = m_scenes.CreateScene("physics");
  // Members are destroyed in reverse order, so the physics goes before the scenes that hold the
  // colliders.
  Physics2D m_physics;
};

}  // namespace

TEST_F(Physics2DTest, PointQueryByLayerMask) {
  Object("box", {0, 0}, 0).AddComponent<BoxCollider2D>().SetSize({2, 2});
  Object("coin", {0.5f, 0}, 3).AddComponent<CircleCollider2D>().SetRadius(0.25f);
  // An L shape: its notch at (5.75, 0.75) is outside.
  Object("ell", {5, 0}, 4)
      .AddComponent<PolygonCollider2D>()
      .SetPoints({{0, 0}, {1, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 1}});
  auto& turned = Object("turned", {0, 5}, 0);
  // Before the turn the box reaches 2 units sideways and 0.25 up; after it, the reverse. So (0,
  // 6.8), 1.8 above the centre, is a hit and (1.5, 5) is a miss, although an unturned box would
  // give the opposite answers.
  turned.AddComponent<BoxCollider2D>().SetSize({4, 0.5f});
  turned.GetTransform().SetEulerAngles({0, 0, 90});  // now 0.5 wide, 4 high

  struct Case {
    Vec2 point;
    std::uint32_t mask;
    std::vector<std::string> hits;
  };
  // The order of the names counts: the lists are compared as they are, and OverlapPoint has to
  // return the first of them. At (0.5, 0) that is "box", with "coin" second, unless the mask
  // leaves only one of the two.
  const std::vector<Case> cases = {
      {{0.5f, 0}, Physics2D::kAllLayers, {"box", "coin"}},
      {{0.5f, 0}, 1u << 3, {"coin"}},
      {{0.5f, 0}, 1u << 0, {"box"}},
      {{0.5f, 0}, 1u << 5, {}},
      {{-0.9f, 0.9f}, Physics2D::kAllLayers, {"box"}},
      {{1.1f, 0}, Physics2D::kAllLayers, {}},
      {{5.25f, 0.75f}, Physics2D::kAllLayers, {"ell"}},
      {{5.75f, 0.75f}, Physics2D::kAllLayers, {}},
      {{0, 6.8f}, Physics2D::kAllLayers, {"turned"}},
      {{1.5f, 5}, Physics2D::kAllLayers, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.hits) << c.point.x << "," << c.point.y;
    Collider2D* first = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(first == nullptr ? "" : first->Name(), c.hits.empty() ? "" : c.hits.front());
  }
}

TEST_F(Physics2DTest, CollidersFollowTheirTransformAndDisabledOnesAreGone) {
  auto& object = Object("box", {0, 0});
  auto& box = object.AddComponent<BoxCollider2D>();
  object.GetTransform().SetPosition({10, 0, 0});
  // No step has run since the move, so the query itself has to take up the changed transform.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &box);
  object.GetTransform().SetLocalScale({3, 3, 1});
  // Scaled by 3, the unit box reaches 1.5 from its centre, up to x = 11.5. At scale 1 it would end
  // at 10.5 and miss this point.
  EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0}), &box);
  EXPECT_TRUE(box.OverlapPoint({11.4f, 1.4f}));

  box.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
  box.SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &box);
  // The collider itself is still enabled here; an inactive object is enough to take it out of the
  // queries.
  object.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
}

TEST_F(Physics2DTest, TriggerEnterAndExitOncePerContactOnBothObjects) {
  auto& zone = Object("zone", {0, 0});
  zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  // Moved by code, as a dragged magnifier is: no rigidbody needed.
  auto& lens = Object("lens", {5, 0});
  auto& lensCollider = lens.AddComponent<CircleCollider2D>();
  auto& lensLog = lens.AddComponent<TriggerLog>();

  // The lens has a radius of 0.5 and the zone reaches 0.5 from its centre, so they touch at a
  // distance of 1 or less. At 5 there is nothing to report.
  Steps(2);
  EXPECT_TRUE(zoneLog.calls.empty());
  lens.GetTransform().SetPosition({0.5f, 0, 0});
  // More steps than needed, so that an enter repeated on each step would be caught.
  Steps(3);
  lens.GetTransform().SetPosition({0.2f, 0, 0});  // still inside: nothing new
  Steps(3);
  EXPECT_EQ(zoneLog.calls, std::vector<std::string>{"enter lens"});
  EXPECT_EQ(lensLog.calls, std::vector<std::string>{"enter zone"});

  lens.GetTransform().SetPosition({5, 0, 0});
  Steps(2);
  EXPECT_EQ(zoneLog.calls, (std::vector<std::string>{"enter lens", "exit lens"}));
  EXPECT_EQ(lensLog.calls, (std::vector<std::string>{"enter zone", "exit zone"}));

  // Disabling a collider inside the zone ends the contact at once.
  lens.GetTransform().SetPosition({0, 0, 0});
  Steps(1);
  lensCollider.SetEnabled(false);
  // Checked before the next step: the exit has to be told from within SetEnabled.
  EXPECT_EQ(zoneLog.calls.back(), "exit lens");
  Steps(2);
  // The four calls are enter, exit, enter, exit. The two steps after disabling must not tell the
  // same exit again.
  EXPECT_EQ(zoneLog.calls.size(), 4u);
  lensCollider.SetEnabled(true);
  Steps(1);
  // The lens has not moved, so switching its collider back on counts as a new contact with an
  // enter of its own.
  EXPECT_EQ(zoneLog.calls.size(), 5u);
  EXPECT_EQ(zoneLog.calls.back(), "enter lens");
}

TEST_F(Physics2DTest, DynamicBodyFallsAndLandsStaticAndKinematicStay) {
  auto& ground = Object("ground", {0, 0});
  ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
  auto& crate = Object("crate", {0, 10});
  crate.AddComponent<BoxCollider2D>();
  crate.AddComponent<Rigidbody2D>();
  auto& lift = Object("lift", {5, 10});
  lift.AddComponent<BoxCollider2D>();
  auto& liftBody = lift.AddComponent<Rigidbody2D>();
  liftBody.SetBodyType(RigidbodyType2D::Kinematic);
  // One unit per second for half a second takes the lift from 10 to 10.5. Gravity does not act on
  // a kinematic body, or it would end lower.
  liftBody.SetVelocity({0, 1});
  auto& pillar = Object("pillar", {-5, 10});
  pillar.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);

  Steps(30);
  // Half a second of free fall: about 9.81 / 2 * 0.25 = 1.2 units.
  EXPECT_NEAR(crate.GetTransform().Position().y, 10.0f - 1.23f, 0.1f);
  EXPECT_NEAR(lift.GetTransform().Position().y, 10.5f, 0.02f);
  EXPECT_EQ(pillar.GetTransform().Position().y, 10.0f);

  // Four more seconds; the fall of 9 units takes about 1.4 s in all, which leaves time for the
  // crate to come to rest.
  Steps(240);
  // Resting on the ground: half the ground plus half the crate.
  EXPECT_NEAR(crate.GetTransform().Position().y, 1.0f, 0.05f);
  EXPECT_NEAR(crate.GetTransform().Position().x, 0.0f, 0.01f);
}

TEST_F(Physics2DTest, ChildCollidersRideOnTheParentBody) {
  Object("ground", {0, 0}).AddComponent<BoxCollider2D>().SetSize({20, 1});
  auto& cart = Object("cart", {0, 6});
  cart.AddComponent<Rigidbody2D>();
  // The wheel has a collider but no rigidbody of its own, so its shape belongs to the body of the
  // nearest parent that has one, the cart.
  auto& wheel = m_scene.CreateObject("wheel", &cart.GetTransform());
  wheel.GetTransform().SetLocalPosition({0, -1, 0});
  auto& wheelCollider = wheel.AddComponent<CircleCollider2D>();

  Steps(300);
  // The wheel (radius 0.5) rests on the ground's top at 0.5, one unit below the cart.
  EXPECT_NEAR(cart.GetTransform().Position().y, 2.0f, 0.05f);
  // The centre of the resting wheel: ground top 0.5 plus radius 0.5. A hit here shows that the
  // child's collider moved along with the cart.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &wheelCollider);
  EXPECT_EQ(wheelCollider.AttachedRigidbody(), cart.GetComponent<Rigidbody2D>());
}

TEST_F(Physics2DTest, AContactEndedBeforeItsEnterWasToldGetsNoExit) {
  // The zone's handler switches off the second lens while the first one's
  // enter is being told: the second lens's contact began in the same step
  // but nobody has heard of it yet, so nobody may hear it end.
  class Closer : public Component {
   public:
    Collider2D* toClose = nullptr;
    void OnTriggerEnter2D(Collider2D& /*other*/) override {
      // As in the test above, disabling ends the contact at once, here in the middle of telling
      // the enters. The step therefore has to cope with a contact that vanishes while it is still
      // working through them.
      if (toClose != nullptr) toClose->SetEnabled(false);
      // Cleared so that a later enter does not disable the collider again.
      toClose = nullptr;
    }
  };
  auto& zone = Object("zone", {0, 0});
  zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& closer = zone.AddComponent<Closer>();
  auto& zoneLog = zone.AddComponent<TriggerLog>();
  auto& first = Object("first", {5, 0});
  first.AddComponent<CircleCollider2D>();
  auto& firstLog = first.AddComponent<TriggerLog>();
  auto& second = Object("second", {-5, 0});
  // The lens to switch off is the one created last. The test counts on the first lens's enter
  // being told before the second's.
  closer.toClose = &second.AddComponent<CircleCollider2D>();
  auto& secondLog = second.AddComponent<TriggerLog>();

  first.GetTransform().SetPosition({0.2f, 0, 0});
  // Both lenses are moved in before a step runs, so both contacts begin in the same one. The
  // lenses overlap each other too, but neither is a trigger, so they log nothing about one
  // another.
  second.GetTransform().SetPosition({-0.2f, 0, 0});
  // The second step would bring out an exit that is told late.
  Steps(2);
  EXPECT_EQ(zoneLog.calls, std::vector<std::string>{"enter first"});
  EXPECT_EQ(firstLog.calls, std::vector<std::string>{"enter zone"});
  EXPECT_TRUE(secondLog.calls.empty());
}
