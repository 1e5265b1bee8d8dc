/*
 * Checks the case book's paging arithmetic as plain functions, with no scene: how many dots a list
 * needs, which case indices fill a page and where the arrows lead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/CaseBookPages.h"

namespace Vantor::Scene::MainScene::UI {
namespace {

// In `pages`, -1 stands for the placeholder. It takes the first free slot after the last case, so
// 8 cases fill two pages and get none, while an empty list still has one page.
struct Row {
  int cases;
  int dots;
  std::vector<std::vector<int>> pages;
};

TEST(CaseBookPagesTest, FourToAPageWithOnePlaceholderClosingTheList) {
  const std::vector<Row> rows = {
      {9, 3, {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, -1}}},
      {8, 2, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {4, 0, {{0, 1, 2, 3}}},
      {3, 0, {{0, 1, 2, -1}}},
      {0, 0, {{-1}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CaseBookPages::DotCount(row.cases, 4), row.dots) << row.cases << " cases";
    for (std::size_t page = 0; page < row.pages.size(); ++page) {
      EXPECT_EQ(CaseBookPages::Slots(static_cast<int>(page), row.cases, 4), row.pages[page])
          << row.cases << " cases, page " << page;
    }
  }
}

TEST(CaseBookPagesTest, ArrowsWrapAroundTheEnds) {
  EXPECT_EQ(CaseBookPages::Next(2, 3), 0);
  EXPECT_EQ(CaseBookPages::Next(0, 3), 1);
  EXPECT_EQ(CaseBookPages::Previous(0, 3), 2);
  EXPECT_EQ(CaseBookPages::Previous(1, 2), 0);
  // Without dots there is one page and nowhere to go.
  EXPECT_EQ(CaseBookPages::Next(0, 0), 0);
  EXPECT_EQ(CaseBookPages::Previous(0, 0), 0);
}

}  // namespace
}  // namespace Vantor::Scene::MainScene::UI
