/*
 * Plays the win popup inside the built main scene and checks arrests, rewards, buttons and the
 * record of a finished case. The fixture starts the root, loads the scene and keeps its manager;
 * Open asks the UI for the popup and calls Init on it, after which timed events drive it. Tests
 * set up saved data and configuration before Open, advance time by the popup's own constants, then
 * compare texts and stored values. A video's outcome is supplied by resolving ads.nextVideo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/WinPopup.h"
#include "data/GameDatas.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ui/MainSceneUIManager.h"
#include "ui/PushButton.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::CaseType;
using Vantor::GameDatas;
using Vantor::MainSceneManager;
using Vantor::Scene::MainScene::UI::WinPopup;

// The main scene as the game builds it (plain shapes, no pictures) over a
// started root whose ads center has a scripted video ready.
class WinPopupTest : public apptest::RootRig {
 protected:
  // Ads are enabled and the scenes registered before StartRoot; the main scene is loaded after it.
  // The 0.5 s lets the asynchronous load finish, since the manager is fetched only once. A fatal
  // assertion here keeps the test body from running with a null manager.
  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    content.config.application.enableAds = true;
    RegisterFirstScene();
    harness.Scenes().RegisterScene(
        "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
    StartRoot();
    // Today's gift already taken: it would pay coins of its own.
    Vantor::ApplicationManager::datas().SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
    harness.Scenes().LoadSceneAsync("MainScene");
    Seconds(0.5);
    manager = dynamic_cast<MainSceneManager*>(ApplicationManager::currentSceneManager());
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->UI(), nullptr);
  }

  GameDatas& Datas() { return ApplicationManager::datas(); }

  WinPopup& Open(int index, CaseType type) {
    WinPopup& popup = manager->UI()->OpenPopup<WinPopup>();
    popup.Init(index, type);
    return popup;
  }

  // From Init to the buttons: the 0.7 s wait, then the show clip's buttons event.
  void UntilButtons() { Seconds(WinPopup::kShowDelay + WinPopup::kButtonsEventTime + 0.05); }

  // The base teardown runs while the tween manager still exists; the manager is released
  // afterwards.
  void TearDown() override {
    RootRig::TearDown();
    tweens.reset();
  }

  std::unique_ptr<engine::TweenManager> tweens;
  MainSceneManager* manager = nullptr;
};

TEST_F(WinPopupTest, NinthArrestRaisesTheLevelAndKeepsTheGaugeFull) {
  // The saved diamonds are the level shown, and xp counts arrests towards ten. The win turns 9
  // into 10, so diamonds go to 3 and xp back to 0, while the popup goes on showing 10 / 10.
  Datas().SetXp(9);
  Datas().SetDiamonds(2);
  WinPopup& popup = Open(0, CaseType::NormalCase);
  EXPECT_EQ(popup.LevelText(), "LVL 2");
  EXPECT_EQ(popup.ArrestText(), "09 / 10");
  EXPECT_FLOAT_EQ(popup.GaugeFill(), 0.9f);

  // The gauge starts 0.8 s into the show and fills 0.1 at 0.1 per second.
  Seconds(WinPopup::kShowDelay + WinPopup::kGaugeEventTime + 1.1);
  EXPECT_FLOAT_EQ(popup.GaugeFill(), 1.0f);
  EXPECT_EQ(Datas().diamonds(), 3u);
  EXPECT_EQ(Datas().xp(), 0u);
  EXPECT_EQ(popup.LevelText(), "LVL 3");
  EXPECT_EQ(popup.ArrestText(), "10 / 10");
  EXPECT_TRUE(popup.WasFired(WinPopup::kLvlUpTrigger));
  Seconds(2.0);
  EXPECT_FALSE(popup.WasFired(WinPopup::kHideGaugeTrigger));
}

TEST_F(WinPopupTest, OrdinaryArrestCountsOneAndHidesTheGaugeASecondLater) {
  Datas().SetXp(3);
  Datas().SetDiamonds(1);
  WinPopup& popup = Open(0, CaseType::NormalCase);
  // Filling takes 1 s, so this stops 0.1 s after it, before the hide is due; the further second
  // below passes that point too.
  Seconds(WinPopup::kShowDelay + WinPopup::kGaugeEventTime + 1.1);
  EXPECT_EQ(Datas().xp(), 4u);
  EXPECT_EQ(popup.ArrestText(), "04 / 10");
  EXPECT_FALSE(popup.WasFired(WinPopup::kHideGaugeTrigger));
  Seconds(1.0);
  EXPECT_TRUE(popup.WasFired(WinPopup::kHideGaugeTrigger));
  EXPECT_FALSE(popup.WasFired(WinPopup::kLvlUpTrigger));
  EXPECT_EQ(Datas().diamonds(), 1u);
}

TEST_F(WinPopupTest, ShowsTheCulpritAndTheDecorationOfItsCaseType) {
  WinPopup& popup = Open(0, CaseType::FamousCase);
  const std::string name = content.assets.famousLevels[0].characterName;
  std::string upper = name;
  // Taking unsigned char keeps toupper defined for characters that a signed char would hold as
  // negative.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  EXPECT_EQ(popup.HeadlineText(), upper + " ARRESTED");
  for (int type = 0; type < 5; ++type) {
    EXPECT_EQ(popup.TypeDecoration(static_cast<CaseType>(type))->ActiveSelf(), type == 2) << type;
  }
  EXPECT_TRUE(popup.FamousAddon()->ActiveSelf());
  // The first reference is read after this call, so the check relies on the second Init reaching
  // the same popup.
  Open(0, CaseType::ColdCase);
  EXPECT_FALSE(popup.FamousAddon()->ActiveSelf());
}

TEST_F(WinPopupTest, FamousCasePaysItsRewardPlainOrFiveTimesForAWatchedVideo) {
  const std::uint64_t before = Datas().coins();
  WinPopup& popup = Open(0, CaseType::FamousCase);
  EXPECT_EQ(popup.GoldToEarn(), 15000u);
  EXPECT_EQ(popup.NormalGoldText(), "15K");
  EXPECT_EQ(popup.RvGoldText(), "75K");
  UntilButtons();
  Seconds(WinPopup::kCountUpSeconds + 0.05);
  EXPECT_EQ(popup.RvGoldText(), "75K");
  popup.RvGoldButton()->InvokeOnClick();
  Frames(3);
  EXPECT_EQ(Datas().coins(), before);  // nothing before the video ends
  // A non-empty token stands for a video watched to the end. The payout is 15000 * 5 = 75000 in
  // place of the plain reward, not on top of it.
  ads.nextVideo.Resolve("reward-token");
  Frames(3);
  EXPECT_EQ(Datas().coins(), before + 75000u);
  EXPECT_TRUE(Datas().GetFamousLevelDone(0));
}

TEST_F(WinPopupTest, PlainCollectCountsDownToZeroThenClosesASecondLater) {
  content.config.boost.rewardBoostMultiplier = 1;
  content.config.game.secretReward = 2500;
  WinPopup& popup = Open(0, CaseType::SecretCase);
  bool closed = false;
  popup.onClosed.push_back([&closed] { closed = true; });
  UntilButtons();
  Seconds(WinPopup::kPlainButtonDelay + 0.05);
  ASSERT_TRUE(popup.NormalGoldButton()->GetGameObject().ActiveSelf());
  const std::uint64_t before = Datas().coins();
  popup.NormalGoldButton()->InvokeOnClick();
  // The coins are stored at once on the click; only the text counts down afterwards. Measured from
  // the click, 0.35 s is mid-count, 0.75 s shows 0, at 1.65 s the popup is still open and at 2.35
  // s it is closed.
  EXPECT_EQ(Datas().coins(), before + 2500u);
  EXPECT_EQ(popup.NormalGoldText(), "2.5K");
  Seconds(0.35);
  EXPECT_NE(popup.NormalGoldText(), "0");
  EXPECT_NE(popup.NormalGoldText(), "2.5K");
  Seconds(0.4);
  EXPECT_EQ(popup.NormalGoldText(), "0");
  Seconds(0.9);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(popup.IsShown());
  // One second after the count, the fade; the popup goes once the screen is black.
  Seconds(0.7);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(popup.IsShown());
}

TEST_F(WinPopupTest, VideoPressedFirstKeepsThePlainButtonHiddenUntilTheVideoFails) {
  WinPopup& popup = Open(0, CaseType::VIPCase);
  UntilButtons();
  ASSERT_TRUE(popup.RvGoldButton()->GetGameObject().ActiveSelf());
  ASSERT_FALSE(popup.NormalGoldButton()->GetGameObject().ActiveSelf());
  // Pressed while the plain button is still waiting to appear, so its appearance has to be held
  // back. The empty result below gives back both buttons and records nothing.
  popup.RvGoldButton()->InvokeOnClick();
  Seconds(1.5);
  EXPECT_FALSE(popup.NormalGoldButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(popup.RvGoldButton()->isInteractable());
  ads.nextVideo.Resolve("");  // closed before the end
  Frames(3);
  EXPECT_TRUE(popup.NormalGoldButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(popup.NormalGoldButton()->isInteractable());
  EXPECT_TRUE(popup.RvGoldButton()->isInteractable());
  EXPECT_FALSE(Datas().GetVIPLevelDone(0));
}

TEST_F(WinPopupTest, RecordsTheWonCaseByItsType) {
  struct Row {
    CaseType type;
    int index;
  };
  // The rows share one save, so each compares against counts read just before its win. The normal
  // and cold rows use different indices, 2 and 4, so the second cannot pass on the first one's
  // entry in finishedCases.
  for (const Row row :
       {Row{CaseType::NormalCase, 2}, Row{CaseType::ColdCase, 4}, Row{CaseType::FamousCase, 1},
        Row{CaseType::VIPCase, 0}, Row{CaseType::SecretCase, 0}}) {
    SCOPED_TRACE(static_cast<int>(row.type));
    GameDatas& datas = Datas();
    const int finished = datas.levelFinishedCount();
    const int cold = datas.coldCaseFinishedCount();
    const int classicToday = datas.GetDailySessionRegularCaseFinishedCount();
    const int coldToday = datas.GetDailySessionColdCaseFinishedCount();
    WinPopup& popup = Open(row.index, row.type);
    popup.IncreaseLevelFinishedCount();
    EXPECT_EQ(datas.levelFinishedCount(), finished + 1);
    const auto& cases = datas.finishedCases();
    const bool listed = std::find(cases.begin(), cases.end(), row.index) != cases.end();
    // The comparison adds 1 for the matching type and 0 otherwise, so this also shows that other
    // case types leave the counter alone.
    EXPECT_EQ(datas.GetDailySessionRegularCaseFinishedCount(),
              classicToday + (row.type == CaseType::NormalCase));
    EXPECT_EQ(datas.GetDailySessionColdCaseFinishedCount(), coldToday + (row.type == CaseType::ColdCase));
    EXPECT_EQ(datas.coldCaseFinishedCount(), cold + (row.type == CaseType::ColdCase));
    switch (row.type) {
      case CaseType::NormalCase:
      case CaseType::ColdCase:
        EXPECT_TRUE(listed);
        break;
      case CaseType::FamousCase:
        EXPECT_TRUE(datas.GetFamousLevelDone(row.index));
        break;
      case CaseType::VIPCase:
        EXPECT_TRUE(datas.GetVIPLevelDone(row.index));
        break;
      case CaseType::SecretCase:
        EXPECT_TRUE(datas.GetSecretLevelDone(row.index));
        EXPECT_TRUE(datas.todaySecretCaseDone());
        break;
    }
  }
}

}  // namespace
