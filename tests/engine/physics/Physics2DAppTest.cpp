/*
 * Lets a crate fall through a trigger box inside a headless Application, to show that Physics2D,
 * once added as a system, is stepped by RunFrame alone and reports the entry to the crate's
 * component exactly once.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  int enters = 0;
  void OnTriggerEnter2D(Collider2D& /*other*/) override { ++enters; }
};

}  // namespace

TEST(Physics2DApp, StepsInTheFixedStepHookWithTriggerCalls) {
  ApplicationSettings settings;
  settings.headless = true;
  settings.fixedDeltaTime = 1.0 / 60.0;
  Application app(settings);
  Physics2D physics;
  app.AddSystem(physics);
  Scene& scene = app.Scenes().CreateScene("drop");

  auto& crate = scene.CreateObject("crate");
  crate.GetTransform().SetPosition({0, 5, 0});
  crate.AddComponent<BoxCollider2D>();
  crate.AddComponent<Rigidbody2D>();
  auto& counter = crate.AddComponent<Counter>();
  auto& sensor = scene.CreateObject("sensor");
  sensor.GetTransform().SetPosition({0, 0, 0});
  sensor.AddComponent<BoxCollider2D>().SetIsTrigger(true);

  // The boxes are 1 unit high, so they meet after a fall of 4 units: about 0.9 s, or some 54
  // frames. The limit of 90 frames ends the loop if no call ever comes.
  for (int i = 0; i < 90 && counter.enters == 0; ++i) app.RunFrame();
  EXPECT_EQ(counter.enters, 1);
  // Contact begins once the centres are less than 1 unit apart, so the crate must be below that
  // height.
  EXPECT_LT(crate.GetTransform().Position().y, 1.0f);
  for (int i = 0; i < 30; ++i) app.RunFrame();
  EXPECT_EQ(counter.enters, 1);  // falling through: still the same contact or already left
}
