/*
 * Computes axis ranges, tick positions, the mapping between data and pixels, and zoomed views.
 * ComputeView collects the finite extent of every line of a graph and widens it outward to whole
 * steps through RoundAxisRange. ComputeTicks picks a 1, 2, 5 or 10 major step for the number of
 * labels that fit. PlotMapping converts in both directions within its rectangle, and ZoomIn and
 * ZoomOut derive new views that stay inside the full view. SnapToWhole and DecadeOf keep these
 * results steady against binary rounding.
 */
#include "plot/plot_view.h"

#include <algorithm>
#include <cmath>

#include "components/number_text.h"
#include "plot/graph_plot.h"

namespace orvex::shell {

namespace {

// A quotient this close to a whole number is that number: keeps a value
// such as 0.3 from rounding up a whole step because 0.3 / 0.1 is not
// exactly 3 in binary.
constexpr long double kStepTolerance = 1e-9L;

// Example: 0.3 / 0.1 evaluates slightly below 3 and is snapped to exactly 3.
long double SnapToWhole(long double quotient) {
  const long double whole = std::round(quotient);
  return std::fabs(quotient - whole) < kStepTolerance ? whole : quotient;
}

// Screen coordinates are held within this distance of the origin.
constexpr long double kScreenLimit = 1e8L;

// Whether a is below b by more than rounding: a span of exactly three
// decades is not "less than three times" its decade.
bool Below(long double a, long double b) { return a < b * (1 - kStepTolerance); }

// 10^e with 10^e <= value < 10^(e+1), for a finite positive value; the
// logarithm alone may land one decade off at exact powers of ten.
long double DecadeOf(long double value) {
  // For 1000, log10 may come out just under 3, giving 100; the test then moves it up to 1000. A
  // value of 0.05 gives 0.01.
  long double decade = std::pow(10.0L, std::floor(std::log10(value)));
  if (!Below(value, 10 * decade)) decade *= 10;
  else if (Below(value, decade)) decade /= 10;
  return decade;
}

int ToPixel(long double value) {
  // NaN maps to 0; the clamp to 1e8 keeps the cast within int.
  if (std::isnan(value)) return 0;
  return static_cast<int>(RoundHalfEven(std::clamp(value, -kScreenLimit, kScreenLimit)));
}

void ZoomAxisIn(long double full_min, long double full_max, long double a, long double b, long double& min,
                long double& max) {
  // The two corners may come in either order.
  min = std::min(a, b);
  max = std::max(a, b);
  const long double full_span = full_max - full_min;
  // A selection narrower than a twentieth of the full span is widened to that size around its
  // centre. Example: full range 0 to 100 and selection 40 to 41 give 38 to 43; a selection of 0 to
  // 1 gives -2 to 3, which is shifted to 0 to 5.
  if (full_span > 20 * (max - min)) {
    const long double centre = (min + max) / 2;
    const long double span = full_span / 20;
    min = centre - span / 2;
    max = centre + span / 2;
    if (min < full_min) {
      max += full_min - min;
      min = full_min;
    }
    if (max > full_max) {
      min -= max - full_max;
      max = full_max;
    }
  }
}

void ZoomAxisOut(long double current_span, long double full_min, long double full_max, long double point,
                 long double& min, long double& max) {
  // Each side gets the whole current span, so the view doubles, but never past the full span.
  // Example: a view 10 wide, a full range of 0 to 100 and a point at 95 give a centre of 90 and a
  // view of 80 to 100.
  const long double half = std::min(current_span, (full_max - full_min) / 2);
  long double centre = point;
  if (centre - half < full_min) centre = full_min + half;
  if (centre + half > full_max) centre = full_max - half;
  min = centre - half;
  max = centre + half;
}

}  // namespace

std::optional<AxisRange> RoundAxisRange(long double min, long double max) {
  if (!std::isfinite(min) || !std::isfinite(max) || min > max) return std::nullopt;
  const long double span = max - min;
  if (!std::isfinite(span) || span <= 0) return std::nullopt;
  const long double decade = DecadeOf(span);
  // Spans under three decades get a step of a tenth of a decade. Example: 0.3 to 2.7 has a span of
  // 2.4, a decade of 1 and a step of 0.1, and stays 0.3 to 2.7; 0.25 to 7.8 has a step of 1 and
  // becomes 0 to 8.
  const long double step = Below(span, 3 * decade) ? decade / 10 : decade;
  if (!(step > 0) || !std::isfinite(step)) return std::nullopt;
  AxisRange range;
  range.step = step;
  range.min = std::floor(SnapToWhole(min / step)) * step;
  range.max = std::ceil(SnapToWhole(max / step)) * step;
  if (!std::isfinite(range.min) || !std::isfinite(range.max)) return std::nullopt;
  return range;
}

std::optional<PlotView> ComputeView(const TGraphPlot& plot, int graph) {
  PlotView view;
  for (int i = 0; i < plot.LineCount(graph); ++i) {
    for (const TFloatPoint& point : plot.Lines(graph, i).Points()) {
      if (!std::isfinite(point.X) || !std::isfinite(point.Y)) continue;
      view.x_min = std::min(view.x_min, point.X);
      view.x_max = std::max(view.x_max, point.X);
      view.y_min = std::min(view.y_min, point.Y);
      view.y_max = std::max(view.y_max, point.Y);
    }
  }
  // A single value gets a span of 0.02. Example: every X equal to 5 gives 4.99 to 5.01, a decade
  // of 0.01 and a step of 0.001.
  if (view.x_min == view.x_max) {
    view.x_max += 0.01L;
    view.x_min -= 0.01L;
  }
  if (view.y_min == view.y_max) {
    view.y_max += 0.01L;
    view.y_min -= 0.01L;
  }
  const std::optional<AxisRange> x = RoundAxisRange(view.x_min, view.x_max);
  const std::optional<AxisRange> y = RoundAxisRange(view.y_min, view.y_max);
  // The view fails as a whole if either axis cannot be rounded.
  if (!x || !y) return std::nullopt;
  return PlotView{x->min, x->max, y->min, y->max};
}

std::optional<AxisTicks> ComputeTicks(long double min, long double max, int length_pixels, int pixels_per_label) {
  if (pixels_per_label <= 0) return std::nullopt;
  // The absolute value lets a reversed axis, with a negative length, count its labels the same
  // way.
  const int labels = std::abs(length_pixels) / pixels_per_label;
  if (labels == 0) return std::nullopt;
  if (!std::isfinite(min) || !std::isfinite(max) || !(max > min)) return std::nullopt;
  // Example: 0 to 100 over 500 pixels at 100 pixels per label gives 5 labels, a raw step of 20, a
  // power of 10 and a multiple of 2. The major step is then 20, the minor step 4, and the ticks
  // run from 0 to 25.
  const long double raw = (max - min) / labels;
  if (!std::isfinite(raw) || !(raw > 0)) return std::nullopt;
  const long double power = DecadeOf(raw);
  if (!(power > 0) || !std::isfinite(power)) return std::nullopt;
  // Since raw lies in [power, 10 * power), the multiple is 1 to 9: 1 stays at 1, 2 to 4 become 2,
  // 5 to 8 become 5, and 9 becomes 10.
  const long double multiple = std::trunc(SnapToWhole(raw / power));
  long double major = power;
  if (multiple >= 9) major = 10 * power;
  else if (multiple >= 5) major = 5 * power;
  else if (multiple >= 2) major = 2 * power;
  AxisTicks ticks;
  ticks.minor_step = major / 5;
  // Tick k lies at k * minor_step; first and last are the outermost indices inside [min, max].
  const long double first = std::ceil(SnapToWhole(min / ticks.minor_step));
  const long double last = std::floor(SnapToWhole(max / ticks.minor_step));
  // The major step is more than half the span per label, so there are at
  // most ten minor ticks per label and one more; the bound only guards the
  // drawing loop against rounding on extreme values.
  const long double limit = 20.0L * labels + 2;
  // Limiting the indices to 9e18 keeps the conversion to int64 in range.
  if (!std::isfinite(first) || !std::isfinite(last) || last - first > limit ||
      std::fabs(first) > 9e18L || std::fabs(last) > 9e18L) {
    return std::nullopt;
  }
  ticks.first = static_cast<std::int64_t>(first);
  ticks.last = static_cast<std::int64_t>(last);
  return ticks;
}

ScreenPoint PlotMapping::ToScreen(long double x, long double y) const {
  const long double x_span = view_.x_max - view_.x_min;
  const long double y_span = view_.y_max - view_.y_min;
  // A zero span places every point at the rectangle's left or base edge instead of dividing by
  // zero.
  const long double px = x_span == 0 ? 0 : (x - view_.x_min) / x_span * (rect_.right - rect_.left);
  const long double py = y_span == 0 ? 0 : (y - view_.y_min) / y_span * (rect_.bottom - rect_.top);
  ScreenPoint point;
  point.x = ToPixel(px) + rect_.left;
  // When x_on_top_ is false, larger y is drawn higher. Example: a top of 10, a bottom of 110, a y
  // range of 0 to 50 and y = 25 give 110 - 50 = 60.
  point.y = x_on_top_ ? rect_.top + ToPixel(py) : rect_.bottom - ToPixel(py);
  return point;
}

void PlotMapping::ToData(ScreenPoint point, long double& x, long double& y) const {
  // Clamping uses min and max so a reversed rectangle works, and a point outside the rectangle
  // maps to the view's edge.
  const int sx = std::clamp(point.x, std::min(rect_.left, rect_.right), std::max(rect_.left, rect_.right));
  const int sy = std::clamp(point.y, std::min(rect_.top, rect_.bottom), std::max(rect_.top, rect_.bottom));
  const int width = rect_.right - rect_.left;
  const int height = rect_.bottom - rect_.top;
  x = width == 0 ? view_.x_min
                 : view_.x_min + static_cast<long double>(sx - rect_.left) / width * (view_.x_max - view_.x_min);
  // Reverses the vertical choice made in ToScreen, so a point converted there and back returns the
  // same data up to pixel rounding.
  const int py = x_on_top_ ? sy - rect_.top : rect_.bottom - sy;
  y = height == 0 ? view_.y_min
                  : view_.y_min + static_cast<long double>(py) / height * (view_.y_max - view_.y_min);
}

// Each axis is zoomed on its own, so the limit of a twentieth applies separately to x and y.
PlotView ZoomIn(const PlotView& full, long double x1, long double y1, long double x2, long double y2) {
  PlotView view;
  ZoomAxisIn(full.x_min, full.x_max, x1, x2, view.x_min, view.x_max);
  ZoomAxisIn(full.y_min, full.y_max, y1, y2, view.y_min, view.y_max);
  return view;
}

// The point becomes the new centre unless that would cross a full-view edge.
PlotView ZoomOut(const PlotView& current, const PlotView& full, long double x, long double y) {
  PlotView view;
  ZoomAxisOut(current.x_max - current.x_min, full.x_min, full.x_max, x, view.x_min, view.x_max);
  ZoomAxisOut(current.y_max - current.y_min, full.y_min, full.y_max, y, view.y_min, view.y_max);
  return view;
}

}  // namespace orvex::shell
