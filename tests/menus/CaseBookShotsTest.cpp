#include <gtest/gtest.h>

#include <string>

#include "MainScreenRig.h"
#include "menus/ACaseBookTab.h"
#include "menus/FamousPanel.h"
#include "menus/FamousTab.h"

namespace menustest {
namespace {

using Vantor::GameDatas;
using Vantor::Scene::MainScene::UI::ACaseBookTab;
using Vantor::Scene::MainScene::UI::FamousPanel;

// The case book's three tabs in English and French, drawn at 540 x 960 into
// build/tests/main-screen/ to be looked at: six famous cases (two pages, one
// solved), classic cases with a few solved, the VIP board.
class CaseBookShotsTest : public MainScreenRig, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaseBookShotsTest, ThreeTabs) {
  const std::string language = GetParam();
  UseLanguage(language);
  const Vantor::CaseTemplate first = content.assets.famousLevels.at(0);
  const Vantor::CaseTemplate second = content.assets.famousLevels.at(1);
  for (int i = 0; i < 4; ++i) content.assets.famousLevels.push_back(i % 2 == 0 ? first : second);
  OpenMainScreen([](GameDatas& datas) {
    datas.SetFamousLevelFinished(1);
    for (int id : {0, 2, 3, 7}) datas.SetCaseFinished(id);
    datas.SetCoins(48200);
    datas.SetHardCurrencies(23);
  });
  Tap(panel->BottomButtonOf(MainPanel::CaseBookButton));
  Seconds(2.0);
  auto& book = ui->GetPanel<FamousPanel>();
  ASSERT_EQ(ui->CurrentPanel(), &book);
  ASSERT_TRUE(SavePng("casebook-famous-" + language + "-540x960.png"));
  Tap(*book.GetFamousTab().NavButton(ACaseBookTab::kRightArrow));
  Seconds(1.0);
  ASSERT_TRUE(SavePng("casebook-famous-page2-" + language + "-540x960.png"));
  Tap(book.TabButton(FamousPanel::ClassicTabIndex));
  Seconds(1.0);
  ASSERT_TRUE(SavePng("casebook-classic-" + language + "-540x960.png"));
  Tap(book.TabButton(FamousPanel::VIPTabIndex));
  Seconds(1.5);
  ASSERT_TRUE(SavePng("casebook-vip-" + language + "-540x960.png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CaseBookShotsTest, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace menustest
