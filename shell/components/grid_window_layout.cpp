/*
 * Computes which rows and columns of a grid window are shown and how large the window must be for
 * them, from fixed pixel metrics of the grid. A viewport names the left column, the shown columns,
 * the top row and the shown rows. Within clamps any viewport to the table, and GridSize and
 * WindowSize turn it into pixels. When the user drags the window's edges, SnapTo fits the viewport
 * to the dragged size in four ways and picks the one whose window size is closest by Cost.
 * Anchored then places that size so that the edges not dragged stay where they were.
 */
#include "components/grid_window_layout.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "components/grid_error.h"

namespace orvex::shell {

GridWindowLayout::GridWindowLayout(GridMetrics metrics) : metrics_(std::move(metrics)) {}

GridViewport GridWindowLayout::Opening() const {
  // The window opens on all columns and the first rows, no more than kMaxShownRows.
  return {0, ColumnCount(), 0, std::min(metrics_.row_count, kMaxShownRows)};
}

GridViewport GridWindowLayout::Grown(const GridViewport& before, int previous_rows, bool show_last) const {
  GridViewport grown = before;
  // Only a viewport that showed every previous row from the top grows with the table; otherwise
  // the shown count stays. Example: 5 of 5 rows shown and now 7 rows gives 7 shown rows, up to
  // kMaxShownRows.
  if (before.top_row == 0 && before.shown_rows >= previous_rows) {
    grown.shown_rows = std::min(metrics_.row_count, kMaxShownRows);
  }
  // Scrolls so that the last row is the bottom row shown; Within corrects a negative top.
  if (show_last) grown.top_row = metrics_.row_count - grown.shown_rows;
  return Within(grown);
}

GridViewport GridWindowLayout::Within(const GridViewport& viewport) const {
  GridViewport held = viewport;
  const int rows = metrics_.row_count;
  // At least one row is shown unless the table has none. The top is then pulled back so that the
  // shown rows end at the last one. Example: 10 rows with 4 shown and top 8 gives top 6.
  held.shown_rows = std::clamp(held.shown_rows, std::min(rows, 1), rows);
  held.top_row = std::clamp(held.top_row, 0, rows - held.shown_rows);
  const int columns = ColumnCount();
  held.shown_columns = std::clamp(held.shown_columns, std::min(columns, 1), columns);
  held.left_column = std::clamp(held.left_column, 0, columns - held.shown_columns);
  return held;
}

bool GridWindowLayout::AllRows(const GridViewport& viewport) const {
  return viewport.shown_rows >= metrics_.row_count;
}

bool GridWindowLayout::AllColumns(const GridViewport& viewport) const {
  return viewport.shown_columns >= ColumnCount();
}

int GridWindowLayout::ColumnsWidth(int first, int count) const {
  const auto begin = metrics_.column_widths.begin() + first;
  // first and count must stay within column_widths.
  return std::accumulate(begin, begin + count, 0);
}

QSize GridWindowLayout::GridSize(const GridViewport& viewport) const {
  // A vertical scroll bar is added only when some rows are hidden, and a horizontal one only when
  // some columns are.
  const int width = metrics_.frame + metrics_.label_width +
                    ColumnsWidth(viewport.left_column, viewport.shown_columns) +
                    (AllRows(viewport) ? 0 : metrics_.vertical_bar);
  const int height = metrics_.frame + metrics_.header_height + viewport.shown_rows * metrics_.row_height +
                     (AllColumns(viewport) ? 0 : metrics_.horizontal_bar);
  return {width, height};
}

QSize GridWindowLayout::WindowSize(const GridViewport& viewport) const {
  const QSize grid = GridSize(viewport);
  return {std::max(grid.width(), metrics_.minimum_content_width) + metrics_.extra_width,
          grid.height() + metrics_.extra_height};
}

void GridWindowLayout::FitColumns(GridViewport& viewport, int dragged_width, bool vertical_bar,
                                  DraggedEdges edges) const {
  if (!(edges & (DraggedEdge::Left | DraggedEdge::Right))) return;  // the shown columns stay
  const int columns = ColumnCount();
  const int available = dragged_width - metrics_.extra_width;
  int left = std::clamp(viewport.left_column, 0, columns - 1);
  int width = metrics_.frame + metrics_.label_width + (vertical_bar ? metrics_.vertical_bar : 0);
  int count = 0;
  while (left + count < columns) {
    const int next = width + metrics_.column_widths[static_cast<std::size_t>(left + count)];
    // The first column is always taken. A further one that overflows is still taken while the
    // content is narrower than its minimum.
    if (count > 0 && next > available && width >= metrics_.minimum_content_width) break;
    width = next;
    ++count;
  }
  // Width left over brings in columns on the left while each one fits whole.
  while (left > 0 && width + metrics_.column_widths[static_cast<std::size_t>(left - 1)] <= available) {
    --left;
    width += metrics_.column_widths[static_cast<std::size_t>(left)];
    ++count;
  }
  viewport.left_column = left;
  viewport.shown_columns = count;
}

void GridWindowLayout::FitRows(GridViewport& viewport, int dragged_height, bool horizontal_bar,
                               DraggedEdges edges) const {
  if (!(edges & (DraggedEdge::Top | DraggedEdge::Bottom))) return;  // the shown rows stay
  const int rows = metrics_.row_count;
  const int available = dragged_height - metrics_.extra_height - metrics_.frame - metrics_.header_height -
                        (horizontal_bar ? metrics_.horizontal_bar : 0);
  const auto fits = [&](int count) { return count * metrics_.row_height <= available; };
  int top = std::clamp(viewport.top_row, 0, std::max(rows - 1, 0));
  int count = 0;
  while (top + count < rows && (count == 0 || fits(count + 1))) ++count;
  if (top + count == rows) {
    while (top > 0 && fits(count + 1)) {
      --top;
      ++count;
    }
  }
  viewport.top_row = top;
  viewport.shown_rows = count;
}

GridWindowLayout::Snap GridWindowLayout::SnapTo(const GridViewport& current, QSize dragged,
                                                DraggedEdges edges) const {
  // Fitting needs at least one column.
  if (ColumnCount() < 1) throw GridError(QStringLiteral("There must be at least 2 columns in grid"));
  const GridViewport all{0, ColumnCount(), 0, metrics_.row_count};

  // Fitting keeps the current columns (rows) where no edge across them moved.
  std::array<GridViewport, 4> candidates{
      all,
      GridViewport{current.left_column, current.shown_columns, 0, metrics_.row_count},
      GridViewport{0, ColumnCount(), current.top_row, current.shown_rows},
      current,
  };
  // Candidate 1 shows every row and candidate 2 every column, so each fits without the scroll bar
  // of the dimension it shows completely. Candidate 3 refits both and reserves both bars.
  FitColumns(candidates[1], dragged.width(), false, edges);
  FitRows(candidates[2], dragged.height(), false, edges);
  FitColumns(candidates[3], dragged.width(), true, edges);
  FitRows(candidates[3], dragged.height(), true, edges);

  // Ties go to the earlier candidate in this order.
  constexpr std::array<int, 4> kOrder{0, 2, 1, 3};
  Snap best;
  long long best_cost = -1;
  for (int candidate : kOrder) {
    // Each candidate is clamped before it is sized and priced, and the first cheapest one in
    // kOrder wins.
    const GridViewport viewport = Within(candidates[static_cast<std::size_t>(candidate)]);
    const QSize size = WindowSize(viewport);
    const long long cost = Cost(size, dragged);
    if (best_cost < 0 || cost < best_cost) {
      best_cost = cost;
      best = {candidate, viewport, size};
    }
  }
  return best;
}

// Zero when the candidate fits inside the dragged size. When it is only too high, the cost is the
// overhanging strip, dragged width times the excess height: 400x300 dragged and 380x350 candidate
// give 400 × 50 = 20000. Too wide alone is priced likewise, and both together as candidate area
// minus dragged area. Computed in long long so that products of pixel sizes cannot overflow int.
long long GridWindowLayout::Cost(QSize candidate, QSize dragged) {
  const long long width = candidate.width();
  const long long height = candidate.height();
  const long long dragged_width = dragged.width();
  const long long dragged_height = dragged.height();
  const bool wide_enough = dragged_width >= width;
  const bool high_enough = dragged_height >= height;
  if (wide_enough && high_enough) return 0;
  if (wide_enough) return dragged_width * (height - dragged_height);
  if (high_enough) return dragged_height * (width - dragged_width);
  return width * height - dragged_width * dragged_height;
}

QRect GridWindowLayout::Anchored(const QRect& dragged, QSize size, DraggedEdges edges) {
  // A dragged left (top) edge keeps the right (bottom) edge in place. Example: a dragged rect at x
  // 100 that is 500 wide ends at 599, so a 420-wide size starts at 180.
  const int x = edges & DraggedEdge::Left ? dragged.right() + 1 - size.width() : dragged.x();
  const int y = edges & DraggedEdge::Top ? dragged.bottom() + 1 - size.height() : dragged.y();
  return {QPoint(x, y), size};
}

}  // namespace orvex::shell
