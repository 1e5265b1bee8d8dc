/*
 * Opens the case book from the main screen by tapping its button, lets simulated time pass, then
 * compares tabs, cards and player data with the loaded content. Edits to the content come before
 * the main screen opens, and the player's progress goes in through a callback run while it opens.
 * Tests then read the panel through `book`, which stays null until the book has been opened. Cards
 * are looked up again after a page change, since each page has its own list. Waits follow the taps
 * because panels, pages and cases change over time and not within the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "MainScreenRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "cases/WinPopup.h"
#include "engine/core/KeyCode.h"
#include "engine/render/Camera.h"
#include "menus/APhotoCard.h"
#include "menus/ClassicPhotoCard.h"
#include "menus/ClassicTab.h"
#include "menus/FamousPanel.h"
#include "menus/FamousTab.h"
#include "menus/PagePoint.h"
#include "menus/VIPTab.h"
#include "root/ApplicationManager.h"

namespace menustest {
namespace {

using Vantor::CaseTemplate;
using Vantor::CaseType;
using Vantor::FXManager;
using Vantor::GameDatas;
using Vantor::GameManager;
using Vantor::Scene::MainScene::UI::ACaseBookTab;
using Vantor::Scene::MainScene::UI::APhotoCard;
using Vantor::Scene::MainScene::UI::ClassicPhotoCard;
using Vantor::Scene::MainScene::UI::FamousPanel;
using Vantor::Scene::MainScene::UI::WinPopup;

// How many cases a shipped list holds, so the book's counts follow the content.
int ShippedCount(std::vector<Vantor::CaseTemplate> Vantor::GameAssets::*list) {
  // The pointer to member picks the list, so one helper serves the famous and the VIP totals. It
  // reads the running application's assets and so needs the main screen opened first.
  return static_cast<int>((Vantor::ApplicationManager::assets().*list).size());
}

class FamousPanelTest : public MainScreenRig {
 protected:
  // `count` famous cases, each its own culprit, made from the first shipped one.
  void UseFamousCases(int count) {
    // A copy and not a reference, because the list it comes from is emptied on the next line.
    const CaseTemplate model = content.assets.famousLevels.at(0);
    content.assets.famousLevels.clear();
    for (int i = 0; i < count; ++i) {
      CaseTemplate made = model;
      made.caseType = "Fixture case " + std::to_string(i);
      made.characterName = "Suspect " + std::to_string(i);
      content.assets.famousLevels.push_back(made);
    }
  }

  // Returns void because ASSERT_EQ can only be used in a function that does. `prepare` gets the
  // player's data before the main screen is shown, so progress set there is already in the book
  // when it opens.
  template <typename Prepare>
  void OpenCaseBook(Prepare prepare) {
    OpenMainScreen(prepare);
    Tap(panel->BottomButtonOf(MainPanel::CaseBookButton));
    Seconds(1.5);
    book = &ui->GetPanel<FamousPanel>();
    ASSERT_EQ(ui->CurrentPanel(), book);
  }
  void OpenCaseBook() {
    OpenCaseBook([](GameDatas&) {});
  }

  void ShowTab(int index) {
    Tap(book->TabButton(index));
    Seconds(1.0);
  }

  // Ids come in card order. A placeholder gives a negative id, so the last page of nine cases
  // reads {8, -1}.
  static std::vector<int> CaseIds(const ACaseBookTab& tab) {
    std::vector<int> ids;
    for (const APhotoCard* card : tab.CurrentPageCards()) ids.push_back(card->caseId());
    return ids;
  }
  // Gives the first focused dot, or -1 both when the tab has no dots and when none is focused.
  static int FocusedDot(const ACaseBookTab& tab) {
    for (std::size_t i = 0; i < tab.PagePoints().size(); ++i) {
      if (tab.PagePoints()[i]->IsFocused()) return static_cast<int>(i);
    }
    return -1;
  }

  FamousPanel* book = nullptr;
};

TEST_F(FamousPanelTest, OpensOnTheFamousBoardWithTheCameraAsideAndGoesBackToTheSameOffers) {
  OpenMainScreen();
  // Read before leaving the main screen, to compare after the return. That is why this test opens
  // the book by hand and not with OpenCaseBook.
  const int offered = Card(1).levelIndex;
  Tap(panel->BottomButtonOf(MainPanel::CaseBookButton));
  Seconds(1.5);
  book = &ui->GetPanel<FamousPanel>();
  ASSERT_EQ(ui->CurrentPanel(), book);
  EXPECT_EQ(book->CurrentTab(), FamousPanel::FamousTabIndex);
  EXPECT_TRUE(book->IsTabShown(FamousPanel::FamousTabIndex));
  EXPECT_FALSE(book->IsTabShown(FamousPanel::ClassicTabIndex));
  EXPECT_TRUE(book->IsTabHighlighted(FamousPanel::FamousTabIndex));
  // The book moves the main camera to x = -80, and leaving it must bring the camera back to -50,
  // checked below.
  EXPECT_EQ(engine::Camera::Main()->GetTransform().Position().x, -80.0f);
  EXPECT_EQ(book->GetFamousTab().CompletionText(), "0/" + std::to_string(ShippedCount(&Vantor::GameAssets::famousLevels)));

  ShowTab(FamousPanel::VIPTabIndex);
  EXPECT_TRUE(book->IsTabShown(FamousPanel::VIPTabIndex));
  EXPECT_FALSE(book->IsTabShown(FamousPanel::FamousTabIndex));
  EXPECT_TRUE(book->IsTabHighlighted(FamousPanel::VIPTabIndex));
  EXPECT_FALSE(book->IsTabHighlighted(FamousPanel::FamousTabIndex));
  EXPECT_EQ(book->GetVIPTab().CompletionText(), "0/" + std::to_string(ShippedCount(&Vantor::GameAssets::vipLevels)));

  // The device's back key fades out first, then leaves.
  harness.PressKey(engine::KeyCode::Back);
  // One frame is enough for the key to be handled but not for the fade to end, so the book must
  // still be the current panel here.
  Frames(1);
  EXPECT_EQ(ui->CurrentPanel(), book);
  EXPECT_TRUE(FXManager::IsFading());
  Seconds(1.5);
  EXPECT_EQ(ui->CurrentPanel(), panel);
  EXPECT_EQ(Card(1).levelIndex, offered) << "coming back from the case book keeps the offers";
  EXPECT_EQ(engine::Camera::Main()->GetTransform().Position().x, -50.0f);

  // Opened again it keeps its tab; its own back button leaves the same way.
  Tap(panel->BottomButtonOf(MainPanel::CaseBookButton));
  Seconds(1.5);
  ASSERT_EQ(ui->CurrentPanel(), book);
  EXPECT_TRUE(book->IsTabShown(FamousPanel::VIPTabIndex)) << "the tab chosen last stays chosen";
  // The cast is unchecked: it relies on the book's back button really being a PushButton, the type
  // Tap is given here.
  Tap(*static_cast<const Vantor::UI::PushButton*>(book->BackButton()));
  Seconds(1.5);
  EXPECT_EQ(ui->CurrentPanel(), panel);
}

// One row of expectations: `dots` is 0 when everything fits on one page, and `pages` lists the ids
// page by page, with -1 for the placeholder.
struct PagingRow {
  int cases;
  int dots;
  std::vector<std::vector<int>> pages;
};

TEST_F(FamousPanelTest, PagesDotsAndArrowsFollowTheNumberOfCases) {
  // A page holds four cases. Nine give 4 + 4 + 1, so three pages and three dots, with a
  // placeholder after case 8. Eight fill two pages exactly and four fill one, so neither gets a
  // placeholder; three leave room for one.
  const std::vector<PagingRow> rows = {
      {9, 3, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, -1}}},
      {8, 2, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {4, 0, {{0, 1, 2, 3}}},
      {3, 0, {{0, 1, 2, -1}}},
  };
  for (const PagingRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.cases) + " famous cases");
    // All rows share one test, so the rig is torn down and built again to give each row fresh
    // content and player data. The tab must be fetched after this, since the earlier one belonged
    // to the previous rig.
    TearDown();
    SetUp();
    UseFamousCases(row.cases);
    OpenCaseBook();
    const ACaseBookTab& tab = book->GetFamousTab();
    ASSERT_EQ(tab.DotCount(), row.dots);
    for (std::size_t page = 0; page < row.pages.size(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      EXPECT_EQ(tab.currentPage(), static_cast<int>(page));
      EXPECT_EQ(CaseIds(tab), row.pages[page]);
      EXPECT_EQ(FocusedDot(tab), row.dots > 0 ? static_cast<int>(page) : -1);
      // The left arrow is missing on the first page and the right one on the last. With nine
      // cases, page 1 shows both.
      EXPECT_EQ(tab.IsNavShown(ACaseBookTab::kLeftArrow), row.dots > 0 && page > 0);
      EXPECT_EQ(tab.IsNavShown(ACaseBookTab::kRightArrow), row.dots > 0 && page + 1 < row.pages.size());
      for (const APhotoCard* card : tab.CurrentPageCards())
        EXPECT_EQ(card->IsPlaceholder(), card->caseId() < 0);
      if (page + 1 < row.pages.size()) {
        Tap(*tab.NavButton(ACaseBookTab::kRightArrow));
        Seconds(0.6);
      }
    }
    // A single page has neither dots nor arrows, so there is nothing to turn.
    if (row.dots == 0) continue;
    // The last page's right arrow is hidden; the book still wraps from there to the first.
    book->GetFamousTab().ShowNextPage();
    EXPECT_EQ(tab.currentPage(), 0);
    EXPECT_EQ(CaseIds(tab), row.pages[0]);
    // From page 0 the right arrow goes to page 1 and the left one back to 0, which is the one
    // place where the left arrow is tapped.
    Tap(*tab.NavButton(ACaseBookTab::kRightArrow));
    Seconds(0.6);
    Tap(*tab.NavButton(ACaseBookTab::kLeftArrow));
    Seconds(0.6);
    EXPECT_EQ(tab.currentPage(), 0);
  }
}

TEST_F(FamousPanelTest, SolvedFamousCaseIsBustedWithItsRewardAndNoPlayButton) {
  // Index 1 is the second case, so the first card stays open and both states can be compared on
  // the same page.
  OpenCaseBook([](GameDatas& datas) { datas.SetFamousLevelFinished(1); });
  const ACaseBookTab& tab = book->GetFamousTab();
  // The first page of the shipped famous cases: up to four, a placeholder after fewer.
  const int famous = ShippedCount(&Vantor::GameAssets::famousLevels);
  std::vector<int> firstPage;
  // Two shipped cases would give {0, 1, -1}, three {0, 1, 2, -1}, and five {0, 1, 2, 3}, the fifth
  // being on the next page.
  for (int id = 0; id < std::min(famous, 4); ++id) firstPage.push_back(id);
  if (famous < 4) firstPage.push_back(-1);
  // Cards 0 and 1 and the second shipped case are read by index below, so fewer than two must stop
  // the test here.
  ASSERT_GE(famous, 2);
  ASSERT_EQ(CaseIds(tab), firstPage);
  EXPECT_EQ(tab.CompletionText(), "1/" + std::to_string(famous));
  const APhotoCard& open = *tab.CurrentPageCards()[0];
  const APhotoCard& solved = *tab.CurrentPageCards()[1];
  EXPECT_FALSE(open.IsBusted());
  EXPECT_TRUE(open.IsPlayShown());
  EXPECT_TRUE(solved.IsBusted());
  EXPECT_FALSE(solved.IsPlayShown());
  EXPECT_EQ(solved.RewardText(), "15000");
  EXPECT_EQ(open.RewardText(), "15000");
  const CaseTemplate& second = ApplicationManager::assets().famousLevels[1];
  // The expected name is written out in capitals and so is tied to the shipped content. The name
  // from the assets is printed only if the check fails.
  EXPECT_EQ(solved.NameText(), "FELIX SHADE") << second.characterName;
  EXPECT_EQ(solved.PictureName(), second.characterSprite);
  // With four or more famous cases the first page has no placeholder and this loop checks nothing.
  for (const APhotoCard* card : tab.CurrentPageCards()) {
    if (card->IsPlaceholder()) {
      EXPECT_FALSE(card->IsPlayShown()) << "the placeholder has nothing to play";
    }
  }
}

TEST_F(FamousPanelTest, ClassicGalleryHidesTheCulpritUntilTheCaseIsSolved) {
  OpenCaseBook([](GameDatas& datas) { datas.SetCaseFinished(2); });
  ShowTab(FamousPanel::ClassicTabIndex);
  // Both references are kept across the tab changes below. The last checks read the same card
  // object again, so the gallery has to update its cards in place and not make new ones.
  const auto& cards = book->GetClassicTab().Cards();
  const auto& classics = ApplicationManager::assets().newLevels;
  // One card per case, in the same order, which is what lets cards[2] be compared with
  // classics[2].
  ASSERT_EQ(cards.size(), classics.size());
  EXPECT_EQ(book->GetClassicTab().CompletionText(), "1/" + std::to_string(classics.size()));
  const ClassicPhotoCard& unsolved = *cards[0];
  EXPECT_EQ(unsolved.CulpritText(), "???");
  // The background is the second thing that could give the culprit away: the offer picture until
  // the case is solved, the character's picture afterwards.
  EXPECT_EQ(unsolved.BackgroundName(), classics[0].offerCardSprite);
  EXPECT_FALSE(unsolved.IsBusted());
  EXPECT_EQ(unsolved.CaseNameText(), "BANK JOB'S END");
  const ClassicPhotoCard& solved = *cards[2];
  EXPECT_TRUE(solved.IsBusted());
  EXPECT_EQ(solved.BackgroundName(), classics[2].characterSprite);
  std::string upper = classics[2].characterName;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold for bytes outside ASCII.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(solved.CulpritText(), upper);

  // Solved while the book is away: shown the next time the gallery shows.
  ShowTab(FamousPanel::FamousTabIndex);
  // Changed in the data alone, with no call to the gallery, so the new picture and the count going
  // from 1 to 2 can only come from showing the tab again.
  ApplicationManager::datas().SetCaseFinished(0);
  ShowTab(FamousPanel::ClassicTabIndex);
  EXPECT_EQ(unsolved.BackgroundName(), classics[0].characterSprite);
  EXPECT_EQ(book->GetClassicTab().CompletionText(), "2/" + std::to_string(classics.size()));
}

TEST_F(FamousPanelTest, PlayDuringAFadeDoesNothing) {
  OpenCaseBook();
  // The fade has to be under way before the tap, since it is what makes the play button refuse.
  FXManager::Instance()->FadeIn(0.0f);
  Tap(*book->GetFamousTab().CurrentPageCards()[0]->PlayButton());
  // Longer than the fades waited for elsewhere in these tests, so a case that started late would
  // still be noticed.
  Seconds(2.0);
  EXPECT_EQ(ui->CurrentPanel(), book);
  EXPECT_EQ(GameManager::Instance()->currentLevel(), nullptr);
}

TEST_F(FamousPanelTest, VIPCaseStartedFromTheBookPlaysAsVIPAndPaysTheVIPReward) {
  OpenCaseBook();
  ShowTab(FamousPanel::VIPTabIndex);
  const APhotoCard& card = *book->GetVIPTab().CurrentPageCards()[0];
  EXPECT_EQ(card.RewardText(), "30000");
  Tap(*card.PlayButton());
  Tap(*card.PlayButton());  // pressed twice: one case
  Seconds(2.5);
  GameManager& games = *GameManager::Instance();
  ASSERT_NE(games.currentLevel(), nullptr);
  EXPECT_EQ(games.currentCaseType(), CaseType::VIPCase);
  EXPECT_EQ(games.currentLevel()->caseType, ApplicationManager::assets().vipLevels[0].caseType);
  EXPECT_TRUE(panel->redoCardSetup()) << "the main screen draws new offers after the case";

  // Every step won, the win screen's plain reward taken.
  Vantor::Level& level = *games.currentLevel();
  auto& win = ui->GetPopup<WinPopup>();
  // At most one pass per minigame, so a case that never ends cannot hang the test, and it stops
  // early once the win screen is up. There may be no current minigame on a pass, which then only
  // waits.
  for (std::size_t step = 0; step < level.minigames.size() && !win.IsShown(); ++step) {
    if (Vantor::AMinigameManager* current = level.currentMinigame()) current->Finish(true, 0.0f);
    Seconds(3.0);
  }
  ASSERT_TRUE(win.IsShown());
  // Read once the case is won but before the reward is taken, so the difference below is the
  // reward alone.
  const std::uint64_t before = ApplicationManager::datas().coins();
  // The win screen brings its button in late, so the wait goes past kShowDelay before the tap.
  Seconds(WinPopup::kShowDelay + 3.0);
  Tap(*win.NormalGoldButton());
  Seconds(4.0);
  EXPECT_EQ(ApplicationManager::datas().coins(), before + ApplicationManager::GetVipCaseReward());
  EXPECT_TRUE(ApplicationManager::datas().GetVIPLevelDone(0));
  EXPECT_EQ(ui->CurrentPanel(), panel) << "the case comes back to the main screen";
}

}  // namespace
}  // namespace menustest
