#include "plot/plot_window_state.h"

#include <limits>

#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "plot/graph_plot.h"

namespace orvex::shell {
namespace {

// A plot of `curves` curves through (0, 0) and (10, 20): full view 0..10 by
// 0..20, Y growing downward (XOnTop).
void Fill(TGraphPlot& plot, int curves) {
  plot.SetLineCount(1, curves);
  plot.SetPointCount(1, 2);
  for (int i = 0; i < curves; ++i) plot.Points(1, i, 1) = {10, 20};
  plot.SetCaption(QStringLiteral("Total Capacity vs Depth"));
}

// Views are sums and quotients of decimal fractions in long double; they
// are compared to 1e-12 of the full span (20).
void ExpectView(const PlotView& view, const PlotView& expected) {
  constexpr double kTolerance = 20e-12;
  EXPECT_NEAR(static_cast<double>(view.x_min), static_cast<double>(expected.x_min), kTolerance);
  EXPECT_NEAR(static_cast<double>(view.x_max), static_cast<double>(expected.x_max), kTolerance);
  EXPECT_NEAR(static_cast<double>(view.y_min), static_cast<double>(expected.y_min), kTolerance);
  EXPECT_NEAR(static_cast<double>(view.y_max), static_cast<double>(expected.y_max), kTolerance);
}

// One panel of 400 x 200 pixels at (100, 100).
PlotLayout OnePanel() {
  PlotLayout layout;
  layout.plot = layout.panels[0] = {100, 100, 500, 300};
  return layout;
}

TEST(PlotWindowState, OpeningMakesTwentyCurvesAvailable) {
  TGraphPlot plot;
  Fill(plot, 25);
  plot.Lines(1, 3).SetAvailable(false);  // left from an earlier window
  plot.Lines(1, 4).SetShown(false);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  ASSERT_EQ(state.RowCount(), 20);
  for (int row = 0; row < 20; ++row) EXPECT_EQ(state.RowCurve(row), row);
  EXPECT_EQ(state.RowText(2), QStringLiteral("Curve #3"));
  EXPECT_EQ(state.RowOfCurve(21), -1);
  EXPECT_FALSE(plot.Lines(1, 20).Available());
  EXPECT_FALSE(plot.Lines(1, 4).Shown());  // Shown is kept
  EXPECT_TRUE(state.LegendOfferedAtOpen());
  EXPECT_TRUE(state.LegendVisible());
  ExpectView(state.View(0), PlotView{0, 10, 0, 20});
  EXPECT_EQ(state.FullView(0), state.View(0));
}

TEST(PlotWindowState, LegendTextsPassThroughTheOwner) {
  TGraphPlot plot;
  Fill(plot, 2);
  plot.onGetCaption = [](int index, QString& text) { text += QStringLiteral(" (%1)").arg(index); };
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  EXPECT_EQ(state.RowText(1), QStringLiteral("Curve #2 (1)"));
}

TEST(PlotWindowState, LegendOfferedOnlyWhenVisibleAtOpening) {
  TGraphPlot empty;
  PlotWindowState no_curves(empty);
  ASSERT_TRUE(no_curves.Open());
  EXPECT_FALSE(no_curves.LegendOfferedAtOpen());
  EXPECT_FALSE(no_curves.LegendVisible());

  TGraphPlot hidden;
  Fill(hidden, 1);
  hidden.SetShowLegend(false);
  PlotWindowState state(hidden);
  ASSERT_TRUE(state.Open());
  EXPECT_FALSE(state.LegendOfferedAtOpen());
  hidden.SetShowLegend(true);
  EXPECT_FALSE(state.LegendVisible());
}

TEST(PlotWindowState, AViewThatCannotBeComputedFailsTheOpening) {
  TGraphPlot plot;
  Fill(plot, 1);
  constexpr long double kHuge = std::numeric_limits<long double>::max();
  plot.Points(1, 0, 0) = {-kHuge, 0};
  plot.Points(1, 0, 1) = {kHuge, 0};
  PlotWindowState state(plot);
  EXPECT_FALSE(state.Open());

  // In a three-panel plot every panel's graph must have a view.
  TGraphPlot three;
  Fill(three, 1);
  three.SetShowThree(true);
  three.SetLineCount(4, 1);
  three.Lines(4, 0).Points() = {{-kHuge, 0}, {kHuge, 1}};
  PlotWindowState three_state(three);
  EXPECT_FALSE(three_state.Open());
}

TEST(PlotWindowState, ThreePanelsViewGraphsOneThreeAndFour) {
  TGraphPlot plot;
  Fill(plot, 1);
  plot.SetShowThree(true);
  plot.SetLineCount(3, 1);
  plot.Lines(3, 0).Points() = {{0, 0}, {3, 7}};
  plot.SetLineCount(4, 1);
  plot.Lines(4, 0).Points() = {{0, 0}, {50, 40}};
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  ExpectView(state.View(0), PlotView{0, 10, 0, 20});
  ExpectView(state.View(1), PlotView{0, 3, 0, 7});
  ExpectView(state.View(2), PlotView{0, 50, 0, 40});

  // The read-out takes the panel under the pointer, the nearest one
  // between panels.
  PlotLayout layout;
  layout.panel_count = 3;
  layout.panels = {PlotRect{0, 0, 100, 100}, PlotRect{150, 0, 250, 100}, PlotRect{300, 0, 400, 100}};
  EXPECT_EQ(state.PanelAt(layout, {200, 50}), 1);
  EXPECT_EQ(state.PanelAt(layout, {270, 50}), 1);
  EXPECT_EQ(state.PanelAt(layout, {290, 50}), 2);
  EXPECT_EQ(state.PointerCaption(layout, {250, 50}), QStringLiteral("Total Capacity vs Depth X: 3 Y: 3.5"));
  EXPECT_EQ(state.PointerCaption(layout, {900, 100}), QStringLiteral("Total Capacity vs Depth X: 50 Y: 40"));
}

// The caption reads the pointer, held inside the plot, with 5 significant
// digits: at (100 + 400/3, 100 + 200/7) the data point is 10/3 by 20/7.
TEST(PlotWindowState, PointerCaption) {
  TGraphPlot plot;
  Fill(plot, 1);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  const PlotLayout layout = OnePanel();
  EXPECT_EQ(state.PointerCaption(layout, {300, 200}), QStringLiteral("Total Capacity vs Depth X: 5 Y: 10"));
  EXPECT_EQ(state.PointerCaption(layout, {50, 900}), QStringLiteral("Total Capacity vs Depth X: 0 Y: 20"));
  EXPECT_EQ(state.PointerCaption(layout, {101, 101}), QStringLiteral("Total Capacity vs Depth X: 0.025 Y: 0.1"));
  EXPECT_EQ(state.PointerCaption(layout, {233, 157}), QStringLiteral("Total Capacity vs Depth X: 3.325 Y: 5.7"));
}

TEST(PlotWindowState, ZoomInToTheRubberBandAndOutByRightClicks) {
  TGraphPlot plot;
  Fill(plot, 1);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  const PlotLayout layout = OnePanel();
  // The corners (100, 100) and (300, 200) are the data points (0, 0) and (5, 10).
  state.ZoomIn(layout, {300, 200}, {100, 100});
  ExpectView(state.View(0), PlotView{0, 5, 0, 10});
  // A band of a few pixels shows a twentieth of the full view, moved inside it.
  state.ZoomIn(layout, {100, 100}, {102, 101});
  ExpectView(state.View(0), PlotView{0, 0.5L, 0, 1});
  // Each right click doubles the span around the point, never beyond the
  // full view: at (300, 200) the view is 0.25 by 0.5.
  state.ZoomOut(layout, {300, 200});
  ExpectView(state.View(0), PlotView{0, 1, 0, 2});
  state.ZoomOut(layout, {500, 300});  // at (1, 2): 1 - 1 .. 1 + 1
  ExpectView(state.View(0), PlotView{0, 2, 0, 4});
  for (int click = 0; click < 4; ++click) state.ZoomOut(layout, {300, 200});
  ExpectView(state.View(0), state.FullView(0));
}

TEST(PlotWindowState, RubberBand) {
  const PlotRect plot{100, 100, 500, 300};
  RubberBand band;
  EXPECT_FALSE(band.Begin({99, 150}, plot));
  EXPECT_FALSE(band.Finish({200, 200}).has_value());
  ASSERT_TRUE(band.Begin({150, 150}, plot));
  band.Move({900, 50});
  EXPECT_EQ(band.Corner(), (ScreenPoint{500, 100}));  // held inside the plot
  const auto corners = band.Finish({-20, 250});
  ASSERT_TRUE(corners.has_value());
  EXPECT_EQ(corners->first, (ScreenPoint{150, 150}));
  EXPECT_EQ(corners->second, (ScreenPoint{100, 250}));
  EXPECT_FALSE(band.Active());
  // Moving in one direction only zooms nothing.
  ASSERT_TRUE(band.Begin({150, 150}, plot));
  EXPECT_FALSE(band.Finish({400, 150}).has_value());
}

TEST(PlotWindowState, RowsFollowTheCurves) {
  TGraphPlot plot;
  Fill(plot, 4);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  state.ToggleShown(2);
  EXPECT_FALSE(plot.Lines(1, 2).Shown());
  state.ToggleShown(2);
  EXPECT_TRUE(plot.Lines(1, 2).Shown());
  state.ToggleShown(9);  // no such curve: nothing happens

  plot.Lines(1, 1).SetAvailable(false);
  state.RebuildRows();
  ASSERT_EQ(state.RowCount(), 3);
  EXPECT_EQ(state.RowCurve(1), 2);
  EXPECT_EQ(state.RowOfCurve(3), 2);

  plot.Lines(1, 2).SetName(QStringLiteral("API"));
  EXPECT_EQ(state.RowText(1), QStringLiteral("Curve #3"));
  state.RenameRows();
  EXPECT_EQ(state.RowText(1), QStringLiteral("API"));

  EXPECT_FALSE(state.CurvesChanged());
  plot.SetPointCount(1, 5);
  EXPECT_TRUE(state.CurvesChanged());
  ASSERT_TRUE(state.Open());
  plot.SetLineCount(1, 2);
  EXPECT_TRUE(state.CurvesChanged());
}

}  // namespace
}  // namespace orvex::shell
