#pragma once

#include <cstdint>
#include <optional>

namespace orvex::shell {

class TGraphPlot;

// The data rectangle a plot panel shows.
struct PlotView {
  long double x_min = 0;
  long double x_max = 0;
  long double y_min = 0;
  long double y_max = 0;

  friend bool operator==(const PlotView&, const PlotView&) = default;
};

// A rectangle on the drawing surface, in pixels, with the right and bottom
// edges as coordinates (not sizes).
struct PlotRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A point on the drawing surface, in pixels.
struct ScreenPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// An axis range rounded outward to multiples of its step.
struct AxisRange {
  long double min = 0;
  long double max = 0;
  long double step = 0;
};

// The span s = max - min gives the rounding step 10^floor(log10 s), or a
// tenth of that when s is less than three times it; the minimum is rounded
// down and the maximum up to multiples of the step. None when the range is
// not finite or the step is zero.
std::optional<AxisRange> RoundAxisRange(long double min, long double max);

// The full view of a graph: from zero on both axes, widened by every finite
// point of every line (points with an infinite or NaN coordinate are
// skipped), an axis of zero span widened by 0.01 each way, both axes then
// rounded outward. None when the view cannot be computed (the plot window
// then closes).
std::optional<PlotView> ComputeView(const TGraphPlot& plot, int graph);

// The minor grid step of an axis and the range of tick indices k; tick k
// stands at k * minor_step and every fifth one is labelled.
struct AxisTicks {
  long double minor_step = 0;
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// `length_pixels` of axis with a label every `pixels_per_label` pixels or
// more (6 text heights, 4 in a three-panel plot) gives n = length /
// pixels_per_label labels; the major step is 1, 2, 5 or 10 times a power of
// ten near (max - min) / n, the minor step a fifth of it; ticks run from the
// first k with k * minor >= min to the last with k * minor <= max. None when
// n is 0 (no grid) or the range is not usable.
std::optional<AxisTicks> ComputeTicks(long double min, long double max, int length_pixels, int pixels_per_label);

// Maps data to the plot rectangle and back. With x_on_top the Y axis grows
// downward (depth plots), otherwise upward. Screen coordinates are rounded
// to the nearest pixel (halves to even) and held far inside the int range,
// so points far outside the view are safe to draw (they are clipped).
class PlotMapping {
 public:
  PlotMapping(const PlotView& view, const PlotRect& rect, bool x_on_top)
      : view_(view), rect_(rect), x_on_top_(x_on_top) {}

  ScreenPoint ToScreen(long double x, long double y) const;
  // The data point under a screen point, held inside the plot rectangle
  // first (as the pointer read-out and zooming do).
  void ToData(ScreenPoint point, long double& x, long double& y) const;

 private:
  PlotView view_;
  PlotRect rect_;
  bool x_on_top_;
};

// Zoom in to the rectangle spanned by two data corners; an axis narrower
// than a twentieth of the full view is widened to exactly a twentieth
// around its centre and moved back inside the full view.
PlotView ZoomIn(const PlotView& full, long double x1, long double y1, long double x2, long double y2);
// Zoom out around a data point: each axis doubles its span (never beyond
// the full view), centred on the point but kept inside the full view.
PlotView ZoomOut(const PlotView& current, const PlotView& full, long double x, long double y);

}  // namespace orvex::shell
