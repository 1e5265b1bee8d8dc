/*
 * Follows one loading screen from the splash, through its fade to the loader, and into the next
 * scene. The calls are static and act on a single instance, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "harness/HeadlessHarness.h"
#include "ui/LoadingScreen.h"

namespace uitest {
namespace {

using Vantor::UI::LoadingScreen;

TEST(LoadingScreenTest, SplashStaysItsTimeThenGivesWayToTheLoader) {
  harness::HeadlessHarness harness;
  engine::TweenManager tweens(&harness.App());
  harness.Scenes().RegisterScene("First", [](engine::Scene& scene) {
    // The second creation stands for a scene that makes the screen again; one instance must still
    // answer.
    LoadingScreen::Create(scene, nullptr, 1.0f);
    LoadingScreen::Create(scene, nullptr, 1.0f);
  });
  harness.Scenes().RegisterScene("Next", [](engine::Scene&) {});
  harness.Scenes().LoadScene("First");
  harness.RunFrames(1);
  LoadingScreen* screen = LoadingScreen::Instance();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsShown());

  LoadingScreen::ShowSplash();
  // Hiding the loader must not touch the splash.
  LoadingScreen::Hide();
  EXPECT_TRUE(screen->IsSplashShown());
  // Asked for too early: the splash keeps its 1.0 second, still stands at 0.9, and then needs its
  // fade time. The extra 0.05 allows for whole frames.
  LoadingScreen::HideSplash();
  harness.RunSeconds(0.9);
  EXPECT_TRUE(screen->IsSplashShown());
  harness.RunSeconds(0.1 + LoadingScreen::kSplashFadeSeconds + 0.05);
  EXPECT_FALSE(screen->IsSplashShown());
  EXPECT_TRUE(screen->IsShown());

  // It outlives the scene that made it.
  harness.Scenes().LoadScene("Next");
  harness.RunFrames(1);
  ASSERT_EQ(LoadingScreen::Instance(), screen);
  LoadingScreen::Show("Loading...");
  EXPECT_EQ(screen->Text(), "Loading...");
  LoadingScreen::Hide();
  EXPECT_FALSE(screen->IsShown());
  // Done while the tween manager still exists, as it is destroyed at the end of the test.
  harness.Scenes().UnloadAll();
}

}  // namespace
}  // namespace uitest
