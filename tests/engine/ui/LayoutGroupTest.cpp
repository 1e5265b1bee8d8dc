/*
 * Checks where the horizontal, vertical and grid layout groups put their children inside one fixed
 * container. Each test adds a group to Container, fills it through AddChildren, runs UpdateLayout
 * and compares positions measured by TopLeft. UpdateLayout is called again after each change of
 * settings, before positions are read.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

// A 600 x 400 container at canvas (240, 760); children 100 x 50 unless controlled.
class LayoutGroupTest : public ::testing::Test {
 protected:
  // Created on first use and then reused, so that the group and the children end up on the same
  // object.
  RectTransform& Container() {
    if (m_container == nullptr) m_container = &ui.AddCentered("container", ui.Root(), {0, 0}, {600, 400});
    return *m_container;
  }
  std::vector<RectTransform*> AddChildren(int count) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i)
      children.push_back(&ui.AddCentered("child", Container(), {0, 0}, {100, 50}));
    return children;
  }
  // Canvas y points up, so the distance down is the container's top, 1160, less the child's top: a
  // child whose top is at 1130 gives 30.
  Vec2 TopLeft(const RectTransform& rect) {
    Rect r = rect.CanvasRect();
    return {r.x - 240, 760 + 400 - (r.y + r.height)};  // from the container's top-left, y down
  }

  UiTestScene ui;
  RectTransform* m_container = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  auto& group = Container().GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5);
  auto children = AddChildren(3);
  // The middle child is the one switched off, so a place kept for it would push the third to 220
  // instead of 115.
  children[1]->GetGameObject().SetActive(false);
  ui.canvas->UpdateLayout();
  EXPECT_EQ(TopLeft(*children[0]), (Vec2{10, 30}));
  EXPECT_EQ(TopLeft(*children[2]), (Vec2{115, 30})) << "inactive children take no place";

  group.SetChildAlignment(Alignment::LowerRight);
  ui.canvas->UpdateLayout();
  EXPECT_EQ(TopLeft(*children[2]), (Vec2{600 - 20 - 100, 400 - 40 - 50}));
  EXPECT_EQ(TopLeft(*children[0]), (Vec2{600 - 20 - 205, 400 - 40 - 50}));
}

TEST_F(LayoutGroupTest, VerticalColumnControllingChildSizes) {
  auto& group = Container().GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 10, 10, 10});
  group.SetSpacing(20);
  group.SetControlChildWidth(true);
  group.SetControlChildHeight(true);
  group.SetChildAlignment(Alignment::MiddleCenter);
  auto children = AddChildren(2);
  ui.canvas->UpdateLayout();
  // Width is 600 less 20 of padding. Height is what padding and one gap leave, shared by two: (400
  // - 20 - 20) / 2 = 180.
  EXPECT_EQ(children[0]->Size(), (Vec2{580, 180}));
  EXPECT_EQ(TopLeft(*children[0]), (Vec2{10, 10}));
  EXPECT_EQ(TopLeft(*children[1]), (Vec2{10, 210}));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
  auto& grid = Container().GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({120, 80});
  grid.SetSpacing({10, 10});
  auto children = AddChildren(5);
  ui.canvas->UpdateLayout();
  // 600 wide fits 4 columns of 120 + 10.
  EXPECT_EQ(TopLeft(*children[3]), (Vec2{390, 0}));
  EXPECT_EQ(TopLeft(*children[4]), (Vec2{0, 90}));
  EXPECT_EQ(children[4]->Size(), (Vec2{120, 80}));

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  grid.SetChildAlignment(Alignment::UpperCenter);
  ui.canvas->UpdateLayout();
  // Two columns take 250, so the block starts at (600 - 250) / 2 = 175. The fifth child stays in
  // the first column: the block is centred, not each row.
  EXPECT_EQ(TopLeft(*children[0]), (Vec2{175, 0}));
  EXPECT_EQ(TopLeft(*children[4]), (Vec2{175, 180}));
}

}  // namespace
}  // namespace engine::ui
