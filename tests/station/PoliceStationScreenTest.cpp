/*
 * Plays the police station through the main scene, from seeded coins, level and collect time to
 * what the panel, rooms, camera and popups show. A test seeds the game datas while the main screen
 * opens, acts through the panel, a popup or the manager, then lets frames or seconds pass before
 * it reads results that are animated. Panel, rooms and layers read the same datas, so a level
 * written directly needs a refresh before it is seen. The offline earning tests move the clock
 * between a pause and a resume instead. The gallery tests at the end save pictures and check
 * little beyond the writing of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "menus/MainScreenRig.h"
#include "station/GemPopUp.h"
#include "station/OfflineEarning.h"
#include "station/OfflineEarningPopup.h"
#include "station/PoliceStationManager.h"
#include "station/PoliceStationPanel.h"
#include "station/PoliceStationRoom.h"
#include "station/SpriteCircleProgressBar.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::PoliceStationManager;
using Vantor::RewardedVideoEvent;
using Vantor::Scene::MainScene::UI::GemPopUp;
using Vantor::Scene::MainScene::UI::OfflineEarningPopup;
using Vantor::Scene::MainScene::UI::PoliceStationPanel;

// The main scene as the game builds it, with the station screen opened on it.
class PoliceStationScreenTest : public menustest::MainScreenRig {
 protected:
  // The values are written while the main screen is being opened, so the station never sees
  // others. A nextCollect of 0 means that no hour is running, and 1 stands for an hour that ended
  // long ago, which brings up the gem popup on opening.
  void OpenStation(std::int32_t level, std::uint64_t coins, std::uint32_t nextCollect = 0) {
    OpenMainScreen([&](Vantor::GameDatas& datas) {
      datas.SetPoliceStationLevel(level);
      datas.SetCoins(coins);
      datas.SetNextCollectTime(nextCollect);
    });
    // Read between the two openings: once the station panel is up, the camera belongs to the
    // street, and the way back could no longer be checked against the main screen's position.
    cameraBefore = engine::Camera::Main()->GetTransform().Position();
    station = &ui->OpenPanel<PoliceStationPanel>(true);
    Frames(2);
  }

  std::uint32_t Now() const { return ApplicationManager::utcTime(); }
  PoliceStationManager& Manager() const { return *PoliceStationManager::Instance(); }
  // Null when no popup is up and also when the active one is of another kind, so callers check it
  // before use.
  GemPopUp* OpenGemPopUp() const { return dynamic_cast<GemPopUp*>(ui->ActivePopup()); }
  // Waits for the plain button, takes the gems and lets the popup close.
  void TakePlain(GemPopUp& popup) {
    Seconds(GemPopUp::kPlainButtonDelay + 0.1);
    popup.NormalGemButton()->InvokeOnClick();
    Seconds(3.0);
  }

  // Set by OpenStation. It stays null in tests that open just the main screen, which use the
  // inherited panel instead.
  PoliceStationPanel* station = nullptr;
  engine::Vec3 cameraBefore{0.0f};
};

// The first part costs 500, so 499 coins are one short and the single coin added later reaches the
// price exactly: having just enough must count as affordable. With no part bought no hour runs,
// hence the dashes, the empty timer and the hidden collect button.
TEST_F(PoliceStationScreenTest, NewStationShowsNoPartAndOffersTheFirstOnceAffordable) {
  OpenStation(0, 499);
  EXPECT_EQ(station->TimerText(), "--:--");
  EXPECT_FLOAT_EQ(station->TimerFill(), 0.0f);
  EXPECT_FALSE(station->CollectAllButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(station->UpgradeLabel(), "500");
  EXPECT_FALSE(station->UpgradeButton()->IsInteractable());
  EXPECT_FALSE(station->IsFirstTimeMarkerShown());
  for (const auto* room : Manager().Rooms()) {
    for (const auto* part : room->upgradeParts()) EXPECT_FALSE(part->ActiveSelf());
  }
  // The first marker, and only it, stands where the first part goes.
  ASSERT_FALSE(Manager().ConstructionParts().empty());
  EXPECT_TRUE(Manager().ConstructionParts()[0].constructionPartGO->ActiveSelf());
  EXPECT_FALSE(Manager().ConstructionParts()[1].constructionPartGO->ActiveSelf());

  ApplicationManager::AddCoins(1, false);
  station->UpdateButtonsDisplay();
  EXPECT_TRUE(station->UpgradeButton()->IsInteractable());
  EXPECT_TRUE(station->IsUpgradeMarkerShown());
  EXPECT_TRUE(station->IsFirstTimeMarkerShown());
}

// 800 coins less the price of 500 leave 300, which cannot pay for the second part. The second
// press must therefore leave both level and coins as they are.
TEST_F(PoliceStationScreenTest, UpgradeBuysAPartPaysAGemAndStartsTheHour) {
  OpenStation(0, 800);
  const std::uint64_t gems = ApplicationManager::datas().hardCurrencies();
  station->OnUpgradeButton();
  Vantor::GameDatas& datas = ApplicationManager::datas();
  EXPECT_EQ(datas.policeStationLevel(), 1);
  EXPECT_EQ(datas.coins(), 300u);
  EXPECT_EQ(datas.hardCurrencies(), gems + 1);
  EXPECT_EQ(datas.nextCollectTime(), Now() + 3600);
  // The level and the coins change within the call, but the camera still has to travel to the new
  // part. The part is checked after the pan has ended.
  EXPECT_TRUE(Manager().IsPanning());
  Seconds(1.0);
  EXPECT_FALSE(Manager().IsPanning());
  EXPECT_TRUE(Manager().Rooms()[0]->upgradeParts()[0]->ActiveSelf());
  EXPECT_EQ(Manager().Rooms()[0]->progressBar()->Amount(), 1);
  EXPECT_TRUE(Manager().ConstructionParts()[1].constructionPartGO->ActiveSelf());
  // Too few coins for the next one: nothing changes.
  station->OnUpgradeButton();
  EXPECT_EQ(datas.policeStationLevel(), 1);
  EXPECT_EQ(datas.coins(), 300u);
}

// A tier has four parts. At level 3 the gauge stands at 3 / 4 = 0.75 between Lv1 and Lv2; the
// fourth part moves the labels on by one and empties the gauge for the next tier. The profit text
// is the new level, 4.
TEST_F(PoliceStationScreenTest, FourthPartCompletesTheTier) {
  OpenStation(3, 5000);
  EXPECT_EQ(station->PreviousLevelText(), "Lv1");
  EXPECT_EQ(station->NextLevelText(), "Lv2");
  EXPECT_FLOAT_EQ(station->GaugeFill(), 0.75f);
  station->OnUpgradeButton();
  // Long enough for the gauge to fill, change its labels and come to rest; read sooner, the texts
  // could still be those of the old tier.
  Seconds(3.0);
  EXPECT_FALSE(station->IsGaugeAnimating());
  EXPECT_EQ(station->PreviousLevelText(), "Lv2");
  EXPECT_EQ(station->NextLevelText(), "Lv3");
  EXPECT_FLOAT_EQ(station->GaugeFill(), 0.0f);
  EXPECT_EQ(station->TierEffectsPlayed(), 1);
  EXPECT_EQ(station->ProfitText(), "4");
}

// The coins are plentiful so that a disabled button can be put down to the level and not to the
// price.
TEST_F(PoliceStationScreenTest, MaximumLevelReadsMaxAndCannotBeBought) {
  OpenStation(0, 10'000'000);
  const int max = Manager().MaxLevel();
  // Six tiers of four parts. Later tests write 23 and 24 as plain numbers, so a change to the
  // number of parts shows up here first.
  ASSERT_EQ(max, 24);
  ApplicationManager::datas().SetPoliceStationLevel(max);
  station->UpdateButtonsDisplay();
  EXPECT_EQ(station->UpgradeLabel(), "max");
  EXPECT_FALSE(station->UpgradeButton()->IsInteractable());
  EXPECT_FALSE(station->IsUpgradeMarkerShown());
}

// 23 parts are five full tiers and three parts of the sixth, so the labels read Lv6 and Lv7 before
// the purchase. The usual step to the next tier would then give Lv7 and an empty gauge; the last
// part has to be the exception, while its tier effect still plays once.
TEST_F(PoliceStationScreenTest, LastPartFillsTheLastTierForGood) {
  OpenStation(23, 10'000'000);
  EXPECT_EQ(station->PreviousLevelText(), "Lv6");
  EXPECT_EQ(station->NextLevelText(), "Lv7");
  station->OnUpgradeButton();
  Seconds(3.0);
  EXPECT_FALSE(station->IsGaugeAnimating());
  // No seventh tier to aim at: the sixth stays full.
  EXPECT_EQ(station->PreviousLevelText(), "Lv6");
  EXPECT_EQ(station->NextLevelText(), "max");
  EXPECT_FLOAT_EQ(station->GaugeFill(), 1.0f);
  EXPECT_EQ(station->TierEffectsPlayed(), 1);
  EXPECT_EQ(station->UpgradeLabel(), "max");
}

// The hour runs out while the panel is open, so the popup has to come from the panel's own updates
// and not from its opening. At level 5 it offers 5 gems.
TEST_F(PoliceStationScreenTest, HourEndingOnScreenPaysTheLevelOnceAndRestartsFromTheClose) {
  OpenStation(5, 0, 0);
  Vantor::GameDatas& datas = ApplicationManager::datas();
  // Opening with parts and no hour started one.
  EXPECT_EQ(datas.nextCollectTime(), Now() + 3600);
  // 3545 of the 3600 seconds leave 55, shown as 00:55; the 55 added below end the hour exactly.
  harness.Clock().AdvanceSeconds(3545);
  Frames(1);
  EXPECT_EQ(station->TimerText(), "00:55");
  harness.Clock().AdvanceSeconds(55);
  Frames(2);
  GemPopUp* popup = OpenGemPopUp();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GemToEarn(), 5);
  EXPECT_EQ(station->TimerText(), "00:00");
  const std::uint64_t gems = datas.hardCurrencies();
  TakePlain(*popup);
  EXPECT_EQ(datas.hardCurrencies(), gems + 5);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  // A new hour is counted from the closing of the popup, not from the moment the old one ended, so
  // time spent looking at the popup is not taken off it.
  EXPECT_EQ(datas.nextCollectTime(), Now() + 3600);
  EXPECT_FALSE(station->IsPopUpShown());
}

// Level 7 doubled is 14 gems. The repeated reward and the late press on the plain button must add
// nothing; if each paid, the total would be 14 + 14 + 7 = 35.
TEST_F(PoliceStationScreenTest, DoubledCollectPaysTwiceTheLevelOnlyOnce) {
  OpenStation(7, 0, 1);
  GemPopUp* popup = OpenGemPopUp();
  ASSERT_NE(popup, nullptr);
  Vantor::GameDatas& datas = ApplicationManager::datas();
  const std::uint64_t gems = datas.hardCurrencies();
  // A failed video gives the plain button back at once.
  popup->OnRewardedGemsDouble(RewardedVideoEvent::Failed);
  EXPECT_TRUE(popup->NormalGemButton()->GetGameObject().ActiveSelf());
  popup->OnRewardedGemsDouble(RewardedVideoEvent::Rewarded);
  popup->OnRewardedGemsDouble(RewardedVideoEvent::Rewarded);
  popup->NormalGemButton()->InvokeOnClick();
  Seconds(3.0);
  EXPECT_EQ(datas.hardCurrencies(), gems + 14);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
}

// A negative drag moves the camera towards the second limit, and 100 units are more than the
// street has, so the camera stops there.
TEST_F(PoliceStationScreenTest, BackingOutHidesTheStationAndGivesTheCameraBack) {
  OpenStation(2, 0);
  EXPECT_TRUE(Manager().GetGameObject().ActiveSelf());
  Manager().Drag(-100.0f);
  EXPECT_FLOAT_EQ(Manager().CameraX(), Manager().CameraLimits()[1]);
  // The camera is already at its limit, so one more drag must leave the layer still. Layers moved
  // by the finger's distance would slide on behind rooms that no longer move.
  const float layerX = Manager().Layers()[0].layer->GetTransform().LocalPosition().x;
  Manager().Drag(-1.0f);
  EXPECT_FLOAT_EQ(Manager().Layers()[0].layer->GetTransform().LocalPosition().x, layerX);
  station->OnBackButtonPressed();
  Seconds(1.5);
  EXPECT_FALSE(Manager().GetGameObject().ActiveSelf());
  EXPECT_EQ(ui->CurrentPanel(), panel);
  EXPECT_FLOAT_EQ(Manager().CameraX(), cameraBefore.x);
}

TEST_F(PoliceStationScreenTest, LayersKeepTheirPlaceBehindTheRoomsWhenTheDragHitsTheEnd) {
  OpenStation(12, 0);
  Seconds(1.0);
  // The layers sit at rest while the camera stands at the street's origin.
  const float start = Manager().GetTransform().Position().x;
  // Past the end of the street, back a little, past the start, back again.
  for (const float d : {-100.0f, 3.0f, 100.0f, -2.5f}) {
    Manager().Drag(d);
    // Taken from where the camera stands, not from the sum of the drags. A layer with a parallax
    // speed of 0.5 belongs at -1 when the camera has moved 2 units, however far the finger went
    // past the end.
    const float moved = Manager().CameraX() - start;
    for (const auto& layer : Manager().Layers()) {
      EXPECT_NEAR(layer.layer->GetTransform().LocalPosition().x, -layer.parallaxSpeed * moved, 1e-4f)
          << "after a drag of " << d;
    }
  }
}

// The price at level 6 is 2000, so 1999 coins show no red point and one more does. The main screen
// is opened again before the second reading.
TEST_F(PoliceStationScreenTest, StationRedPointFollowsTheNextPrice) {
  OpenMainScreen([](Vantor::GameDatas& datas) {
    datas.SetPoliceStationLevel(6);
    datas.SetCoins(1999);
  });
  EXPECT_FALSE(panel->IsStationNotificationShown());
  ApplicationManager::AddCoins(1, false);
  ReopenMainScreen();
  EXPECT_TRUE(panel->IsStationNotificationShown());
  EXPECT_FALSE(panel->IsStationButtonOn());
}

// The video doubles the 110 coins to 220. A second reward and the collect button follow before any
// frame runs, while the popup is still there, and must pay nothing: paid in full, the three calls
// would give 220 + 220 + 110 = 550.
TEST_F(PoliceStationScreenTest, ReturnAfterAwayOffersCoinsOnceAndPaysOnce) {
  OpenMainScreen([](Vantor::GameDatas& datas) {
    datas.SetPoliceStationLevel(3);
    datas.SetDiamonds(2);
  });
  // Half an hour away: (60 + 3 x 40 + 2 x 20) x 0.5 = 110 coins.
  harness.Pause();
  harness.Clock().AdvanceSeconds(1800);
  harness.Resume();
  Frames(3);
  auto* popup = dynamic_cast<OfflineEarningPopup*>(ui->ActivePopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CoinGain(), 110u);
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // text begins with the dollar sign and a blank.
  EXPECT_EQ(popup->CoinGainText().rfind("$ ", 0), 0u);
  const std::uint64_t coins = ApplicationManager::datas().coins();
  popup->OnRewardedVideo(RewardedVideoEvent::Rewarded);
  popup->OnRewardedVideo(RewardedVideoEvent::Rewarded);
  popup->OnCollectButton();
  Frames(3);
  EXPECT_EQ(ApplicationManager::datas().coins(), coins + 220);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  // The same absence is not offered again.
  Seconds(1.0);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
}

// Times are unsigned 32-bit seconds, so a plain subtraction over a clock set back 7200 seconds
// would wrap to 4294960096 and look like an absence of over a century. It has to count as no time
// away.
TEST_F(PoliceStationScreenTest, ClockSetBackWhileAwayOffersNothing) {
  OpenMainScreen();
  harness.Pause();
  harness.Clock().AdvanceSeconds(-7200);
  harness.Resume();
  Frames(3);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
  // A short stay away pays nothing either.
  harness.Pause();
  harness.Clock().AdvanceSeconds(120);
  harness.Resume();
  Frames(3);
  EXPECT_EQ(ui->ActivePopup(), nullptr);
}

}  // namespace

namespace {

// The station at a few sizes and the gem popup, drawn at 540 x 960 for looking at.
class PoliceStationGalleryTest : public PoliceStationScreenTest {
 protected:
  // Writes to a station folder under the working directory, creating it when needed. The result
  // tells whether the picture was written; nothing compares its pixels.
  bool Save(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "station";
    std::filesystem::create_directories(dir);
    return rendering->Renderer().SavePng((dir / name).string());
  }
};

// The language is chosen before the station opens. Later levels are written straight into the
// datas instead of being bought, so the panel and the rooms are each told to redraw before a
// picture is taken.
TEST_F(PoliceStationGalleryTest, StationAtSeveralLevelsAndTheGemPopUp) {
  UseLanguage("en");
  OpenStation(0, 600);
  Seconds(0.6);
  EXPECT_TRUE(Save("station-level-00.png"));
  ApplicationManager::datas().SetPoliceStationLevel(10);
  // 1300 seconds leave 21 minutes and 40 seconds, which puts the timer partway through its hour.
  ApplicationManager::datas().SetNextCollectTime(Now() + 1300);
  station->UpdateDisplays();
  Manager().UpdatePartsDisplay(false);
  Manager().Drag(-7.0f);
  Frames(2);
  EXPECT_TRUE(Save("station-level-10.png"));
  ApplicationManager::datas().SetPoliceStationLevel(24);
  station->UpdateDisplays();
  Manager().UpdatePartsDisplay(false);
  // A finger's drag, a little each frame.
  for (int i = 0; i < 30; ++i) Manager().Drag(-1.0f);
  Frames(2);
  EXPECT_TRUE(Save("station-level-24.png"));
  // Ending the hour now brings up the popup, and the wait runs past the plain button's delay so
  // that the button is in the picture too.
  ApplicationManager::datas().SetNextCollectTime(Now());
  Seconds(GemPopUp::kPlainButtonDelay + 0.2);
  EXPECT_NE(OpenGemPopUp(), nullptr);
  EXPECT_TRUE(Save("gem-popup.png"));
}

}  // namespace

namespace {

// A collect time of 1 is long past, so this opening also brings up the gem popup.
TEST_F(PoliceStationGalleryTest, StationInFrench) {
  UseLanguage("fr");
  OpenStation(5, 100'000, 1);
  Seconds(0.6);
  EXPECT_TRUE(Save("station-fr.png"));
}

}  // namespace
