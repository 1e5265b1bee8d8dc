/*
 * Runs tweens on scene objects through the headless frame loop, at eight frames per second, and
 * checks the objects afterwards. Each tween is bound to a component, and that binding lets it be
 * completed or killed through the component or its object and end when the object is destroyed.
 * The manager is attached to the harness's application, so running frames is what advances it.
 * Time scale is shared by the whole process and is put back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "harness/HeadlessHarness.h"

// Tweens on real scene objects, advanced by the frame loop's tweens phase.

using engine::Color;
using engine::GameObject;
using engine::Tween;
using engine::Vec3;

namespace {

// A graphic as the rendering and UI code will offer it.
class Tint : public engine::Component, public engine::IColorTarget {
 public:
  Color GetColor() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }

 private:
  Color m_color = Color::White();
};

// Duck-typed like the UI's image: a fill amount by name, no interface.
class Gauge : public engine::Component {
 public:
  float FillAmount() const { return m_fill; }
  void SetFillAmount(float fill) { m_fill = fill; }

 private:
  float m_fill = 0.0f;
};

harness::HeadlessHarness::Options EighthSecondFrames() {
  harness::HeadlessHarness::Options options;
  // An eighth of a second is exact in binary, so eight frames add up to 1 s without rounding.
  options.fixedDeltaTime = 0.125;
  return options;
}

class TweenSceneTest : public ::testing::Test {
 protected:
  // Restores the normal time scale even when a test returns early, since a stopped clock would
  // freeze the scaled tweens of later tests.
  ~TweenSceneTest() override { engine::Time::SetTimeScale(1.0f); }

  harness::HeadlessHarness m_harness{EighthSecondFrames()};
  // Declared after the harness because it takes the harness's application. Members are destroyed
  // in reverse, so the manager goes first.
  engine::TweenManager m_tweens{&m_harness.App()};
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST_F(TweenSceneTest, EachKindOfTweenEndsOnItsTarget) {
  auto& parent = GameObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  auto& box = GameObject::Create("box", &parent.GetTransform());
  auto& other = GameObject::Create("other");
  auto& tint = box.AddComponent<Tint>();
  auto& gauge = box.AddComponent<Gauge>();

  Tween::Move(box.GetTransform(), {0, 5, 0}, 1.0f).SetEase(engine::Ease::OutBack);  // world space
  Tween::LocalMove(other.GetTransform(), {1, 2, 3}, 1.0f);
  Tween::Scale(box.GetTransform(), 3.0f, 1.0f);
  Tween::LocalRotate(other.GetTransform(), {0, 0, 90}, 1.0f);
  Tween::Color(tint, Color{1, 0, 0, 1}, 1.0f);
  Tween::Fade(tint, 0.25f, 0.5f).SetDelay(0.5f);  // after the colour tween has set alpha... to 1
  Tween::Fill(gauge, 0.75f, 1.0f);
  // Twelve frames, half a second more than the longest tween needs, so all of them have ended and
  // left the manager.
  m_harness.RunSeconds(1.5);

  ExpectNear(box.GetTransform().Position(), {0, 5, 0});
  // The move was given in world space. With the parent at x = 10, reaching world x = 0 takes a
  // local x of -10.
  ExpectNear(box.GetTransform().LocalPosition(), {-10, 5, 0});
  ExpectNear(other.GetTransform().LocalPosition(), {1, 2, 3});
  ExpectNear(box.GetTransform().LocalScale(), Vec3(3.0f));
  ExpectNear(other.GetTransform().LocalEulerAngles(), {0, 0, 90});
  EXPECT_EQ(tint.GetColor().r, 1.0f);
  EXPECT_EQ(tint.GetColor().g, 0.0f);
  EXPECT_EQ(gauge.FillAmount(), 0.75f);
  EXPECT_EQ(m_tweens.ActiveCount(), 0);
}

TEST_F(TweenSceneTest, PunchesSwingAndSettleWhereTheyStarted) {
  auto& box = GameObject::Create("box");
  box.GetTransform().SetLocalPosition({1, 1, 0});
  Tween::PunchPosition(box.GetTransform(), {0, 2, 0}, 1.0f, 4, 0.5f);
  Tween::PunchScale(box.GetTransform(), Vec3(0.5f), 1.0f);
  Tween::PunchRotation(box.GetTransform(), {0, 0, 30}, 1.0f);
  // Both extremes begin at the starting height of 1. They are sampled after every frame because
  // the swing leaves no trace in the final position.
  float highest = 1.0f, lowest = 1.0f;
  for (int frame = 0; frame < 8; ++frame) {
    m_harness.RunFrames(1);
    highest = std::max(highest, box.GetTransform().LocalPosition().y);
    lowest = std::min(lowest, box.GetTransform().LocalPosition().y);
  }
  // The punch is 2 units upwards from y = 1, so passing 2 means that more than half of it was seen
  // at a frame's end.
  EXPECT_GT(highest, 2.0f);  // knocked up
  EXPECT_LT(lowest, 1.0f);   // and swung past the start
  m_harness.RunFrames(1);
  ExpectNear(box.GetTransform().LocalPosition(), {1, 1, 0});
  ExpectNear(box.GetTransform().LocalScale(), Vec3(1.0f));
  ExpectNear(box.GetTransform().LocalEulerAngles(), {0, 0, 0});
}

TEST_F(TweenSceneTest, DestroyingTheTargetEndsItsTweensWithoutCallbacks) {
  auto& doomed = GameObject::Create("doomed");
  auto& kept = GameObject::Create("kept");
  std::vector<std::string> calls;
  auto move =
      Tween::Move(doomed.GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("doomed"); });
  auto tint = Tween::Fade(doomed.AddComponent<Tint>(), 0.0f, 1.0f).OnUpdate([&] { calls.push_back("tint"); });
  Tween::Move(kept.GetTransform(), {5, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("kept"); });
  m_harness.RunFrames(2);
  // Drops what the fade's OnUpdate logged in the first two frames. From here on, an entry from the
  // destroyed object would be an error.
  calls.clear();
  auto held = Tween::Scale(doomed.GetTransform(), 2.0f, 1.0f).Pause();  // paused: still bound
  doomed.Destroy();
  // With the two frames before, this makes 1.25 s, enough for the surviving 1 s tween to complete
  // and log.
  m_harness.RunSeconds(1.0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(tint.IsActive());
  EXPECT_FALSE(held.IsActive()) << "a paused tween goes with its target too";
  EXPECT_EQ(m_tweens.ActiveCount(), 0);
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(TweenSceneTest, KillAndCompleteByTargetOrByObject) {
  auto& a = GameObject::Create("a");
  auto& b = GameObject::Create("b");
  int completes = 0;
  Tween::Move(a.GetTransform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
  Tween::Fade(a.AddComponent<Tint>(), 0.0f, 1.0f).OnComplete([&] { ++completes; });
  Tween::Move(b.GetTransform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
  m_harness.RunFrames(2);
  // By object: its transform's tween and its tint's, completed at once.
  EXPECT_EQ(Tween::Complete(a), 2);
  ExpectNear(a.GetTransform().Position(), {4, 0, 0});
  EXPECT_EQ(a.GetComponent<Tint>()->GetColor().a, 0.0f);
  EXPECT_EQ(completes, 2);
  // By component, without completing: the value stays where it got to.
  EXPECT_EQ(Tween::Kill(b.GetTransform()), 1);
  const float stopped = b.GetTransform().Position().x;
  m_harness.RunSeconds(1.0);
  // A further second would have carried a live tween to x = 4. An unchanged x shows that the kill
  // stopped it, and the completion count stays at 2.
  EXPECT_EQ(b.GetTransform().Position().x, stopped);
  EXPECT_GT(stopped, 0.0f);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenSceneTest, UnscaledTweensPlayWhileGameTimeIsStopped) {
  auto& menu = GameObject::Create("menu");
  auto& world = GameObject::Create("world");
  // Linear easing makes the half-way check exact: two frames are 0.25 s of the 0.5 s.
  Tween::LocalMove(menu.GetTransform(), {1, 0, 0}, 0.5f).SetUnscaledTime().SetEase(engine::Ease::Linear);
  Tween::LocalMove(world.GetTransform(), {1, 0, 0}, 0.5f);
  engine::Time::SetTimeScale(0.0f);  // as while an ad plays
  m_harness.RunFrames(2);
  EXPECT_NEAR(menu.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(world.GetTransform().LocalPosition().x, 0.0f);
  m_harness.RunFrames(2);
  EXPECT_EQ(menu.GetTransform().LocalPosition().x, 1.0f);
  engine::Time::SetTimeScale(1.0f);
  // The world tween lost no progress while time stood still. It needs its full 0.5 s, four frames,
  // once the scale is back at 1.
  m_harness.RunFrames(4);
  EXPECT_EQ(world.GetTransform().LocalPosition().x, 1.0f);
}
