#pragma once

#include <array>
#include <vector>

#include <QFlags>
#include <QRect>
#include <QSize>

namespace orvex::shell {

// The sizes of the parts of a table window, in pixels, as the window
// measures them with its fonts and style.
struct GridMetrics {
  std::vector<int> column_widths;  // the shown (visible) data columns, in order
  int row_count = 0;               // rows of the table
  int label_width = 0;             // the label column with the group numbers
  int header_height = 0;           // all header lines
  int row_height = 0;
  int frame = 0;                   // frame around the cells, both sides together
  int vertical_bar = 0;            // width of a vertical scroll bar
  int horizontal_bar = 0;          // height of a horizontal scroll bar
  // What the window holds besides the grid: margins and frame beside it,
  // the buttons, comments and margins below it.
  int extra_width = 0;
  int extra_height = 0;
  // The window's content is never narrower than this (the row buttons, the
  // comments), whatever the grid shows.
  int minimum_content_width = 0;
};

// Which part of the table the grid shows: whole columns from a left column,
// whole rows from a top row. A part that is not all of the table is
// reached through a scroll bar.
struct GridViewport {
  int left_column = 0;
  int shown_columns = 0;
  int top_row = 0;
  int shown_rows = 0;

  friend bool operator==(const GridViewport&, const GridViewport&) = default;
};

// The window edges the user drags when resizing (a corner is two of them).
enum class DraggedEdge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
using DraggedEdges = QFlags<DraggedEdge>;

// The layout of a table window: its size for what the grid shows, and the
// snapping to whole columns and rows when the user resizes it.
class GridWindowLayout {
 public:
  // Most rows a window shows when it opens or grows with its table.
  static constexpr int kMaxShownRows = 10;

  explicit GridWindowLayout(GridMetrics metrics);

  const GridMetrics& Metrics() const { return metrics_; }
  int ColumnCount() const { return static_cast<int>(metrics_.column_widths.size()); }

  // All columns and the first rows, at most kMaxShownRows.
  GridViewport Opening() const;
  // After rows were added or inserted to a table of `previous_rows` rows:
  // when all of them were shown, the rows shown grow with the table up to
  // kMaxShownRows; the last row is brought into view when `show_last` is
  // set (Add Row).
  GridViewport Grown(const GridViewport& before, int previous_rows, bool show_last) const;
  // The viewport held within the table (after rows were deleted).
  GridViewport Within(const GridViewport& viewport) const;

  // The grid's size for a viewport, with a scroll bar in each direction in
  // which it does not show all of the table.
  QSize GridSize(const GridViewport& viewport) const;
  // The window's size: the grid (at least the minimum content width) and
  // the extra width and height.
  QSize WindowSize(const GridViewport& viewport) const;

  // The outcome of a resize by the user.
  struct Snap {
    int candidate = 0;  // 0 all, 1 fitted columns, 2 fitted rows, 3 both
    GridViewport viewport;
    QSize size;
  };
  // The layout taken when the user drags the window to `dragged` by the
  // given edges: of the four candidate layouts (0 all columns and rows;
  // 1 fitted columns, all rows; 2 all columns, fitted rows; 3 fitted
  // columns and rows) the one that falls least short of the dragged size,
  // by the cost of Cost; ties go in the order 0, 2, 1, 3. Fitted columns
  // are the current ones when only the top or bottom edge is dragged;
  // otherwise they run from the current left column rightward (at least
  // until the content is as wide as its minimum) while the next still
  // fits, then leftward while they fit. Fitted rows are the current ones
  // when only the left or right edge is dragged; otherwise they run from
  // the current top row downward while they fit (at least one), and the
  // top row moves up when the table ends first. Raises GridError "There
  // must be at least 2 columns in grid" without a data column.
  Snap SnapTo(const GridViewport& current, QSize dragged, DraggedEdges edges) const;

  // How far a candidate of size `candidate` falls short of the dragged
  // size: 0 when it fits, the area it sticks out by otherwise.
  static long long Cost(QSize candidate, QSize dragged);

  // The dragged rectangle resized to `size`: the left edge moves when a
  // left edge or corner is dragged (otherwise the right edge), the top
  // edge when a top edge or corner is dragged (otherwise the bottom edge).
  static QRect Anchored(const QRect& dragged, QSize size, DraggedEdges edges);

 private:
  bool AllRows(const GridViewport& viewport) const;
  bool AllColumns(const GridViewport& viewport) const;
  int ColumnsWidth(int first, int count) const;
  // Fitted columns and rows for a dragged size; `bar` says whether the
  // other direction has a scroll bar (candidate 3).
  void FitColumns(GridViewport& viewport, int dragged_width, bool vertical_bar, DraggedEdges edges) const;
  void FitRows(GridViewport& viewport, int dragged_height, bool horizontal_bar, DraggedEdges edges) const;

  GridMetrics metrics_;
};

}  // namespace orvex::shell

Q_DECLARE_OPERATORS_FOR_FLAGS(orvex::shell::DraggedEdges)
