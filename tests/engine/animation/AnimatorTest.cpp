/*
 * Steps an Animator through a small state graph in a headless engine and checks its state, the
 * values written to a child object and the events heard. The fixture builds a drawer object with a
 * "Lid" child, a Drawer that listens for events and an Animator running the graph from
 * DrawerController. Tests set parameters, run whole frames of 0.25 s and then read the results,
 * since transitions are taken while frames run. The last test needs no scene and exercises only
 * AnimatorController::Validate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColorTarget.h"
#include "harness/HeadlessHarness.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimationProperty;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Vec4;

namespace {

// Writes down each clip event it hears, as a minigame's drawer would react.
class Drawer : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // Holds a reference to the test's own list, so the test can read and clear what the component
  // writes.
  explicit Drawer(std::vector<std::string>& heard) : m_heard(heard) {}

 protected:
  // Handlers are matched by event name. The parameter is appended for "Opened", so the opening
  // clip's event is heard as "Opened:half".
  void Awake() override {
    RegisterAnimationEvent(
        "Opened", [this](const AnimationEvent& e) { m_heard.push_back("Opened:" + e.stringParameter); });
    RegisterAnimationEvent("Tick", [this](const AnimationEvent&) { m_heard.push_back("Tick"); });
  }

 private:
  std::vector<std::string>& m_heard;
};

// Receives what the Color track writes to the lid, so a test can read it back without drawing
// anything.
class Tint : public engine::Component, public engine::IColorTarget {
 public:
  engine::Color GetColor() const override { return m_color; }
  void SetColor(engine::Color color) override { m_color = color; }

 private:
  engine::Color m_color = engine::Color::White();
};

// A quarter is exact in binary, so sums such as 0.75 carry no rounding error and state times can
// be compared with EXPECT_EQ.
harness::HeadlessHarness::Options QuarterSecondFrames() {
  harness::HeadlessHarness::Options options;
  options.fixedDeltaTime = 0.25;
  return options;
}

// Closed (looping tick) --Open--> Opening (1 s: the lid slides, "Opened" at 0.5) --exit--> Open
// and from any state, Locked=true -> Locked.
std::shared_ptr<AnimatorController> DrawerController() {
  auto closed = std::make_shared<AnimationClip>("closed", true);
  // One loop is four frames long, with the event in the middle at the second frame.
  closed->SetLength(1.0f);
  closed->AddEvent(0.5f, "Tick");
  auto opening = std::make_shared<AnimationClip>("opening");
  // Halfway through, at 0.5 s, x is 1. The colour track below has brought green from 1 down to 0.5
  // by then.
  opening->AddTrack("Lid", AnimationProperty::Position)
      .AddKey(0.0f, Vec4(0.0f))
      .AddKey(1.0f, Vec4(2, 0, 0, 0));
  opening->AddTrack("Lid", AnimationProperty::Color)
      .AddKey(0.0f, Vec4(1.0f))
      .AddKey(1.0f, Vec4(1, 0, 0, 0.5f));
  opening->AddEvent(0.5f, "Opened", "half");
  auto open = std::make_shared<AnimationClip>("open");
  // Zero means inactive. The single key at 0 takes effect as soon as the state is entered.
  open->AddTrack("Lid", AnimationProperty::Active).AddKey(0.0f, Vec4(0.0f));
  auto locked = std::make_shared<AnimationClip>("locked");

  auto controller = std::make_shared<AnimatorController>();
  // An empty source name stands for any state. Opening to Open has no conditions and relies on its
  // exit time alone, while the others wait for a parameter to have the given value.
  controller->AddParameter("Open", AnimatorParameterType::Trigger)
      .AddParameter("Locked", AnimatorParameterType::Bool)
      .AddState("Closed", closed)
      .AddState("Opening", opening)
      .AddState("Open", open)
      .AddState("Locked", locked)
      .AddTransition("Closed", "Opening", {{"Open", true}})
      .AddTransition("Opening", "Open", {}, 1.0f)
      .AddTransition("", "Locked", {{"Locked", true}})
      .AddTransition("Locked", "Closed", {{"Locked", false}});
  return controller;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto& root = GameObject::Create("drawer");
    // The name has to match the "Lid" path of the tracks, which is looked up below the object that
    // holds the Animator.
    m_lid = &GameObject::Create("Lid", &root.GetTransform());
    m_tint = &m_lid->AddComponent<Tint>();
    root.AddComponent<Drawer>(m_heard);
    m_animator = &root.AddComponent<Animator>();
    m_animator->SetController(DrawerController());
  }

  harness::HeadlessHarness m_harness{QuarterSecondFrames()};
  std::vector<std::string> m_heard;
  // These pointers only borrow objects from the scene that the constructor fills.
  GameObject* m_lid = nullptr;
  Tint* m_tint = nullptr;
  Animator* m_animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, ATriggerReachesItsClipEventAndTheExitTimeMovesOn) {
  EXPECT_TRUE(m_animator->IsInState("Closed"));
  m_harness.RunFrames(4);  // the looping clip ticks once a loop
  EXPECT_EQ(m_heard, std::vector<std::string>{"Tick"});

  m_heard.clear();
  m_animator->SetTrigger("Open");
  // The frame that takes the transition leaves Opening at time 0. Two more frames bring it to 0.5
  // s, where the event fires and x is 1.
  m_harness.RunFrames(1);
  EXPECT_TRUE(m_animator->IsInState("Opening"));
  EXPECT_FALSE(m_animator->IsTriggerSet("Open"));  // used up by the transition
  m_harness.RunFrames(2);
  EXPECT_EQ(m_heard, std::vector<std::string>{"Opened:half"});
  EXPECT_NEAR(m_lid->GetTransform().LocalPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(m_tint->GetColor().g, 0.5f, 1e-4f);

  // These frames bring the clip to its 1 s end. Its final values must be written before Open takes
  // over, because Open has no position or colour track and simply leaves x at 2 and alpha at 0.5.
  m_harness.RunFrames(2);
  EXPECT_TRUE(m_animator->IsInState("Open"));
  EXPECT_EQ(m_lid->GetTransform().LocalPosition().x, 2.0f);
  EXPECT_EQ(m_tint->GetColor().a, 0.5f);
  EXPECT_FALSE(m_lid->ActiveSelf());  // the open clip hides the lid
  EXPECT_EQ(m_heard, std::vector<std::string>{"Opened:half"});
}

TEST_F(AnimatorTest, BoolsDriveAnyStateTransitionsBothWays) {
  m_animator->SetBool("Locked", true);
  m_harness.RunFrames(1);
  EXPECT_TRUE(m_animator->IsInState("Locked"));
  m_harness.RunFrames(3);
  EXPECT_TRUE(m_animator->IsInState("Locked"));  // not re-entered while it holds
  // Entered at time 0 on the first frame, then three frames of 0.25 s. Entering again would have
  // reset the time.
  EXPECT_EQ(m_animator->StateTime(), 0.75f);
  m_animator->SetTrigger("Open");  // no way from Locked to Opening: it waits
  // Locked must be false before the waiting trigger can matter: the way leads to Closed first and
  // from there to Opening, and two frames are enough for both steps.
  m_animator->SetBool("Locked", false);
  m_harness.RunFrames(2);
  EXPECT_TRUE(m_animator->IsInState("Opening"));
}

TEST_F(AnimatorTest, UnknownParametersAndStatesChangeNothing) {
  // If this set the bool after all, the any-state transition would move to Locked on the next
  // frame.
  m_animator->SetTrigger("Locked");  // a bool, not a trigger
  m_animator->SetBool("Nope", true);
  m_animator->Play("Nowhere");
  m_harness.RunFrames(1);
  EXPECT_TRUE(m_animator->IsInState("Closed"));
  EXPECT_FALSE(m_animator->GetBool("Locked"));
  // Play switches at once, without a frame and without a transition between the two states.
  m_animator->Play("Opening");
  EXPECT_TRUE(m_animator->IsInState("Opening"));
  EXPECT_EQ(m_animator->StateTime(), 0.0f);
}

// Answers "Tick" by handing the animator a new controller, as a minigame
// switching a prop to its broken look might.
class Swapper : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // While this is null, a tick leaves the controller alone.
  std::shared_ptr<AnimatorController> next;

 protected:
  void Awake() override {
    RegisterAnimationEvent("Tick", [this](const AnimationEvent&) {
      // Looked up when the event arrives, not in Awake, because the test adds the Animator after
      // this component.
      if (next) GetComponent<Animator>()->SetController(std::move(next));
    });
  }
};

TEST_F(AnimatorTest, AHandlerMayReplaceTheControllerWhoseEventIsBeingCalled) {
  // The swapper hears the event first, so the drawer hears it from a clip whose
  // controller the animator no longer holds.
  auto& object = GameObject::Create("prop");
  auto& swapper = object.AddComponent<Swapper>();
  object.AddComponent<Drawer>(m_heard);
  auto& animator = object.AddComponent<Animator>();
  // The test keeps no reference to this controller. Once the swapper replaces it, the clip and its
  // event must still stay alive until the drawer has been called.
  animator.SetController(DrawerController());
  swapper.next = DrawerController();
  // Both drawers write to the same list. The locked clip has no events, so the one "Tick" can only
  // come from the prop.
  m_animator->SetBool("Locked", true);  // the fixture's drawer stays quiet
  m_harness.RunFrames(2);               // the tick at 0.5 s
  EXPECT_EQ(m_heard, std::vector<std::string>{"Tick"});
  EXPECT_TRUE(animator.IsInState("Closed"));
  EXPECT_EQ(animator.StateTime(), 0.0f) << "the new controller starts from its default state";
}

TEST(AnimatorController, ValidationNamesWhatIsMissing) {
  auto clip = std::make_shared<AnimationClip>("idle");
  struct Case {
    const char* to;
    const char* parameter;
    std::string mentions;
  };
  // The controller knows just the state "Idle" and the trigger "Go", so each row breaks one thing:
  // the target, the parameter, or having no reason to leave at all. A null parameter adds no
  // condition.
  const Case cases[] = {
      {"Run", "Go", "\"Run\""},
      {"Idle", "Speed", "\"Speed\""},
      {"Idle", nullptr, "needs a condition or an exit time"},
  };
  for (const auto& c : cases) {
    AnimatorController controller;
    std::vector<engine::AnimatorCondition> conditions;
    if (c.parameter != nullptr) conditions.push_back({c.parameter, true});
    controller.AddParameter("Go", AnimatorParameterType::Trigger)
        .AddState("Idle", clip)
        .AddTransition("Idle", c.to, conditions);
    try {
      controller.Validate();
      ADD_FAILURE() << "accepted: " << c.mentions;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}
