/*
 * Pins down when component hooks run and what the object tree looks like around them: creation,
 * frames, activation, deferred destruction, lookups and the choice of which classes get frame
 * hooks. Test components write their hook calls to a shared log, and a few carry actions that
 * create, move or destroy objects from inside a hook. Tests build objects in the harness's scene,
 * run whole frames, then compare the log. Many run one frame first and clear the log, so that
 * Awake and Start do not blur the part under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "harness/HeadlessHarness.h"

namespace {

using engine::Component;
using engine::GameObject;

// Filled by the components of this file and cleared by the fixture before each test.
std::vector<std::string> g_log;

// Writes "<name>.<Hook>" for every hook, and runs an optional action on Update.
class Recorder : public Component {
 public:
  // The default id also lets the class be built with no arguments, which the test on construction
  // outside an object needs.
  explicit Recorder(std::string id = "r") : m_id(std::move(id)) {}
  // Called after "Update" is noted, so whatever the action logs follows the component's own entry.
  std::function<void(Recorder&)> onUpdate;
  // Must be set before the component awakes, since AddComponent runs Awake at once; Unique
  // therefore sets it in its constructor.
  std::function<void(Recorder&)> onAwake;

 protected:
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { g_log.push_back(m_id + "." + hook); }
  std::string m_id;
};

class ComponentLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  harness::HeadlessHarness h;
};

TEST_F(ComponentLifecycleTest, HooksRunInOrderAcrossFramesAndDestruction) {
  auto& object = GameObject::Create("a");
  object.AddComponent<Recorder>("a");
  // Awake and OnEnable have run inside AddComponent already; Start is still owed and comes with
  // the first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

  h.RunFrames(2);
  // Destroyed between frames, the object gets no more frame hooks: the next frame adds only
  // OnDisable and OnDestroy.
  object.Destroy();
  h.RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                             "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                             "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ComponentLifecycleTest, ObjectMadeDuringUpdateAwakesAtOnceAndStartsNextFrame) {
  auto& spawner = GameObject::Create("spawner").AddComponent<Recorder>("s");
  h.RunFrames(1);
  g_log.clear();
  spawner.onUpdate = [](Recorder& self) {
    g_log.push_back("spawn");
    GameObject::Create("child").AddComponent<Recorder>("c");
    // Clearing the action makes it run once; otherwise the second frame would spawn another child.
    self.onUpdate = nullptr;
  };
  h.RunFrames(2);
  // The child wakes in the middle of Update but has not started, so it misses that frame's Update
  // and LateUpdate.
  EXPECT_EQ(g_log, (std::vector<std::string>{"s.FixedUpdate", "s.Update", "spawn", "c.Awake", "c.OnEnable",
                                             "s.LateUpdate",
                                             // next frame: the newcomer starts before any fixed step
                                             "c.Start", "s.FixedUpdate", "c.FixedUpdate", "s.Update",
                                             "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  auto& parent = GameObject::Create("parent");
  auto& child = GameObject::Create("child", &parent.GetTransform());
  child.AddComponent<Recorder>("c");
  auto& killer = GameObject::Create("killer").AddComponent<Recorder>("k");
  engine::Handle<GameObject> parentHandle(parent);
  engine::Handle<GameObject> childHandle(child);
  int destroyedEvents = 0;
  // Counts the child's own event, although only the parent is destroyed; it must be raised once,
  // not once per level of the tree.
  auto subscription = child.Destroyed().Subscribe([&] { ++destroyedEvents; });
  h.RunFrames(1);
  g_log.clear();

  killer.onUpdate = [&](Recorder& self) {
    // Marks the whole subtree at once but frees nothing yet, so the references used just below are
    // still valid.
    parent.Destroy();
    EXPECT_TRUE(parentHandle.IsAlive());  // still there until the frame ends
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_TRUE(child.IsDestroying());
    self.onUpdate = nullptr;
  };
  h.RunFrames(1);
  EXPECT_FALSE(parentHandle.IsAlive());
  EXPECT_FALSE(childHandle.IsAlive());
  EXPECT_EQ(destroyedEvents, 1);
  // The child was added before the killer, so its Update had already run when it was destroyed.
  // Its LateUpdate is then skipped, while the killer's still runs.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.FixedUpdate", "k.FixedUpdate", "c.Update", "k.Update",
                                             "k.LateUpdate", "c.OnDisable", "c.OnDestroy"}))
      << "once destroyed, the child runs no more frame hooks (no LateUpdate)";
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

// Hooks of a dying parent that hand its child to a living object, or give it
// a new child: the hierarchy must stay whole once the parent is freed.
class Handover : public Component {
 public:
  std::function<void(Handover&)> onDisable;
  std::function<void(Handover&)> onDestroy;

 protected:
  void OnDisable() override {
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

TEST_F(ComponentLifecycleTest, HierarchyChangesFromTheHooksOfADyingParentLeaveNoDanglingLinks) {
  auto& keeper = GameObject::Create("keeper");
  auto& parent = GameObject::Create("parent");
  GameObject::Create("handed", &parent.GetTransform()).AddComponent<Recorder>("h");
  auto& hooks = parent.AddComponent<Handover>();
  hooks.onDisable = [&keeper](Handover& self) {
    // Moves the child away while its parent is being taken down; the links on both sides must
    // follow, or the keeper would hold a child the parent still counts.
    self.GetTransform().GetChild(0).SetParent(&keeper.GetTransform());
  };
  hooks.onDestroy = [](Handover& self) {
    // Attaches a new object to one that is about to be freed. It awakes and enables at once, so it
    // is owed its own OnDisable and OnDestroy.
    GameObject::Create("late", &self.GetTransform()).AddComponent<Recorder>("l");
  };
  h.RunFrames(1);
  g_log.clear();

  parent.Destroy();
  h.RunFrames(1);
  // The handed child heard its OnDestroy with the parent, so it goes with it;
  // the late one was made after the hooks and follows on its own.
  EXPECT_EQ(keeper.GetTransform().ChildCount(), 0u);
  EXPECT_EQ(GameObject::Find("late"), nullptr);
  // The parent's OnDestroy runs before the child's, which is why the late object's Awake and
  // OnEnable come ahead of "h.OnDestroy".
  EXPECT_EQ(g_log, (std::vector<std::string>{"h.OnDisable", "l.Awake", "l.OnEnable", "h.OnDestroy",
                                             "l.OnDisable", "l.OnDestroy"}));
}

// The shape of a scene-wide single instance: a later copy removes its own
// object from Awake.
class Unique : public Recorder {
 public:
  explicit Unique(std::string id) : Recorder(std::move(id)) {
    // Installed in the constructor so that it is in place when Awake runs. Only this class
    // installs it, which makes the static_cast below valid.
    onAwake = [](Recorder& self) {
      if (s_first.IsAlive()) {
        self.GetGameObject().Destroy();
        return;
      }
      s_first = static_cast<Unique*>(&self);
    };
  }
  // A handle instead of a raw pointer, so IsAlive can tell when the first instance is gone. Being
  // static it outlasts a test, hence the Reset at the start of the one that uses it.
  static inline engine::Handle<Unique> s_first;
};

TEST_F(ComponentLifecycleTest, SecondInstanceDestroyedFromAwakeNeverStarts) {
  Unique::s_first.Reset();
  auto& first = GameObject::Create("first").AddComponent<Unique>("a");
  GameObject& copy = GameObject::Create("copy");
  copy.AddComponent<Unique>("b");
  engine::Handle<GameObject> copyHandle(copy);
  h.RunFrames(1);

  EXPECT_EQ(Unique::s_first.Get(), &first);
  EXPECT_FALSE(copyHandle.IsAlive());
  // The copy gets Awake and then OnDestroy. It was never enabled, so neither OnEnable nor
  // OnDisable appears, and the first instance's frame goes on as usual.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "a.Start", "a.FixedUpdate",
                                             "a.Update", "a.LateUpdate", "b.OnDestroy"}));
}

TEST_F(ComponentLifecycleTest, ActivationDrivesEnableAndDisableThroughTheHierarchy) {
  auto& root = GameObject::Create("root");
  auto& child = GameObject::Create("child", &root.GetTransform());
  child.AddComponent<Recorder>("c");
  h.RunFrames(1);
  g_log.clear();

  root.SetActive(false);
  // The parent's switch changes the child's effective state but not its own flag, so switching the
  // parent back on restores the child.
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  h.RunFrames(1);
  root.SetActive(true);
  // The frame run while inactive adds no entry, and enabling again does not repeat Start.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));

  g_log.clear();
  // Disables the component alone while its object stays active; the frame that follows must not
  // tick it.
  child.GetComponent<Recorder>()->SetEnabled(false);
  h.RunFrames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(ComponentLifecycleTest, FindHelpersSeeActiveObjectsOfEveryLoadedScene) {
  auto& root = GameObject::Create("root");
  auto& hidden = GameObject::Create("hidden", &root.GetTransform());
  auto& deep = GameObject::Create("deep", &hidden.GetTransform());
  auto& recorder = deep.AddComponent<Recorder>("d");
  // Only the middle object is switched off, yet everything below it becomes inactive too; "deep"
  // is therefore missed by the default searches and found only when inactive objects are asked
  // for.
  hidden.SetActive(false);

  EXPECT_EQ(GameObject::Find("root"), &root);
  EXPECT_EQ(GameObject::Find("deep"), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &recorder);
  // The search upward begins at the object itself, so its own Transform is the answer, not the
  // parent's.
  EXPECT_EQ(deep.GetComponentInParent<engine::Transform>(), &deep.GetTransform());
  EXPECT_TRUE(h.Scenes().FindObjectsOfType<Recorder>().empty());

  hidden.SetActive(true);
  auto& persistent = GameObject::Create("persistent");
  persistent.AddComponent<Recorder>("p");
  engine::Object::DontDestroyOnLoad(persistent);
  // One recorder sits on "deep", now active again, and one on the object kept across scene loads;
  // a search that skipped the place where kept objects live would return 1.
  EXPECT_EQ(h.Scenes().FindObjectsOfType<Recorder>().size(), 2u);
  EXPECT_EQ(GameObject::Find("persistent"), &persistent);
}

TEST_F(ComponentLifecycleTest, ComponentsCannotBeMadeOutsideAnObject) {
  // AddComponent is the way to make a component; a bare constructor call must throw instead of
  // leaving one without an object.
  EXPECT_THROW(Recorder{}, std::logic_error);
}

// Frame hooks reach exactly the classes that override them, wherever the override sits:
// a private one, one in a base between, or a public one, while an idle class is skipped.
class Idle : public Component {};

// The override is private, so a check that needs access to the member from outside would miss it.
class PrivateUpdate : public Component {
  void Update() override { g_log.push_back("private.Update"); }
};

class LateInBase : public Component {
 protected:
  void LateUpdate() override { g_log.push_back("base.LateUpdate"); }
};
// Overrides nothing itself; the hook it inherits must still count as overridden.
class LateInherited : public LateInBase {};

class PublicFixed : public Component {
 public:
  void FixedUpdate() override { g_log.push_back("public.FixedUpdate"); }
};

TEST_F(ComponentLifecycleTest, FrameHooksTickOnlyTheClassesThatOverrideThem) {
  // The masks are known at compile time, so a wrong one stops the build. Idle has no bit set, and
  // Recorder, which overrides the three hooks, has them all.
  static_assert(Component::OverriddenFrameHooks<Idle>() == 0);
  static_assert(Component::OverriddenFrameHooks<PrivateUpdate>() == Component::kUpdateHook);
  static_assert(Component::OverriddenFrameHooks<LateInherited>() == Component::kLateUpdateHook);
  static_assert(Component::OverriddenFrameHooks<PublicFixed>() == Component::kFixedUpdateHook);
  static_assert(Component::OverriddenFrameHooks<Recorder>() == Component::kAllFrameHooks);

  engine::SceneManager& scenes = h.Scenes();
  // Returns the counts in the order fixed step, update, late update.
  auto ticking = [&] {
    return std::vector<std::size_t>{scenes.TickingCount(Component::kFixedUpdateHook),
                                    scenes.TickingCount(Component::kUpdateHook),
                                    scenes.TickingCount(Component::kLateUpdateHook)};
  };
  auto& object = GameObject::Create("hooks");
  object.AddComponent<Idle>();
  object.AddComponent<PrivateUpdate>();
  object.AddComponent<LateInherited>();
  object.AddComponent<PublicFixed>();
  // Only the four added components are counted; the object's Transform is not among them.
  EXPECT_EQ(scenes.ComponentCount(), 4u);
  // Four components but one per hook: Idle is on no list, and each of the others is on just one.
  EXPECT_EQ(ticking(), (std::vector<std::size_t>{1, 1, 1}));

  h.RunFrames(1);  // one fixed step at 60 frames a second
  // The order is that of the phases, not that of adding, where the fixed-step class came last.
  EXPECT_EQ(g_log, (std::vector<std::string>{"public.FixedUpdate", "private.Update", "base.LateUpdate"}));

  object.Destroy();
  h.RunFrames(1);
  // Destroyed components must leave the tick lists too, or the next frame would call into freed
  // objects.
  EXPECT_EQ(ticking(), (std::vector<std::size_t>{0, 0, 0}));
  EXPECT_EQ(scenes.ComponentCount(), 0u);
}

// Lookups by base class or interface answer from a kept table; they must still be right
// for every class, including one that only some objects' components implement.
class IProbe {
 public:
  virtual ~IProbe() = default;
  virtual int Probe() const = 0;
};
class Probed : public Idle, public IProbe {
 public:
  int Probe() const override { return 7; }
};

TEST_F(ComponentLifecycleTest, LookupByBaseOrInterfaceFindsTheRightComponents) {
  auto& plain = GameObject::Create("plain");
  plain.AddComponent<Idle>();
  auto& probed = GameObject::Create("probed");
  probed.AddComponent<PrivateUpdate>();
  auto& probe = probed.AddComponent<Probed>();
  for (int round = 0; round < 2; ++round) {  // the second answers from the table
    EXPECT_EQ(plain.GetComponent<IProbe>(), nullptr);
    ASSERT_EQ(probed.GetComponent<IProbe>(), &probe);
    EXPECT_EQ(probed.GetComponent<IProbe>()->Probe(), 7);
    // PrivateUpdate was added first but is no Idle, so the search passes over it and matches
    // Probed through its base class.
    EXPECT_EQ(probed.GetComponent<Idle>(), &probe);
    // Index 0 holds the Transform, so the first added component is at 1.
    EXPECT_EQ(plain.GetComponent<Idle>(), &plain.ComponentAt(1));
    EXPECT_EQ(probed.GetComponents<Component>().size(), 3u) << "the Transform, then both";
  }
}

}  // namespace
