/*
 * Opens the main screen with a chosen player record and checks which offers, buttons, costs and
 * badges it shows, and what accepting an offer starts. Card 0 is the place of the cold or famous
 * case and cards 1 to 3 hold the regular offers. The number of finished cases set in the callback
 * decides whether a special chance comes up. Content and ad settings are changed before the
 * opening, and videos are answered by hand through `ads.nextVideo`, followed by a few frames for
 * the answer to arrive. `opened` records each started case as a level index and a type, in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MainScreenRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "engine/core/KeyCode.h"
#include "menus/DailyVipPopup.h"
#include "ui/LeaveGamePopup.h"

namespace menustest {
namespace {

using Vantor::CaseType;
using Vantor::GameDatas;
using Vantor::Scene::MainScene::UI::DailyVipPopup;

// Shortens the checks below; the visibility rule itself stays with OfferCard.
bool Shown(const Vantor::UI::PushButton* button) { return OfferCard::IsShown(button); }

class MainPanelTest : public MainScreenRig {};

TEST_F(MainPanelTest, FirstOpeningOffersThePredefinedCasesWithThreeGradedRewards) {
  OpenMainScreen();
  EXPECT_EQ(ui->RootPanel(), panel);
  EXPECT_FALSE(panel->inColdCaseChance() || panel->inFamousChance());
  EXPECT_EQ(panel->StripPosition(), 1) << "no chance: the strip starts on card 1";
  EXPECT_EQ(Card(0).SlideIndex(), OfferCard::kSlideLeft);
  // The first entry of the shipped predefined table; card 0 draws too, as the would-be cold case.
  const std::vector<int>& first = ApplicationManager::assets().predefinedNewLevels.at(0).levelIDs;
  // Four entries are read by index next, so a shorter table must stop the test first.
  ASSERT_GE(first.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Card(k).levelIndex, first[static_cast<std::size_t>(k)]) << k;

  const auto& config = ApplicationManager::config();
  // Turns a reward value into coins, so that the minimum gap can be compared with the rewards on
  // the cards. With multipliers of 10 and 3, one unit is worth 30 coins and a gap of 5 means at
  // least 150.
  const int coinsPerValue = config.game.rewardMultiplier * config.boost.rewardBoostMultiplier;
  std::vector<std::int64_t> rewards;
  int bestCount = 0;
  // Card 0 is left out: without a chance it is not on offer, and its reward must not count for the
  // gaps or the best offer.
  for (int k = 1; k < 4; ++k) {
    const OfferCard& card = Card(k);
    rewards.push_back(card.reward);
    bestCount += card.isBestOffer ? 1 : 0;
    EXPECT_EQ(card.SlideIndex(), OfferCard::kSlideCentre) << k;
    // The rank is worked out again from the card's own reward by the shared rule, so the check
    // holds whatever rewards were drawn.
    EXPECT_EQ(card.ActiveRankTag(), Vantor::OfferRules::RewardRank(card.reward, config.game.rewardRankSteps,
                                                                   config.boost.rewardBoostMultiplier));
    // The last card has nothing after it, so it offers the way back to the best card instead,
    // unless it is the best one itself.
    EXPECT_EQ(Shown(card.NextButton()), k != 3);
    EXPECT_EQ(Shown(card.BestOfferButton()), k == 3 && !card.isBestOffer);
    EXPECT_TRUE(Shown(card.AcceptButton()));
    EXPECT_FALSE(card.IsCostShown());
  }
  EXPECT_EQ(bestCount, 1);
  // The best card may be in any of the three places, so the rewards are sorted first. Checking the
  // two neighbouring gaps is then enough, as the gap between lowest and highest is at least their
  // sum.
  std::sort(rewards.begin(), rewards.end());
  EXPECT_GE(rewards[1] - rewards[0], config.game.minimumCaseRewardGap * coinsPerValue);
  EXPECT_GE(rewards[2] - rewards[1], config.game.minimumCaseRewardGap * coinsPerValue);
  for (int k = 1; k < 4; ++k) {
    // Exactly one card passes this test, as the count above was 1, and it must hold the highest
    // reward.
    if (Card(k).isBestOffer) {
      EXPECT_EQ(Card(k).reward, rewards[2]);
    }
  }
}

TEST_F(MainPanelTest, ColdCaseWithoutTheGemsOffersTheVideoThenStartsForFree) {
  content.config.application.enableAds = true;
  OpenMainScreen([](GameDatas& datas) {
    // Three finished cases bring the cold case, which costs 5 gems here, so 4 gems fall one short
    // and the card has to offer other ways in.
    datas.SetLevelFinishedCount(3);
    datas.SetHardCurrencies(4);
  });
  ASSERT_TRUE(panel->inColdCaseChance());
  EXPECT_EQ(panel->StripPosition(), 0);
  EXPECT_EQ(panel->currentCaseHardCurrencyCost(), 5);
  OfferCard& cold = Card(0);
  EXPECT_EQ(cold.CostText(), "5");
  EXPECT_EQ(cold.RewardText(), "4.5K") << "150 x 10 x 3";
  EXPECT_TRUE(Shown(cold.RVUnlockButton()));
  EXPECT_TRUE(Shown(cold.GetFreeHardButton()));
  EXPECT_FALSE(Shown(cold.AcceptButton()));

  // InvokeOnClick runs the button's action directly, without a tap on the screen. Clicks then stay
  // blocked until the video has been answered.
  cold.RVUnlockButton()->InvokeOnClick();
  EXPECT_FALSE(panel->CanClick());
  ads.nextVideo.Resolve("reward-token");
  // The answer is handled on a later frame, so the checks would be too early without these.
  Frames(3);
  EXPECT_TRUE(panel->CanClick());
  EXPECT_EQ(cold.CostText(), "Free");
  EXPECT_TRUE(Shown(cold.AcceptButton()));
  EXPECT_FALSE(Shown(cold.RVUnlockButton()) || Shown(cold.GetFreeHardButton()));
  EXPECT_TRUE(cold.IsUnlockEffectPlaying());
  // Longer than the three seconds after which the cross normally appears, so it is hidden here
  // because of the unlock and not because it is still waiting.
  Seconds(3.5);
  EXPECT_FALSE(Shown(cold.CloseButton())) << "an unlocked cold case keeps its cross hidden";

  Tap(*cold.AcceptButton());
  Seconds(2.5);
  EXPECT_EQ(ApplicationManager::datas().hardCurrencies(), 4u) << "a video-unlocked case costs nothing";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_pair(cold.levelIndex, CaseType::ColdCase));
}

TEST_F(MainPanelTest, AcceptingAColdCasePaysAtOnceAndStartsItLater) {
  OpenMainScreen([](GameDatas& datas) {
    // With two cold cases already finished the price is 7, against 5 for the first one. Paying it
    // from 12 gems leaves 5.
    datas.SetLevelFinishedCount(6);
    datas.SetColdCaseFinishedCount(2);
    datas.SetHardCurrencies(12);
  });
  OfferCard& cold = Card(0);
  ASSERT_EQ(cold.CostText(), "7");
  EXPECT_TRUE(Shown(cold.AcceptButton()));
  EXPECT_FALSE(Shown(cold.RVUnlockButton()) || Shown(cold.GetFreeHardButton()));
  EXPECT_FALSE(Shown(cold.CloseButton())) << "the cross waits three seconds";
  Seconds(2.5);
  EXPECT_TRUE(Shown(cold.CloseButton()));

  Tap(*cold.AcceptButton());
  EXPECT_EQ(ApplicationManager::datas().hardCurrencies(), 5u) << "the gems go at once";
  // These waits close in on the 1.75 s delay: after 1.6 s the event has been sent but no fade has
  // begun, and 0.3 s later, at 1.9 s, it has. The case itself opens only after the fade.
  Seconds(1.6);
  const auto sent = EventsNamed("ColdCase");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text("Status"), "Accepted");
  EXPECT_EQ(sent[0].Text("CaseName"), cold.OfferedCase()->caseType);
  EXPECT_FALSE(Vantor::FXManager::IsFading()) << "the case waits 1.75 s";
  Seconds(0.3);
  EXPECT_TRUE(Vantor::FXManager::IsFading());
  EXPECT_EQ(panel->clickedCardIndex(), 0);
  Seconds(1.5);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].second, CaseType::ColdCase);
  Vantor::Level* level = Vantor::GameManager::Instance()->currentLevel();
  ASSERT_NE(level, nullptr);
  // The 4.5K shown on the card is a shortened 4500, and the level must carry the full number.
  EXPECT_EQ(level->Reward, 4500);
}

TEST_F(MainPanelTest, ARegularCaseTakenDuringAChanceRefusesTheSpecialCard) {
  // Three finished cases bring a cold case on card 0. Taking card 2 instead must report that offer
  // as refused, yet start the regular case with its own index and reward.
  OpenMainScreen([](GameDatas& datas) { datas.SetLevelFinishedCount(3); });
  OfferCard& regular = Card(2);
  regular.AcceptButton()->InvokeOnClick();
  Seconds(1.5);
  const auto sent = EventsNamed("ColdCase");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Text("Status"), "Refused");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_pair(regular.levelIndex, CaseType::NormalCase));
  ASSERT_NE(Vantor::GameManager::Instance()->currentLevel(), nullptr);
  EXPECT_EQ(Vantor::GameManager::Instance()->currentLevel()->Reward, regular.reward);
  // Accepting only raises this flag. The new offers are drawn the next time the panel is shown,
  // which also lowers it.
  EXPECT_TRUE(panel->redoCardSetup()) << "back from the case, new offers";
}

TEST_F(MainPanelTest, FamousChanceIsFreeWhateverTheGems) {
  // Five finished cases bring a famous chance. No gems are given, so the check for 0 at the end
  // shows that the case could be accepted without paying.
  OpenMainScreen([](GameDatas& datas) { datas.SetLevelFinishedCount(5); });
  ASSERT_TRUE(panel->inFamousChance());
  OfferCard& famous = Card(0);
  EXPECT_TRUE(famous.IsFamous());
  // Which famous case is offered is left open: any index still available passes, and the later
  // checks use the card's own index.
  const auto available = ApplicationManager::datas().GetAvailableFamousLevels();
  EXPECT_NE(std::find(available.begin(), available.end(), famous.levelIndex), available.end());
  EXPECT_EQ(famous.TitleText(), famous.OfferedCase()->caseType);
  EXPECT_EQ(famous.CostText(), "Free");
  EXPECT_EQ(famous.RewardText(), "15K");
  EXPECT_TRUE(Shown(famous.AcceptButton()));
  EXPECT_FALSE(Shown(famous.FamousRVUnlockButton()));
  EXPECT_EQ(famous.SkinChanger()->CurrentIndex(), 1);
  famous.AcceptButton()->InvokeOnClick();
  Seconds(1.5);
  // at(0) throws when no event was sent, which fails the test instead of reading past the end.
  EXPECT_EQ(EventsNamed("FamousCase").at(0).Text("Status"), "Accepted");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_pair(famous.levelIndex, CaseType::FamousCase));
  EXPECT_EQ(ApplicationManager::datas().hardCurrencies(), 0u);
}

TEST_F(MainPanelTest, FamousChanceGivesWayToAColdCaseOnceEveryFamousCaseIsSolved) {
  OpenMainScreen([](GameDatas& datas) {
    datas.SetLevelFinishedCount(15);
    // Marks as many famous cases as the loaded content holds, so none is left for card 0 however
    // long the list is.
    for (std::size_t i = 0; i < ApplicationManager::assets().famousLevels.size(); ++i) {
      datas.SetFamousLevelFinished(static_cast<std::int32_t>(i));
    }
  });
  EXPECT_TRUE(panel->inColdCaseChance());
  EXPECT_FALSE(Card(0).IsFamous());
}

TEST_F(MainPanelTest, NextAndBestOfferMoveTheStrip) {
  // The best-offer button plays a video before it moves the strip, so ads have to be on when the
  // screen opens.
  content.config.application.enableAds = true;
  OpenMainScreen();
  Card(1).NextButton()->InvokeOnClick();
  EXPECT_FALSE(panel->CanClick());
  // Card and strip positions change at once, while the movement still takes time. Clicks come back
  // between 0.6 and 0.8 s later, which the two waits below pin down.
  EXPECT_EQ(Card(1).SlideIndex(), OfferCard::kSlideLeft);
  EXPECT_EQ(panel->StripPosition(), 2);
  Seconds(0.6);
  EXPECT_FALSE(panel->CanClick());
  Seconds(0.2);
  EXPECT_TRUE(panel->CanClick());
  Card(2).NextButton()->InvokeOnClick();
  Seconds(1.0);
  // The search ends by card 3 because one of the three regular cards is the best offer.
  int best = 1;
  while (!Card(best).isBestOffer) ++best;
  // The draw decides where the best card is. If it is the third, the button to press does not
  // exist, so the test is skipped and not failed.
  if (best == 3) GTEST_SKIP() << "card 3 is the best offer: no best-offer button";
  Card(3).BestOfferButton()->InvokeOnClick();
  ads.nextVideo.Resolve("reward-token");
  Frames(3);
  EXPECT_EQ(panel->StripPosition(), best);
  EXPECT_EQ(Card(best).SlideIndex(), OfferCard::kSlideCentre);
  EXPECT_EQ(Card(3).SlideIndex(), OfferCard::kSlideLeft);
  EXPECT_TRUE(Shown(Card(best).AcceptButton()));
  // Having jumped back to the best card, the player can accept it but not walk through the strip
  // again.
  EXPECT_FALSE(Shown(Card(best).NextButton()));
}

TEST_F(MainPanelTest, AFailedVideoGivesTheScreenBackAndChangesNothing) {
  content.config.application.enableAds = true;
  OpenMainScreen([](GameDatas& datas) { datas.SetLevelFinishedCount(3); });
  Card(0).RVUnlockButton()->InvokeOnClick();
  ads.nextVideo.Resolve("");
  Frames(3);
  EXPECT_TRUE(panel->CanClick());
  // The label and the panel's own price are both checked, because a successful unlock turns the
  // label into "Free".
  EXPECT_EQ(Card(0).CostText(), "5");
  EXPECT_EQ(panel->currentCaseHardCurrencyCost(), 5);
}

TEST_F(MainPanelTest, ReturningFromACaseDrawsNewOffersAndFromElsewhereKeepsThem) {
  OpenMainScreen([](GameDatas& datas) {
    datas.SetCaseFinished(0);
    datas.SetCaseFinished(1);
    datas.SetCaseFinished(2);
  });
  std::vector<std::int64_t> before;
  for (int k = 1; k < 4; ++k) before.push_back(Card(k).reward);
  ReopenMainScreen();
  // The cards count from 1 and the saved rewards from 0, hence k - 1.
  for (int k = 1; k < 4; ++k) EXPECT_EQ(Card(k).reward, before[static_cast<std::size_t>(k - 1)]);
  EXPECT_EQ(Card(1).SlideIndex(), OfferCard::kSlideCentre);

  Card(1).AcceptButton()->InvokeOnClick();
  Seconds(1.5);
  ASSERT_EQ(opened.size(), 1u);
  // Hiding and showing the panel by hand plays the return from the case. The flag raised by
  // accepting must be used up by this showing, or the next one would draw again.
  panel->Hide();
  Frames(1);
  panel->Show();
  Frames(1);
  EXPECT_FALSE(panel->redoCardSetup());
  // The reveal starts with the later cards out of sight on the right and brings them in over the
  // next second.
  EXPECT_EQ(Card(2).SlideIndex(), OfferCard::kSlideHiddenRight) << "the new offers are being revealed";
  Seconds(1.0);
  EXPECT_EQ(Card(3).SlideIndex(), OfferCard::kSlideCentre);
}

TEST_F(MainPanelTest, DailyGiftIsPaidOnceADayAndSavedAtOnce) {
  // The second argument leaves today's gift untaken, so its popup comes up with the screen.
  OpenMainScreen([](GameDatas&) {}, false);
  auto& popup = ui->GetPopup<DailyVipPopup>();
  ASSERT_TRUE(popup.IsShown());
  // Closing the popup is what pays the gift, so the amounts are read only afterwards.
  Vantor::UI::ClickOf(*popup.CloseButton()).Invoke();
  Frames(1);
  EXPECT_EQ(ApplicationManager::datas().hardCurrencies(), 15u);
  EXPECT_EQ(ApplicationManager::datas().coins(), 29000u);
  EXPECT_EQ(ApplicationManager::datas().dailySessionSoftCurrencyGained(), 0u) << "no mission counts it";
  // Nothing here asks for a save, so finding the gems and the gift time in the file shows that the
  // payment wrote them itself. Without that, quitting at once would let the gift be taken twice.
  const auto saved = SavedOnDisk();
  EXPECT_EQ(saved.hardCurrencies, 15u);
  EXPECT_EQ(saved.lastVIPDailyGiftTime, static_cast<std::uint32_t>(kNoon));

  // Still the same day, so the popup must stay away. After the clock passes midnight it pays
  // another 15 gems, which makes 30.
  ReopenMainScreen();
  EXPECT_FALSE(popup.IsShown());
  harness.Clock().AdvanceSeconds(12 * 3600);  // past midnight UTC
  ReopenMainScreen();
  ASSERT_TRUE(popup.IsShown());
  Vantor::UI::ClickOf(*popup.CloseButton()).Invoke();
  Frames(1);
  EXPECT_EQ(ApplicationManager::datas().hardCurrencies(), 30u);
}

TEST_F(MainPanelTest, LevelBadgeAndRedPoints) {
  // Set before the screen opens, so that the mission button starts out locked for a low-level
  // player.
  content.config.game.unlockMissionAtLvl4 = true;
  OpenMainScreen([](GameDatas& datas) {
    // Values just below the limits: level 1 keeps the first badge and the mission lock, 4
    // experience points fill 0.4 of the gauge, and 499 coins are one short of the 500 that light
    // up the station.
    datas.SetDiamonds(1);
    datas.SetXp(4);
    datas.SetCoins(499);
    datas.SetHardCurrencies(40);
  });
  EXPECT_EQ(panel->LevelText(), "LVL 1");
  EXPECT_FLOAT_EQ(panel->GaugeFill(), 0.4f);
  EXPECT_EQ(panel->BadgeIndex(), 0);
  EXPECT_FALSE(panel->IsStationNotificationShown());
  EXPECT_FALSE(panel->IsStationButtonOn());
  EXPECT_TRUE(panel->IsFamousNotificationShown());
  EXPECT_TRUE(panel->IsMissionLockShown());
  EXPECT_FALSE(panel->BottomButtonOf(MainPanel::MissionButton).isInteractable());
  // Moving the strip blocks the screen and then frees it again. Freeing it must not switch on a
  // button that is locked for another reason.
  Card(1).NextButton()->InvokeOnClick();
  Seconds(1.0);
  EXPECT_FALSE(panel->BottomButtonOf(MainPanel::MissionButton).isInteractable()) << "still locked";

  // Badge, lock and red points are worked out when the screen is shown, so the new values need a
  // reopening before they can be seen.
  ApplicationManager::datas().SetDiamonds(5);
  ApplicationManager::datas().SetCoins(500);
  ReopenMainScreen();
  EXPECT_EQ(panel->BadgeIndex(), 1);
  EXPECT_TRUE(panel->IsStationNotificationShown());
  EXPECT_TRUE(panel->IsStationButtonOn()) << "the station is not built yet";
  EXPECT_FALSE(panel->IsMissionLockShown());
  EXPECT_TRUE(panel->BottomButtonOf(MainPanel::MissionButton).isInteractable());
}

TEST_F(MainPanelTest, BottomButtonsShowOnlyOnceTheirScreenIsThere) {
  OpenMainScreen([](GameDatas& datas) { datas.SetLevelFinishedCount(3); });
  EXPECT_TRUE(panel->BottomButtonOf(MainPanel::StationButton).GetGameObject().ActiveSelf());
  EXPECT_TRUE(panel->BottomButtonOf(MainPanel::MissionButton).GetGameObject().ActiveSelf()) << "the missions";
  EXPECT_TRUE(panel->BottomButtonOf(MainPanel::CaseBookButton).GetGameObject().ActiveSelf());
  // No gems were given, so the cold card offers this button. `stationOpened` counts the visits to
  // the station, and one press must give one.
  Card(0).GetFreeHardButton()->InvokeOnClick();
  Seconds(1.5);
  EXPECT_EQ(stationOpened, 1) << "get gems leads to the station";
}

TEST_F(MainPanelTest, BackOnTheMainScreenAsksToLeave) {
  OpenMainScreen();
  // With the main screen as the root panel there is no panel to go back to, so the key brings up
  // the question.
  harness.PressKey(engine::KeyCode::Back);
  Frames(1);
  EXPECT_TRUE(ui->GetPopup<Vantor::Scene::MainScene::UI::LeaveGamePopup>().IsShown());
}

}  // namespace
}  // namespace menustest
