/*
 * Checks how the money bar counts from an old amount to a new one when coins or gems change. Each
 * test changes the amount through ApplicationManager, never through the bar, then steps time and
 * reads the bar's text, pulse, effect and counting state. The amounts are set before the bar is
 * created, so it starts at rest on 5K and 5.
 */
#include <gtest/gtest.h>

#include "app/RootRig.h"
#include "data/GameDatas.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "ui/MoneyTopCanvas.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::Scene::MainScene::UI::MoneyTopCanvas;

// The bar alone in a scene over a started root with 5000 coins and 5 gems.
class MoneyTopCanvasTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    // The tween manager is there before the root and the bar, and TearDown drops it after the root
    // has gone.
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    StartRoot();
    ApplicationManager::datas().SetCoins(5000);
    ApplicationManager::datas().SetHardCurrencies(5);
    harness.Scenes().RegisterScene(
        "Bar", [this](engine::Scene& scene) { bar = &MoneyTopCanvas::Create(scene, nullptr); });
    harness.Scenes().LoadScene("Bar");
    Frames(2);
    // The builder given to RegisterScene fills in the pointer when the scene loads; without this
    // check a failed load would crash the tests.
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    RootRig::TearDown();
    tweens.reset();
  }

  std::unique_ptr<engine::TweenManager> tweens;
  MoneyTopCanvas* bar = nullptr;
};

// The rows build on one another: 5000 coins become 6000, then 5500, and 5 gems become 6, then 8. A
// loss takes 1 second and plays no effect; a single gem takes 0.5, the larger gains 1.75.
TEST_F(MoneyTopCanvasTest, CountsEachChangeOverItsTime) {
  struct Row {
    const char* what;
    void (*change)();
    float seconds;
    bool coins;
    bool effect;
    const char* text;
  };
  const Row rows[] = {
      {"1000 coins", [] { ApplicationManager::AddCoins(1000, false); }, 1.75f, true, true, "6K"},
      {"-500 coins", [] { ApplicationManager::RemoveCoins(500); }, 1.0f, true, false, "5.5K"},
      {"+1 gem", [] { ApplicationManager::AddHardCurrency(1, false); }, 0.5f, false, true, "6"},
      {"+2 gems", [] { ApplicationManager::AddHardCurrency(2, false); }, 1.75f, false, true, "8"},
  };
  // At rest nothing breathes: the pulse waits for a change.
  EXPECT_FALSE(bar->IsCoinPulsing());
  EXPECT_FALSE(bar->IsHardPulsing());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.change();
    EXPECT_FLOAT_EQ(bar->Timer(), row.seconds);
    Frames(1);
    EXPECT_EQ(row.coins ? bar->IsCoinEffectPlaying() : bar->IsHardEffectPlaying(), row.effect);
    EXPECT_TRUE(row.coins ? bar->IsCoinPulsing() : bar->IsHardPulsing());
    // Looks about 0.1 seconds before the end, then just after it, which pins the length of the
    // count from both sides.
    Seconds(row.seconds - 0.1);
    EXPECT_TRUE(row.coins ? bar->IsCoinCounting() : bar->IsHardCounting());
    Seconds(0.15);
    EXPECT_FALSE(row.coins ? bar->IsCoinCounting() : bar->IsHardCounting());
    EXPECT_FALSE(row.coins ? bar->IsCoinPulsing() : bar->IsHardPulsing());
    EXPECT_EQ(row.coins ? bar->CoinText() : bar->HardText(), row.text);
  }
}

// Half of the 1000 coins gives 5500. The last frame may fall slightly short of halfway, hence the
// second text allowed.
TEST_F(MoneyTopCanvasTest, CountsHalfwayThroughAGain) {
  ApplicationManager::AddCoins(1000, false);
  Seconds(1.75 / 2);
  const std::string midway = bar->CoinText();
  EXPECT_TRUE(midway == "5.49K" || midway == "5.5K") << midway;
}

// The second gain comes at 1.0 seconds and restarts the time, so the count ends at 1.0 + 1.75 =
// 2.75. It still runs at 2.0, when the first alone would have ended, and is over at 2.8.
TEST_F(MoneyTopCanvasTest, TwoChangesInOneCountRunOneRoutineEndingOnTheLatest) {
  ApplicationManager::AddCoins(1000, false);
  Seconds(1.0);
  ApplicationManager::AddCoins(2000, false);
  Seconds(1.0);
  EXPECT_TRUE(bar->IsCoinCounting());  // restarted from the second change
  Seconds(0.8);
  EXPECT_FALSE(bar->IsCoinCounting());
  EXPECT_EQ(bar->CoinRoutineStarts(), 1);
  EXPECT_EQ(bar->CoinText(), "8K");
}

TEST_F(MoneyTopCanvasTest, ShowingWritesGemsWithALeadingBlankACountWithout) {
  bar->SetVisible(true);
  EXPECT_EQ(bar->HardText(), " 5");
  EXPECT_EQ(bar->CoinText(), "5K");
  ApplicationManager::AddHardCurrency(1, false);
  Seconds(0.6);
  EXPECT_EQ(bar->HardText(), "6");
  bar->SetVisible(false);
  EXPECT_EQ(bar->HardText(), " 6");
  EXPECT_FALSE(bar->Visible());
}

}  // namespace
