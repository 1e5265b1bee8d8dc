/*
 * Checks the arithmetic and the hierarchy of transforms: world values built from local ones,
 * reparenting, lookup by path, sibling order and the conversion between Euler angles and
 * quaternions. The fixture supplies a parent with one child, and tests add further objects as
 * needed. World values are read right after a change, without running a frame, so they must be up
 * to date at once.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "harness/HeadlessHarness.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

// Compares component by component, so equal turns written differently do not match: an angle of
// 270 is not near -90.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
 protected:
  harness::HeadlessHarness h;
  // Must stay above the child, whose initialiser takes its address as the parent.
  Transform& parent = GameObject::Create("parent").GetTransform();
  Transform& child = GameObject::Create("child", &parent).GetTransform();
};

TEST_F(TransformTest, WorldValuesComposeParentTranslationRotationAndScale) {
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({1, 0, 0});

  // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by
  // 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
  ExpectNear(child.Position(), {10, 2, 0});
  ExpectNear(child.EulerAngles(), {0, 0, 90});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});

  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is (4, 0, 0),
  // and halved (2, 0, 0).
  child.SetPosition({10, 4, 0});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  parent.SetLocalPosition({0, 0, 0});  // moving the parent moves the cached child matrix too
  ExpectNear(child.Position(), {0, 4, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
  parent.SetLocalPosition({5, 5, 0});
  parent.SetLocalScale({2, 2, 1});
  Transform& other = GameObject::Create("other").GetTransform();
  other.SetLocalPosition({7, 9, 0});

  // With true the world values stay and the local ones are recomputed: (7 - 5) / 2 = 1 and (9 - 5)
  // / 2 = 2. With false, further down, the local (1, 2, 0) stays and becomes the world position
  // once there is no parent.
  ASSERT_TRUE(other.SetParent(&parent, true));
  ExpectNear(other.Position(), {7, 9, 0});
  ExpectNear(other.LocalPosition(), {1, 2, 0});
  ExpectNear(other.LocalScale(), {0.5f, 0.5f, 1});

  ASSERT_TRUE(other.SetParent(nullptr, false));
  ExpectNear(other.Position(), {1, 2, 0});
  EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(TransformTest, RefusesCyclesAndFindsByPath) {
  Transform& grandchild = GameObject::Create("grandchild", &child).GetTransform();
  // A transform may not go below itself or one of its descendants. The refusal is a false return,
  // not an exception, and leaves the hierarchy as it was.
  EXPECT_FALSE(parent.SetParent(&grandchild));
  EXPECT_FALSE(parent.SetParent(&parent));
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(parent.Find("child/grandchild"), &grandchild);
  EXPECT_EQ(parent.Find("child/nobody"), nullptr);
  EXPECT_EQ(&grandchild.Root(), &parent);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Transform& second = GameObject::Create("second", &parent).GetTransform();
  Transform& third = GameObject::Create("third", &parent).GetTransform();
  // Children start in order of creation: child, second, third. This makes it third, child, second,
  // and moving child to the end gives third, second, child.
  third.SetAsFirstSibling();
  EXPECT_EQ(&parent.GetChild(0), &third);
  EXPECT_EQ(child.GetSiblingIndex(), 1u);
  child.SetAsLastSibling();
  EXPECT_EQ(&parent.GetChild(2), &child);
  EXPECT_EQ(second.GetSiblingIndex(), 1u);
}

TEST(TransformEulerTest, EulerAnglesRoundTripThroughQuaternions) {
  const Vec3 cases[] = {{0, 0, 0},   {0, 0, 45},   {0, 0, 270},   {30, 0, 0},
                        {0, 120, 0}, {10, 20, 30}, {80, 200, 300}};
  for (const Vec3& degrees : cases) {
    const Quat q = Transform::EulerToQuat(degrees);
    const Quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
    // q and -q are the same rotation, so the dot product may be 1 or -1. Comparing its absolute
    // value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f)
        << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat({0, 0, -90})), {0, 0, 270});
  // A 2D turn is a turn about Z: (1, 0) goes to (0, 1).
  ExpectNear(Transform::EulerToQuat({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
}

}  // namespace
