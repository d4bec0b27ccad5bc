#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "plot/plot_layout.h"
#include "plot/plot_view.h"

namespace orvex::shell {

class TGraphPlot;

// The rubber band of a zoom: started by the left button inside the plot
// rectangle, its moving corner held inside that rectangle.
class RubberBand {
 public:
  // Starts the band when `point` lies inside `plot` (edges included).
  bool Begin(ScreenPoint point, const PlotRect& plot);
  // Moves the corner to the pointer, held inside the plot rectangle.
  void Move(ScreenPoint point);
  // Ends the band; its corners when the pointer moved in both directions.
  std::optional<std::pair<ScreenPoint, ScreenPoint>> Finish(ScreenPoint point);
  bool Active() const { return active_; }
  ScreenPoint Start() const { return start_; }
  ScreenPoint Corner() const { return corner_; }

 private:
  bool active_ = false;
  PlotRect plot_;
  ScreenPoint start_;
  ScreenPoint corner_;
};

// What a plot window knows about its plot besides the plot itself: the
// legend rows (one per available curve), the full and current view of each
// panel, and the rules of zooming and of the pointer read-out. The window
// widget paints and binds mouse and menu to it.
class PlotWindowState {
 public:
  static constexpr int kPanelCount = 3;

  explicit PlotWindowState(TGraphPlot& plot) : plot_(plot) {}
  PlotWindowState(const PlotWindowState&) = delete;
  PlotWindowState& operator=(const PlotWindowState&) = delete;

  TGraphPlot& Plot() { return plot_; }
  const TGraphPlot& Plot() const { return plot_; }

  // As the window opens: the first 20 curves become available and the rest
  // unavailable, the legend gets a row per available curve, and the full
  // views (graph 1, and graphs 3 and 4 of a three-panel plot) become the
  // current views. False when a view cannot be computed; the window then
  // closes.
  bool Open();
  // Whether the plot's curves were resized since Open (a new analysis was
  // loaded while the window was open): the rows and views must be rebuilt.
  bool CurvesChanged() const;

  // The legend rows, in curve order: the curve each lists and its text.
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int RowCurve(int row) const;
  QString RowText(int row) const;
  // The row that lists curve `curve`, or -1.
  int RowOfCurve(int curve) const;
  // After the legend dialog: each row takes its curve's title.
  void RenameRows();
  // After the active-curves dialog: one row per available curve again.
  void RebuildRows();

  // Whether the legend was visible when the window opened (the plot had
  // curves and ShowLegend was set); only then is "Show Legend" offered.
  bool LegendOfferedAtOpen() const { return legend_offered_; }
  // Whether the legend is visible now.
  bool LegendVisible() const;

  // Flips Shown of a curve of graph 1 (legend double-click, Plot menu).
  void ToggleShown(int curve);

  // The graph each panel draws: 1, 3 and 4.
  static int PanelGraph(int panel);
  const PlotView& View(int panel) const { return views_[Slot(panel)]; }
  const PlotView& FullView(int panel) const { return full_views_[Slot(panel)]; }
  PlotMapping Mapping(const PlotLayout& layout, int panel) const;

  // Zooms the view of a one-panel plot to the rectangle between two screen
  // corners (never narrower than a twentieth of the full view), or out
  // around a screen point.
  void ZoomIn(const PlotLayout& layout, ScreenPoint first, ScreenPoint second);
  void ZoomOut(const PlotLayout& layout, ScreenPoint point);

  // The panel under a screen point (the nearest one between panels).
  int PanelAt(const PlotLayout& layout, ScreenPoint point) const;
  // The window caption while the pointer is at `point`: the plot's Caption,
  // " X: ", X and " Y: ", Y of the point held inside the panel under it,
  // each in the general format with 5 significant digits.
  QString PointerCaption(const PlotLayout& layout, ScreenPoint point) const;

 private:
  static std::size_t Slot(int panel);
  std::vector<int> CurveShape() const;

  TGraphPlot& plot_;
  std::vector<int> rows_;  // curve index of each legend row
  QStringList texts_;
  bool legend_offered_ = false;
  std::array<PlotView, kPanelCount> views_{};
  std::array<PlotView, kPanelCount> full_views_{};
  std::vector<int> shape_;  // line and point counts at Open
};

}  // namespace orvex::shell
