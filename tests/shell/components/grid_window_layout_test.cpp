#include "components/grid_window_layout.h"

#include <gtest/gtest.h>

#include "components/grid_error.h"

namespace orvex::shell {
namespace {

// A window of three columns 100, 80 and 120 pixels wide, over 25 rows of
// 20 pixels. The window's parts beside the grid add 20 pixels of width and
// 60 of height, and its content is at least 200 wide (the row buttons).
// With every row and column shown the grid is 4 + 40 + 300 = 344 wide and
// 4 + 30 + 25 * 20 = 534 high, so the window is 364 x 594.
GridMetrics ThreeColumns(int rows = 25) {
  GridMetrics metrics;
  metrics.column_widths = {100, 80, 120};
  metrics.row_count = rows;
  metrics.label_width = 40;
  metrics.header_height = 30;
  metrics.row_height = 20;
  metrics.frame = 4;
  metrics.vertical_bar = 15;
  metrics.horizontal_bar = 15;
  metrics.extra_width = 20;
  metrics.extra_height = 60;
  metrics.minimum_content_width = 200;
  return metrics;
}

// 25 rows open showing 10, with a vertical scroll bar: 344 + 15 wide,
// 4 + 30 + 10 * 20 high; a table of 4 rows shows them all, without one.
TEST(GridWindowLayout, OpeningShowsAtMostTenRows) {
  const GridWindowLayout long_table(ThreeColumns(25));
  EXPECT_EQ(long_table.Opening(), (GridViewport{0, 3, 0, 10}));
  EXPECT_EQ(long_table.GridSize(long_table.Opening()), QSize(359, 234));
  EXPECT_EQ(long_table.WindowSize(long_table.Opening()), QSize(379, 294));

  const GridWindowLayout short_table(ThreeColumns(4));
  EXPECT_EQ(short_table.Opening(), (GridViewport{0, 3, 0, 4}));
  EXPECT_EQ(short_table.GridSize(short_table.Opening()), QSize(344, 114));
}

TEST(GridWindowLayout, NarrowGridKeepsTheWidthOfItsButtons) {
  GridMetrics metrics = ThreeColumns(2);
  metrics.column_widths = {50};
  const GridWindowLayout layout(metrics);
  // Grid 4 + 40 + 50 = 94 wide; the content stays 200 wide.
  EXPECT_EQ(layout.WindowSize(layout.Opening()), QSize(220, 4 + 30 + 40 + 60));
}

// Adding to a fully shown table shows the new row; a table that already
// shows 10 rows scrolls to its last row instead; rows inserted into a
// scrolled table change nothing shown.
TEST(GridWindowLayout, GrowingWithTheTable) {
  EXPECT_EQ(GridWindowLayout(ThreeColumns(5)).Grown({0, 3, 0, 4}, 4, true), (GridViewport{0, 3, 0, 5}));
  EXPECT_EQ(GridWindowLayout(ThreeColumns(11)).Grown({0, 3, 0, 10}, 10, true), (GridViewport{0, 3, 1, 10}));
  EXPECT_EQ(GridWindowLayout(ThreeColumns(26)).Grown({0, 3, 0, 10}, 25, false), (GridViewport{0, 3, 0, 10}));
  // After a deletion the viewport is held within the table.
  EXPECT_EQ(GridWindowLayout(ThreeColumns(3)).Within({0, 3, 1, 4}), (GridViewport{0, 3, 0, 3}));
}

TEST(GridWindowLayout, CostOfACandidate) {
  const QSize candidate(100, 100);
  EXPECT_EQ(GridWindowLayout::Cost(candidate, QSize(100, 100)), 0);
  EXPECT_EQ(GridWindowLayout::Cost(candidate, QSize(150, 120)), 0);
  EXPECT_EQ(GridWindowLayout::Cost(candidate, QSize(120, 80)), 120 * 20);       // height short
  EXPECT_EQ(GridWindowLayout::Cost(candidate, QSize(80, 120)), 120 * 20);       // width short
  EXPECT_EQ(GridWindowLayout::Cost(candidate, QSize(80, 80)), 10000 - 6400);    // both short
}

// Each case worked out by hand from the metrics above, starting from the
// opening layout (columns 0..2, rows 0..9) unless it says otherwise.
TEST(GridWindowLayout, SnappingToWholeColumnsAndRows) {
  const GridWindowLayout layout(ThreeColumns(25));
  const struct {
    const char* name;
    GridViewport current;
    QSize dragged;
    DraggedEdges edges;
    int candidate;
    GridViewport viewport;
    QSize size;
  } cases[] = {
      // Candidate 2 fits 12 rows in 339 - 94 = 245 pixels at cost 0, as
      // does 3 with 11 rows; the tie goes to 2.
      {"bottom edge down", {0, 3, 0, 10}, {379, 339}, DraggedEdge::Bottom, 2, {0, 3, 0, 12}, {379, 334}},
      // 0 costs 364*594 - 300*294 = 128016, 1 (two columns, all rows)
      // 300*(609-294) = 94500, 2 (the window as it was) 294*(379-300) =
      // 23226, 3 (two columns and 10 rows, 259 x 309) 300*15 = 4500.
      {"right edge in", {0, 3, 0, 10}, {300, 294}, DraggedEdge::Right, 3, {0, 2, 0, 10}, {259, 309}},
      // Columns 2, then 1 to its left fit 320 - 20 - 59 = 241 pixels;
      // 3 costs 320*15 = 4800, 2 costs 294*59 = 17346.
      {"left edge out from column 2", {2, 1, 0, 10}, {320, 294}, DraggedEdge::Left, 3, {1, 2, 0, 10}, {279, 309}},
      // Far too narrow: the columns still reach the buttons' 200 pixels
      // (59 + 100 + 80 = 239); 3 costs 259*309 - 100*294 = 50631.
      {"right edge far in", {0, 3, 0, 10}, {100, 294}, DraggedEdge::Right, 3, {0, 2, 0, 10}, {259, 309}},
      // Rows 20..24 shown; 8 rows fit 254 - 94 = 160 pixels, so the top
      // row moves up to 17 when the table ends.
      {"bottom edge down at the end", {0, 3, 20, 5}, {379, 254}, DraggedEdge::Bottom, 2, {0, 3, 17, 8}, {379, 254}},
      // Larger than everything: all of the table, the window no larger.
      {"corner far out", {0, 3, 0, 10}, {1000, 1000}, DraggedEdge::Right | DraggedEdge::Bottom, 0, {0, 3, 0, 25},
       {364, 594}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridWindowLayout::Snap snap = layout.SnapTo(c.current, c.dragged, c.edges);
    EXPECT_EQ(snap.candidate, c.candidate);
    EXPECT_EQ(snap.viewport, c.viewport);
    EXPECT_EQ(snap.size, c.size);
  }
}

TEST(GridWindowLayout, TheSnappedWindowKeepsTheEdgeThatWasNotDragged) {
  const QRect dragged(100, 50, 300, 294);
  const QSize size(259, 309);
  EXPECT_EQ(GridWindowLayout::Anchored(dragged, size, DraggedEdge::Left | DraggedEdge::Top),
            QRect(141, 35, 259, 309));
  EXPECT_EQ(GridWindowLayout::Anchored(dragged, size, DraggedEdge::Right | DraggedEdge::Bottom),
            QRect(100, 50, 259, 309));
  EXPECT_EQ(GridWindowLayout::Anchored(dragged, size, DraggedEdge::Left | DraggedEdge::Bottom),
            QRect(141, 50, 259, 309));
}

TEST(GridWindowLayout, AGridWithoutDataColumnsCannotSnap) {
  GridMetrics metrics = ThreeColumns();
  metrics.column_widths.clear();
  try {
    GridWindowLayout(metrics).SnapTo({}, QSize(100, 100), DraggedEdge::Right);
    ADD_FAILURE() << "no error";
  } catch (const GridError& error) {
    EXPECT_EQ(error.Message(), "There must be at least 2 columns in grid");
  }
}

}  // namespace
}  // namespace orvex::shell
