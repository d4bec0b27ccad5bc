/*
 * Keeps the state of a plot window that is not a widget. RubberBand follows a drag in screen
 * pixels. PlotWindowState holds the legend rows, the full and current view of each panel, and a
 * record of line and point counts. Open fills all three: it rebuilds the rows, computes the full
 * views with ComputeView and records the counts that CurvesChanged compares against. Zooming and
 * the pointer read-out turn screen points into data through a PlotMapping built from a panel's
 * current view and its layout rectangle, then pass the data corners to the view-level ZoomIn and
 * ZoomOut.
 */
#include "plot/plot_window_state.h"

#include <algorithm>

#include "components/number_text.h"
#include "plot/graph_plot.h"

namespace orvex::shell {

namespace {

// Significant digits of the pointer read-out in the caption.
constexpr int kReadOutDigits = 5;

// The edges may be stored in either order, so each axis is tested against its min and max; points
// on an edge count as inside.
bool Inside(ScreenPoint point, const PlotRect& rect) {
  return point.x >= std::min(rect.left, rect.right) && point.x <= std::max(rect.left, rect.right) &&
         point.y >= std::min(rect.top, rect.bottom) && point.y <= std::max(rect.top, rect.bottom);
}

// Clamps each coordinate into the rectangle. For example, with left 10 and right 200, x 250
// becomes 200.
ScreenPoint HoldInside(ScreenPoint point, const PlotRect& rect) {
  point.x = std::clamp(point.x, std::min(rect.left, rect.right), std::max(rect.left, rect.right));
  point.y = std::clamp(point.y, std::min(rect.top, rect.bottom), std::max(rect.top, rect.bottom));
  return point;
}

}  // namespace

// The rectangle is kept so that Move and Finish clamp to the panel where the press happened. A
// press outside leaves the band inactive and leaves the earlier start and corner untouched.
bool RubberBand::Begin(ScreenPoint point, const PlotRect& plot) {
  active_ = Inside(point, plot);
  if (active_) {
    plot_ = plot;
    start_ = point;
    corner_ = point;
  }
  return active_;
}

void RubberBand::Move(ScreenPoint point) {
  if (active_) corner_ = HoldInside(point, plot_);
}

std::optional<std::pair<ScreenPoint, ScreenPoint>> RubberBand::Finish(ScreenPoint point) {
  if (!active_) return std::nullopt;
  active_ = false;
  corner_ = HoldInside(point, plot_);
  // A click without a drag, or a drag that ends level with the start on one axis (clamping can
  // cause this), gives no rectangle, so zooming never gets a zero-width or zero-height area.
  if (corner_.x == start_.x || corner_.y == start_.y) return std::nullopt;
  return std::make_pair(start_, corner_);
}

// Out-of-range panels are clamped into 0..2 (for example -1 gives 0 and 5 gives 2), so View and
// FullView never index outside the arrays.
std::size_t PlotWindowState::Slot(int panel) { return static_cast<std::size_t>(std::clamp(panel, 0, kPanelCount - 1)); }

int PlotWindowState::PanelGraph(int panel) {
  constexpr int kGraphs[kPanelCount] = {1, 3, 4};
  return kGraphs[Slot(panel)];
}

// For each graph it adds the line count, then the point count of each line. Graph 1 with lines of
// 10 and 12 points gives 2, 10, 12. Changed point values do not change the shape.
std::vector<int> PlotWindowState::CurveShape() const {
  std::vector<int> shape;
  for (int graph = 1; graph <= TGraphPlot::kGraphCount; ++graph) {
    shape.push_back(plot_.LineCount(graph));
    for (int i = 0; i < plot_.LineCount(graph); ++i) {
      shape.push_back(static_cast<int>(plot_.Lines(graph, i).Points().size()));
    }
  }
  return shape;
}

bool PlotWindowState::Open() {
  // Curves are made available before the rows are rebuilt, because RebuildRows lists only
  // available curves.
  plot_.MakeCurvesAvailable();
  RebuildRows();
  legend_offered_ = plot_.LineCount(1) > 0 && plot_.ShowLegend();
  const int panels = plot_.ShowThree() ? kPanelCount : 1;
  for (int panel = 0; panel < kPanelCount; ++panel) {
    const auto slot = Slot(panel);
    // Panels that are not drawn are reset to an empty view, so a view from an earlier three-panel
    // opening does not remain.
    if (panel >= panels) {
      full_views_[slot] = views_[slot] = PlotView{};
      continue;
    }
    const std::optional<PlotView> view = ComputeView(plot_, PanelGraph(panel));
    // Stops at the first panel that fails. Earlier panels are already overwritten and shape_ keeps
    // its old value.
    if (!view) return false;
    full_views_[slot] = views_[slot] = *view;
  }
  shape_ = CurveShape();
  return true;
}

bool PlotWindowState::CurvesChanged() const { return CurveShape() != shape_; }

int PlotWindowState::RowCurve(int row) const {
  return row >= 0 && row < RowCount() ? rows_[static_cast<std::size_t>(row)] : -1;
}

QString PlotWindowState::RowText(int row) const { return row >= 0 && row < texts_.size() ? texts_[row] : QString(); }

int PlotWindowState::RowOfCurve(int curve) const {
  const auto found = std::find(rows_.begin(), rows_.end(), curve);
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

// Curves no longer in graph 1 keep their old row text.
void PlotWindowState::RenameRows() {
  for (int row = 0; row < RowCount(); ++row) {
    const int curve = rows_[static_cast<std::size_t>(row)];
    if (curve < plot_.LineCount(1)) texts_[row] = plot_.LineTitle(plot_.Lines(1, curve));
  }
}

void PlotWindowState::RebuildRows() {
  rows_.clear();
  texts_.clear();
  // rows_ and texts_ stay parallel. If only curves 0 and 2 are available, rows_ is {0, 2}, so row
  // 1 lists curve 2.
  for (int i = 0; i < plot_.LineCount(1); ++i) {
    if (!plot_.Lines(1, i).Available()) continue;
    rows_.push_back(i);
    texts_.append(plot_.LegendText(i));
  }
}

bool PlotWindowState::LegendVisible() const { return legend_offered_ && plot_.ShowLegend(); }

void PlotWindowState::ToggleShown(int curve) {
  if (curve < 0 || curve >= plot_.LineCount(1)) return;
  TLine& line = plot_.Lines(1, curve);
  line.SetShown(!line.Shown());
}

PlotMapping PlotWindowState::Mapping(const PlotLayout& layout, int panel) const {
  return PlotMapping(View(panel), layout.panels[Slot(panel)], plot_.XOnTop());
}

void PlotWindowState::ZoomIn(const PlotLayout& layout, ScreenPoint first, ScreenPoint second) {
  // Only a one-panel plot zooms; only slot 0 changes.
  if (layout.panel_count != 1) return;
  const PlotMapping mapping = Mapping(layout, 0);
  long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  mapping.ToData(first, x1, y1);
  mapping.ToData(second, x2, y2);
  // The zoom is measured against the full view, so its minimum width stays a twentieth of the
  // whole graph however deep the zoom goes.
  views_[0] = shell::ZoomIn(full_views_[0], x1, y1, x2, y2);
}

void PlotWindowState::ZoomOut(const PlotLayout& layout, ScreenPoint point) {
  if (layout.panel_count != 1) return;
  long double x = 0, y = 0;
  Mapping(layout, 0).ToData(point, x, y);
  views_[0] = shell::ZoomOut(views_[0], full_views_[0], x, y);
}

// Only horizontal distance counts, and it is 0 inside a panel. On a tie the earlier panel wins
// because only a strictly smaller distance replaces it. With no panels the result is 0.
int PlotWindowState::PanelAt(const PlotLayout& layout, ScreenPoint point) const {
  int best = 0;
  int best_distance = -1;
  for (int panel = 0; panel < layout.panel_count; ++panel) {
    const PlotRect& rect = layout.panels[Slot(panel)];
    const int left = std::min(rect.left, rect.right);
    const int right = std::max(rect.left, rect.right);
    const int distance = point.x < left ? left - point.x : (point.x > right ? point.x - right : 0);
    if (best_distance < 0 || distance < best_distance) {
      best = panel;
      best_distance = distance;
    }
  }
  return best;
}

QString PlotWindowState::PointerCaption(const PlotLayout& layout, ScreenPoint point) const {
  const int panel = PanelAt(layout, point);
  long double x = 0, y = 0;
  Mapping(layout, panel).ToData(point, x, y);
  return plot_.Caption() + QStringLiteral(" X: ") + FormatGeneral(x, kReadOutDigits) + QStringLiteral(" Y: ") +
         FormatGeneral(y, kReadOutDigits);
}

}  // namespace orvex::shell
