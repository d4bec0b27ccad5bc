/*
 * Checks what ReadPlotMenuState reports for a PlotWindowState opened over a TGraphPlot: which
 * Plot-menu entries are offered, checked and enabled, and which curves get an item. The state must
 * be opened before it is read. Later changes to the plot show up in the next read without
 * reopening. Changes to the active curves show up only after they are committed to the plot and
 * RebuildRows is called.
 */
#include "plot/plot_menu_state.h"

#include <gtest/gtest.h>

#include "../support/qt_printers.h"
#include "plot/graph_plot.h"
#include "plot/plot_curve_lists.h"
#include "plot/plot_window_state.h"

namespace orvex::shell {
namespace {

// Gathers the curve index of each menu item in menu order, so a test can compare the whole list at
// once.
std::vector<int> CurvesOf(const PlotMenuState& menu) {
  std::vector<int> curves;
  for (const CurveMenuItem& item : menu.curves) curves.push_back(item.curve);
  return curves;
}

TEST(PlotMenuState, AnOrdinaryPlot) {
  TGraphPlot plot;
  plot.SetLineCount(1, 3);
  plot.Lines(1, 0).SetName(QStringLiteral("FHWA"));
  // A hidden curve still gets an item; it is only left unchecked.
  plot.Lines(1, 1).SetShown(false);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  // This read passes true; the later read passes false and expects printing and page setup
  // disabled.
  PlotMenuState menu = ReadPlotMenuState(state, true);
  EXPECT_TRUE(menu.legend_offered);
  EXPECT_TRUE(menu.legend_checked);
  EXPECT_FALSE(menu.soil_layer_offered);  // no layers in graph 2
  EXPECT_FALSE(menu.wall_offered);
  EXPECT_TRUE(menu.font_size_offered);
  EXPECT_TRUE(menu.line_width_offered);
  EXPECT_EQ(menu.markers, 1);
  EXPECT_EQ(menu.size_font, 10);
  EXPECT_EQ(menu.width_line, 1);
  EXPECT_TRUE(menu.print_enabled);
  EXPECT_TRUE(menu.page_setup_enabled);
  ASSERT_EQ(menu.curves.size(), 3u);
  EXPECT_EQ(menu.curves[0].text, QStringLiteral("FHWA"));
  // A curve with no name is listed by its one-based number, so index 2 reads "Curve #3".
  EXPECT_EQ(menu.curves[2].text, QStringLiteral("Curve #3"));
  EXPECT_TRUE(menu.curves[0].checked);
  EXPECT_FALSE(menu.curves[1].checked);

  plot.SetShowLegend(false);
  plot.SetMarkers(5);
  plot.SetSizeFont(25);
  plot.SetWidthLine(6);
  plot.SetShowFontWidth(false);
  menu = ReadPlotMenuState(state, false);
  // The legend entry stays offered after the legend is hidden, because the legend was visible when
  // the state was opened.
  EXPECT_TRUE(menu.legend_offered);  // visible at opening
  EXPECT_FALSE(menu.legend_checked);
  EXPECT_EQ(menu.markers, 5);
  EXPECT_EQ(menu.size_font, 25);
  EXPECT_EQ(menu.width_line, 6);
  EXPECT_FALSE(menu.font_size_offered);
  EXPECT_FALSE(menu.line_width_offered);
  EXPECT_FALSE(menu.print_enabled);
  EXPECT_FALSE(menu.page_setup_enabled);
}

TEST(PlotMenuState, LayersAndWalls) {
  TGraphPlot plot;
  plot.SetLineCount(1, 1);
  // Lines in graph 2 are what make the soil-layer entry offered.
  plot.SetLineCount(2, 3);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  PlotMenuState menu = ReadPlotMenuState(state, true);
  EXPECT_TRUE(menu.soil_layer_offered);
  EXPECT_FALSE(menu.soil_layer_checked);
  EXPECT_FALSE(menu.wall_offered);
  // Setting a wall line count makes the wall entry offered, but it is not enabled until the layers
  // are shown.
  plot.SetWallLineCount(1);
  menu = ReadPlotMenuState(state, true);
  EXPECT_TRUE(menu.wall_offered);
  EXPECT_FALSE(menu.wall_enabled);  // only with the layer band
  plot.SetShowLayers(true);
  plot.SetShowWall(true);
  menu = ReadPlotMenuState(state, true);
  EXPECT_TRUE(menu.soil_layer_checked);
  EXPECT_TRUE(menu.wall_enabled);
  EXPECT_TRUE(menu.wall_checked);
}

TEST(PlotMenuState, TheTwentyFirstCurveHasNoItem) {
  TGraphPlot plot;
  // Of 22 curves only the first 20 get an item, so the last item is curve index 19.
  plot.SetLineCount(1, 22);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());
  const PlotMenuState menu = ReadPlotMenuState(state, true);
  ASSERT_EQ(menu.curves.size(), 20u);
  EXPECT_EQ(menu.curves.back().curve, 19);
}

// Deactivating every curve empties the legend and the curve items;
// activating them again brings them back in curve order.
TEST(PlotMenuState, CurveItemsFollowTheActiveCurves) {
  TGraphPlot plot;
  plot.SetLineCount(1, 4);
  PlotWindowState state(plot);
  ASSERT_TRUE(state.Open());

  // Deactivating all four curves leaves no legend rows and no curve items once the rows are
  // rebuilt.
  ActiveCurveList none(plot);
  none.SetAll(false);
  none.Commit(plot);
  state.RebuildRows();
  EXPECT_EQ(state.RowCount(), 0);
  EXPECT_TRUE(ReadPlotMenuState(state, true).curves.empty());

  ActiveCurveList some(plot);
  // Curves are toggled in the order 3 then 1, yet the items come back in curve order, 1 then 3.
  some.Toggle(3);
  some.Toggle(1);
  some.Commit(plot);
  state.RebuildRows();
  EXPECT_EQ(CurvesOf(ReadPlotMenuState(state, true)), (std::vector<int>{1, 3}));

  ActiveCurveList all(plot);
  all.SetAll(true);
  all.Commit(plot);
  state.RebuildRows();
  EXPECT_EQ(CurvesOf(ReadPlotMenuState(state, true)), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace orvex::shell
