/*
 * Checks how scenes are loaded, unloaded and kept apart, and what happens to their objects on the
 * way. The fixture registers two scenes by name with a builder function each, and Tracker
 * components write their creation and destruction to a shared log, which makes the order of
 * teardown and building visible. LoadScene takes effect at once and is meant for use between
 * frames. LoadSceneAsync returns an operation that finishes in a later RunFrames, so the tests
 * step frames before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "harness/HeadlessHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;

// The log is held by reference and written to as late as OnDestroy, so it has to outlive the
// objects that carry this component.
class Tracker : public engine::Component {
 public:
  explicit Tracker(std::vector<std::string>& log) : m_log(log) {}

 protected:
  void Awake() override { m_log.push_back(Name() + ".Awake"); }
  void OnDestroy() override { m_log.push_back(Name() + ".OnDestroy"); }

 private:
  std::vector<std::string>& m_log;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Scenes().RegisterScene(
        "First", [this](Scene& scene) { scene.CreateObject("first-object").AddComponent<Tracker>(log); });
    h.Scenes().RegisterScene(
        "Second", [this](Scene& scene) { scene.CreateObject("second-object").AddComponent<Tracker>(log); });
  }
  std::vector<std::string> log;  // before the harness: written to until it goes
  harness::HeadlessHarness h;
};

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
  h.Scenes().LoadScene("First");
  auto& keeper = GameObject::Create("keeper");
  keeper.AddComponent<Tracker>(log);
  // Moves the keeper out of "First" so that replacing the scene spares it. It carries a Tracker
  // too, so its destruction would show up as an extra line in the log compared below.
  engine::Object::DontDestroyOnLoad(keeper);
  h.RunFrames(1);
  // Drops the Awake lines of the setup, so that the later comparison covers the scene change
  // alone.
  log.clear();

  // Asked for from inside a frame, as the game does after its fade.
  struct Requester : engine::Component {
    std::shared_ptr<engine::SceneLoadOperation> operation;
    void Update() override {
      // The check keeps this to one request, since Update runs again on later frames and would
      // otherwise start another load.
      if (!operation) operation = engine::SceneManager::Get().LoadSceneAsync("Second");
    }
  };
  auto& requester = GameObject::Create("requester").AddComponent<Requester>();
  h.RunFrames(1);  // the frame of the request: still loading
  ASSERT_TRUE(requester.operation);
  // Shares ownership of the operation, so it can still be queried after the load, which may
  // destroy the requester along with its scene.
  auto operation = requester.operation;
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(h.Scenes().ActiveScene().Name(), "First");
  int completions = 0;
  std::string completedScene;
  // Subscribed after the request but before the frame that completes it. The handler must then run
  // exactly once, with the new scene.
  auto subscription = operation->Completed().Subscribe([&](Scene& scene) {
    ++completions;
    completedScene = scene.Name();
  });

  h.RunFrames(1);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedScene, "Second");
  EXPECT_EQ(h.Scenes().ActiveScene().Name(), "Second");
  EXPECT_EQ(log, (std::vector<std::string>{"first-object.OnDestroy", "second-object.Awake"}))
      << "the old scene goes before the new one is built";
  EXPECT_EQ(GameObject::Find("keeper"), &keeper);
  EXPECT_TRUE(keeper.GetScene().IsPersistent());
  EXPECT_EQ(h.Scenes().FindScene("First"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveScene) {
  h.Scenes().LoadScene("First");
  auto operation = h.Scenes().LoadSceneAsync("Second", engine::LoadSceneMode::Additive);
  h.RunFrames(2);
  ASSERT_TRUE(operation->IsDone());
  EXPECT_EQ(h.Scenes().ActiveScene().Name(), "First");
  EXPECT_NE(GameObject::Find("first-object"), nullptr);
  EXPECT_NE(GameObject::Find("second-object"), nullptr);

  // Unloading works at once, without a frame in between: the lookup on the next line already finds
  // nothing. As the active scene is the one that goes, the remaining "Second" takes over the role.
  h.Scenes().UnloadScene(*h.Scenes().FindScene("First"));
  EXPECT_EQ(GameObject::Find("first-object"), nullptr);
  EXPECT_EQ(h.Scenes().ActiveScene().Name(), "Second");
}

TEST_F(SceneManagerTest, UnknownScenesAndLoadsInsideAFrameAreRefused) {
  EXPECT_THROW(h.Scenes().LoadSceneAsync("Nowhere"), std::invalid_argument);
  EXPECT_THROW(h.Scenes().LoadScene("Nowhere"), std::invalid_argument);

  struct Loader : engine::Component {
    bool refused = false;
    void Update() override {
      try {
        // "Second" is registered, so the name cannot be the reason for the refusal; it is the call
        // from inside a running frame. The handler catches logic_error, the base class of the
        // invalid_argument thrown for unknown names.
        engine::SceneManager::Get().LoadScene("Second");
      } catch (const std::logic_error&) {
        refused = true;
      }
    }
  };
  auto& loader = GameObject::Create("loader").AddComponent<Loader>();
  h.RunFrames(1);
  EXPECT_TRUE(loader.refused);
}

// Leaving a scene tears it down before the next exists; what its objects make
// meanwhile (a farewell effect, a service) needs a scene to live in.
TEST_F(SceneManagerTest, ObjectsMadeWhileTheOnlySceneIsTornDownFindAScene) {
  struct Farewell : engine::Component {
    // Runs while "Leaving" is being torn down and "Second" is not built yet, so the new object
    // belongs to neither of them.
    void OnDestroy() override { GameObject::Create("farewell"); }
  };
  h.Scenes().RegisterScene("Leaving",
                           [](Scene& scene) { scene.CreateObject("leaving").AddComponent<Farewell>(); });
  h.Scenes().LoadScene("Leaving");
  h.RunFrames(1);

  h.Scenes().LoadSceneAsync("Second");
  h.RunFrames(2);
  EXPECT_EQ(h.Scenes().ActiveScene().Name(), "Second");
  EXPECT_NE(GameObject::Find("farewell"), nullptr);

  // The farewell object outlives this unload too, which shows that it was not placed in "Second".
  h.Scenes().UnloadScene(h.Scenes().ActiveScene());
  EXPECT_NE(GameObject::Find("farewell"), nullptr);
}

TEST_F(SceneManagerTest, ReparentingAcrossScenesMovesOwnership) {
  Scene& other = h.Scenes().CreateScene("Other");
  auto& parent = other.CreateObject("parent");
  auto& wanderer = GameObject::Create("wanderer");
  GameObject::Create("wanderer-child", &wanderer.GetTransform());
  // A handle can be asked whether its object still exists, where the plain reference would dangle
  // after the unload.
  engine::Handle<GameObject> handle(wanderer);

  // The new parent lives in another scene, so the whole subtree changes owner: the child moves
  // along and keeps its own parent. Unloading the other scene then destroys the wanderer, although
  // it was created elsewhere.
  wanderer.GetTransform().SetParent(&parent.GetTransform());
  EXPECT_EQ(&wanderer.GetScene(), &other);
  EXPECT_EQ(other.Find("wanderer-child")->GetTransform().Parent(), &wanderer.GetTransform());

  h.Scenes().UnloadScene(other);
  EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
