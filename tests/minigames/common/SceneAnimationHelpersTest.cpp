/*
 * Tests three small scene components on the real root: one that rests an animation between plays,
 * one that removes an animator when a clip event fires, and one that blinks a material. Clips are
 * built in code, wrapped in a one-state controller and put on a fresh object. Time moves only
 * through Frames, at 60 frames a second, so durations are checked as frame counts. Tests that
 * depend on random rests seed GameRandom first to make them repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/RootRig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "minigames/common/AnimationPauseRandomizer.h"
#include "minigames/common/MaterialBlink.h"
#include "minigames/common/RemoveAnimator.h"
#include "root/GameRandom.h"

namespace Vantor {
namespace {

using Scene::MainScene::AnimationPauseRandomizer;

// One state playing `clip`.
std::shared_ptr<engine::AnimatorController> Playing(std::shared_ptr<engine::AnimationClip> clip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", std::move(clip));
  return controller;
}

// A one-second loop that slides the object one unit right and back.
std::shared_ptr<engine::AnimationClip> Slide(float seconds = 1.0f) {
  // With the default length x is 0 at 0 s, 1 at 0.5 s and 0 again at 1 s; equal first and last
  // keys let the loop repeat without a jump.
  auto clip = std::make_shared<engine::AnimationClip>("slide", true);
  clip->AddTrack("", engine::AnimationProperty::Position)
      .AddKey(0.0f, {0, 0, 0, 0})
      .AddKey(seconds / 2.0f, {1, 0, 0, 0})
      .AddKey(seconds, {0, 0, 0, 0});
  return clip;
}

class SceneAnimationHelpersTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    StartRoot();
  }

  // The animator is in place before the caller adds the component under test.
  engine::GameObject& Animated(std::shared_ptr<engine::AnimationClip> clip) {
    engine::GameObject& object = engine::GameObject::Create("Prop");
    object.AddComponent<engine::Animator>().SetController(Playing(std::move(clip)));
    return object;
  }

  // The stretches, in frames of 1/60 s, during which the animator stood still
  // or played, over `frames` frames.
  std::vector<int> Stretches(AnimationPauseRandomizer& randomizer, int frames) {
    // States of play, play, play, rest store a 3 and start the next run at 1. The run still going
    // when the frames end is not stored, so each stored length ended in a real change.
    std::vector<int> runs;
    bool pausing = randomizer.IsPausing();
    int length = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (randomizer.IsPausing() != pausing) {
        runs.push_back(length);
        pausing = randomizer.IsPausing();
        length = 0;
      }
      ++length;
    }
    return runs;
  }
};

TEST_F(SceneAnimationHelpersTest, APauseRandomizerPlaysTheClipOnceThenRestsTwoToFiveSecondsAndRepeats) {
  GameRandom::Seed(5);
  engine::GameObject& prop = Animated(Slide());
  auto& randomizer = prop.AddComponent<AnimationPauseRandomizer>();
  Frames(1);
  ASSERT_TRUE(randomizer.IsInitialized());
  EXPECT_FLOAT_EQ(randomizer.ClipTime(), 1.0f);
  // 1800 frames are 30 seconds. A play and its rest take at most about 360 frames, so at least
  // five rounds fit, well above the six runs asked for.
  const std::vector<int> runs = Stretches(randomizer, 60 * 30);
  ASSERT_GE(runs.size(), 6u);
  // Plays and rests alternate, starting with a play of one clip length.
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    // Even entries are plays because counting began during one. The two-frame tolerance also
    // covers the frame that ran before counting, which shortens the first play.
    if (i % 2 == 0) {
      EXPECT_NEAR(runs[i], 60, 2) << "play " << i;
    } else {
      EXPECT_GE(runs[i], 2 * 60 - 2) << "rest " << i;
      EXPECT_LE(runs[i], 5 * 60 + 2) << "rest " << i;
    }
  }
  // While it rests the object does not move.
  while (!randomizer.IsPausing()) Frames(1);
  const engine::Vec3 at = prop.GetTransform().LocalPosition();
  Frames(30);
  EXPECT_EQ(prop.GetTransform().LocalPosition(), at);
  EXPECT_FLOAT_EQ(prop.GetComponent<engine::Animator>()->Speed(), 0.0f);
}

TEST_F(SceneAnimationHelpersTest, PausesComeFromTheSeededRandomSourceWithinTheirRange) {
  std::vector<float> first;
  GameRandom::Seed(42);
  for (int i = 0; i < 200; ++i) first.push_back(AnimationPauseRandomizer::DrawPause());
  GameRandom::Seed(42);
  // Seeding again with 42 must give the same 200 pauses in the same order.
  for (int i = 0; i < 200; ++i) EXPECT_FLOAT_EQ(AnimationPauseRandomizer::DrawPause(), first[i]);
  const auto [low, high] = std::minmax_element(first.begin(), first.end());
  EXPECT_GE(*low, AnimationPauseRandomizer::kMinPause);
  EXPECT_LE(*high, AnimationPauseRandomizer::kMaxPause);
  // A constant pause would pass the range check above; these two bounds demand draws near both
  // ends.
  EXPECT_LT(*low, 2.5f) << "the whole range is used";
  EXPECT_GT(*high, 4.5f);
}

TEST_F(SceneAnimationHelpersTest, ReactivatingTheObjectRestartsFromAFullClip) {
  GameRandom::Seed(9);
  engine::GameObject& prop = Animated(Slide());
  auto& randomizer = prop.AddComponent<AnimationPauseRandomizer>();
  // The clip takes 60 frames and the shortest rest 120, so frame 70 falls early in a rest.
  Frames(70);
  ASSERT_TRUE(randomizer.IsPausing());
  prop.SetActive(false);
  Frames(5);
  prop.SetActive(true);
  Frames(1);
  // A rest that simply carried on after reactivation would still be pausing here.
  EXPECT_FALSE(randomizer.IsPausing());
  EXPECT_FLOAT_EQ(prop.GetComponent<engine::Animator>()->Speed(), 1.0f);
  // Starts at 1 because the frame after reactivation has already played. The limit of 200 ends the
  // loop if no rest ever comes.
  int played = 1;
  while (!randomizer.IsPausing() && played < 200) {
    Frames(1);
    ++played;
  }
  EXPECT_NEAR(played, 60, 2);
}

TEST_F(SceneAnimationHelpersTest, RemoveAnimatorEndsAOneShotClipAndKeepsWhereItLeftTheObject) {
  auto clip = std::make_shared<engine::AnimationClip>("drop", false);
  clip->AddTrack("", engine::AnimationProperty::Position)
      .AddKey(0.0f, {0, 2, 0, 0})
      .AddKey(0.5f, {3, 0, 0, 0});
  // The event carries the name RemoveAnimator defines and sits on the last key, so the object has
  // reached x = 3 when the animator goes.
  clip->AddEvent(0.5f, RemoveAnimator::kEventName);
  engine::GameObject& prop = engine::GameObject::Create("Machine");
  prop.AddComponent<RemoveAnimator>();
  prop.AddComponent<engine::Animator>().SetController(Playing(clip));
  // The event is due at frame 30, which leaves ten frames for the removal to take effect.
  Frames(40);
  EXPECT_EQ(prop.GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(prop.GetComponent<RemoveAnimator>(), nullptr);
  EXPECT_NEAR(prop.GetTransform().LocalPosition().x, 3.0f, 1e-4f);
  // Nothing moves it any more.
  prop.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
  Frames(10);
  EXPECT_EQ(prop.GetTransform().LocalPosition(), (engine::Vec3{1.0f, 1.0f, 0.0f}));
}

TEST_F(SceneAnimationHelpersTest, MaterialBlinkPulsesTheTintFromDarkAndRestartsDarkWhenShownAgain) {
  // The test keeps its own pointer to the material and reads the colour there, so the blink has to
  // write to this very instance.
  auto material = std::make_shared<engine::Material>("Light");
  engine::GameObject& light = engine::GameObject::Create("Light");
  auto& blink = light.AddComponent<MaterialBlink>();
  blink.SetMaterial(material);
  blink.SetSpeed(1.0f);
  // No frame has run yet: the light must be dark from setup, without waiting for an update.
  EXPECT_FLOAT_EQ(material->GetColor(engine::Material::kColor).a, 0.0f);
  Frames(30);  // half a blink: fully lit
  EXPECT_NEAR(material->GetColor(engine::Material::kColor).a, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(material->GetColor(engine::Material::kColor).r, 1.0f);
  Frames(30);  // a whole blink: dark again
  EXPECT_NEAR(material->GetColor(engine::Material::kColor).a, 0.0f, 0.02f);
  // A quarter of a blink moves the phase off zero; otherwise the restart below could not be told
  // from no change.
  Frames(15);
  light.SetActive(false);
  // No frame runs before the checks, so hiding and showing the object must itself reset the phase
  // and darken the material.
  light.SetActive(true);
  EXPECT_FLOAT_EQ(blink.Phase(), 0.0f);
  EXPECT_FLOAT_EQ(material->GetColor(engine::Material::kColor).a, 0.0f);

  blink.SetSpeed(0.0f);  // no speed: the light stays dark
  Frames(20);
  EXPECT_FLOAT_EQ(material->GetColor(engine::Material::kColor).a, 0.0f);
}

}  // namespace
}  // namespace Vantor
