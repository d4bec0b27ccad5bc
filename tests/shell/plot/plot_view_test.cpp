#include "plot/plot_view.h"

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "plot/graph_plot.h"

namespace orvex::shell {
namespace {

// A plot of one curve through the points.
std::unique_ptr<TGraphPlot> PlotOf(std::initializer_list<TFloatPoint> points) {
  auto plot = std::make_unique<TGraphPlot>();
  plot->SetLineCount(1, 1);
  plot->Lines(1, 0).Points().assign(points);
  return plot;
}

// Views and steps below are decimal multiples computed in long double; they
// are compared to 1e-12 of the span.
void ExpectView(const std::optional<PlotView>& view, PlotView expected) {
  ASSERT_TRUE(view.has_value());
  const double x_tolerance = 1e-12 * static_cast<double>(expected.x_max - expected.x_min);
  const double y_tolerance = 1e-12 * static_cast<double>(expected.y_max - expected.y_min);
  EXPECT_NEAR(static_cast<double>(view->x_min), static_cast<double>(expected.x_min), x_tolerance);
  EXPECT_NEAR(static_cast<double>(view->x_max), static_cast<double>(expected.x_max), x_tolerance);
  EXPECT_NEAR(static_cast<double>(view->y_min), static_cast<double>(expected.y_min), y_tolerance);
  EXPECT_NEAR(static_cast<double>(view->y_max), static_cast<double>(expected.y_max), y_tolerance);
}

TEST(PlotView, AxesAlwaysIncludeZero) {
  ExpectView(ComputeView(*PlotOf({{2, 3}, {9, 7}, {5, 2}}), 1), {0, 9, 0, 7});
}

TEST(PlotView, ConstantCurve) {
  // Y spans 0 to 5.5: the step is 1 (5.5 is at least three times 1).
  ExpectView(ComputeView(*PlotOf({{1, 5.5L}, {2, 5.5L}, {3, 5.5L}}), 1), {0, 3, 0, 6});
}

TEST(PlotView, AllZeroWidensByAHundredthEachWay) {
  ExpectView(ComputeView(*PlotOf({{0, 0}}), 1), {-0.01L, 0.01L, -0.01L, 0.01L});
  ExpectView(ComputeView(TGraphPlot(), 1), {-0.01L, 0.01L, -0.01L, 0.01L});
}

TEST(PlotView, RoundingSteps) {
  struct Case {
    long double min, max;   // the range before rounding
    long double step;       // 10^floor(log10 span), a tenth of it below three times it
    long double rounded_min, rounded_max;
  } const cases[] = {
      {0, 9, 1, 0, 9},         {0, 25, 1, 0, 25},         {0, 37, 10, 0, 40},      {-37, 0, 10, -40, 0},
      {0, 0.3L, 0.1L, 0, 0.3L},  // not 0.4: 0.3 / 0.1 is 3 within rounding
      {0, 2.9L, 0.1L, 0, 2.9L},  {0, 3.01L, 1, 0, 4},       {-12, 1234, 100, -100, 1300},
      {0, 1e-7L, 1e-8L, 0, 1e-7L},  {0, 1000, 100, 0, 1000},  // exact powers of ten
      {0, 0.001L, 0.0001L, 0, 0.001L}, {0, 3, 1, 0, 3},       // three decades: not less than three times
  };
  for (const auto& c : cases) {
    const std::optional<AxisRange> range = RoundAxisRange(c.min, c.max);
    ASSERT_TRUE(range.has_value()) << static_cast<double>(c.max);
    const double tolerance = 1e-12 * static_cast<double>(c.rounded_max - c.rounded_min);
    EXPECT_NEAR(static_cast<double>(range->step), static_cast<double>(c.step), tolerance) << static_cast<double>(c.max);
    EXPECT_NEAR(static_cast<double>(range->min), static_cast<double>(c.rounded_min), tolerance);
    EXPECT_NEAR(static_cast<double>(range->max), static_cast<double>(c.rounded_max), tolerance);
  }
}

// Points with an infinite or NaN coordinate are left out of the view; a
// view that cannot be computed is none, never a loop or an infinity.
TEST(PlotView, StrangeData) {
  constexpr long double kInf = std::numeric_limits<long double>::infinity();
  constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
  ExpectView(ComputeView(*PlotOf({{kInf, 1}, {2, kNaN}, {4, 8}, {-kInf, -kInf}}), 1), {0, 4, 0, 8});
  constexpr long double kHuge = std::numeric_limits<long double>::max();
  EXPECT_FALSE(ComputeView(*PlotOf({{kHuge, 1}, {-kHuge, 1}}), 1).has_value());  // the span overflows
  EXPECT_FALSE(RoundAxisRange(5, 5).has_value());
  EXPECT_FALSE(RoundAxisRange(0, kNaN).has_value());
  EXPECT_FALSE(RoundAxisRange(0, std::numeric_limits<long double>::denorm_min()).has_value());
  EXPECT_TRUE(ComputeView(*PlotOf({{1e4000L, -1e-4000L}}), 1).has_value());
}

TEST(PlotView, TickSteps) {
  struct Case {
    long double min, max;
    int length, per_label;  // pixels
    long double minor;
    std::int64_t first, last;
  } const cases[] = {
      {0, 100, 600, 60, 2, 0, 50},     // 10 labels, raw step 10: major 10
      {0, 6, 300, 60, 0.2L, 0, 30},    // raw 1.2: major 1
      {0, 9, 180, 60, 0.4L, 0, 22},    // raw 3: major 2
      {0, 40, 360, 60, 1, 0, 40},      // raw 6.67: major 5
      {0, 95, 600, 60, 2, 0, 47},      // raw 9.5: major 10
      {-0.35L, 0, -240, 60, 0.01L, -35, 0},      // raw 0.0875: major 0.05; the width may be negative
      {12.5L, 13.75L, 400, 80, 0.04L, 313, 343},  // raw 0.25: major 0.2; a zoomed view away from zero
      {0, 20, 200, 20, 0.4L, 0, 50},              // raw 2, exactly on a boundary: major 2
  };
  for (const auto& c : cases) {
    const std::optional<AxisTicks> ticks = ComputeTicks(c.min, c.max, c.length, c.per_label);
    ASSERT_TRUE(ticks.has_value()) << static_cast<double>(c.max);
    EXPECT_NEAR(static_cast<double>(ticks->minor_step), static_cast<double>(c.minor), 1e-12);
    EXPECT_EQ(ticks->first, c.first) << static_cast<double>(c.max);
    EXPECT_EQ(ticks->last, c.last) << static_cast<double>(c.max);
  }
  EXPECT_FALSE(ComputeTicks(0, 10, 59, 60).has_value());  // no room for a label: no grid
  EXPECT_FALSE(ComputeTicks(0, 10, 600, 0).has_value());
  EXPECT_FALSE(ComputeTicks(5, 5, 600, 60).has_value());
  EXPECT_FALSE(ComputeTicks(0, std::numeric_limits<long double>::infinity(), 600, 60).has_value());
}

TEST(PlotView, DataToScreenAndBack) {
  const PlotView view{0, 10, 0, 100};
  const PlotRect rect{100, 50, 600, 450};
  const PlotMapping depth(view, rect, true);   // Y grows downward
  const PlotMapping graph(view, rect, false);  // Y grows upward
  EXPECT_EQ(depth.ToScreen(0, 0), (ScreenPoint{100, 50}));
  EXPECT_EQ(depth.ToScreen(10, 100), (ScreenPoint{600, 450}));
  EXPECT_EQ(depth.ToScreen(5, 25), (ScreenPoint{350, 150}));
  EXPECT_EQ(graph.ToScreen(5, 25), (ScreenPoint{350, 350}));
  EXPECT_EQ(graph.ToScreen(0.05L, 0), (ScreenPoint{102, 450}));  // 2.5 pixels: halves to even
  EXPECT_EQ(graph.ToScreen(0.07L, 0), (ScreenPoint{104, 450}));  // 3.5 pixels
  for (const PlotMapping* mapping : {&depth, &graph}) {
    long double x = 0;
    long double y = 0;
    mapping->ToData(mapping->ToScreen(2.5L, 60), x, y);
    EXPECT_NEAR(static_cast<double>(x), 2.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(y), 60, 1e-12);
    mapping->ToData({-500, 9999}, x, y);  // held inside the plot rectangle
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, mapping == &depth ? 100 : 0);
  }
  // Far outside the view the screen point stays representable.
  const ScreenPoint far = graph.ToScreen(1e4000L, -1e4000L);
  EXPECT_GT(far.x, 600);
  EXPECT_GT(far.y, 450);
  const ScreenPoint nan = graph.ToScreen(std::numeric_limits<long double>::quiet_NaN(), 0);
  EXPECT_EQ(nan.x, 100);
}

TEST(PlotView, ZoomInIsAtLeastATwentiethOfTheFullView) {
  const PlotView full{0, 100, 0, 200};
  ExpectView(ZoomIn(full, 30, 150, 20, 50), {20, 30, 50, 150});  // wide enough: as drawn
  ExpectView(ZoomIn(full, 10, 100, 11, 100.5L), {8, 13, 95.25L, 105.25L});  // widened around the centre
  ExpectView(ZoomIn(full, 0, 199, 1, 200), {0, 5, 190, 200});               // and moved inside
}

TEST(PlotView, ZoomOutDoublesUntilTheFullView) {
  const PlotView full{0, 100, 0, 100};
  PlotView view{40, 45, 40, 45};
  const long double spans[] = {10, 20, 40, 80, 100, 100};
  for (long double span : spans) {
    view = ZoomOut(view, full, 42.5L, 42.5L);
    EXPECT_NEAR(static_cast<double>(view.x_max - view.x_min), static_cast<double>(span), 1e-12);
    EXPECT_GE(view.x_min, 0);
    EXPECT_LE(view.x_max, 100);
  }
  ExpectView(ZoomOut({0, 10, 0, 10}, full, 1, 99), {0, 20, 80, 100});  // kept inside the full view
}

}  // namespace
}  // namespace orvex::shell
